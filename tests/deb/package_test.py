#!/usr/bin/env python3
"""Checks of the Debian package built and unpacked by package_setup.cmake.

Usage: package_test.py --package-dir DIR --root DIR --version V --app-id ID --icon-sizes 16,22
       CHECK
Checks:
  contents    the files the package holds (and nothing else), stripped programs, the control
              fields, the changelog's version
  programs    both programs run from the unpacked root
  man_pages   every program has a manual page, and each renders without a warning
  completion  the bash completion offers the options
  options     every option a program's --help names is in its manual page (and, for
              varnodel-calc, offered by its completion)
Exit status: 0 passed, 1 failed.
"""

import argparse
import glob
import gzip
import os
import re
import subprocess
import sys
import tempfile

PROGRAMS = ("varnodel", "varnodel-calc")


class Checks:
    def __init__(self, args):
        self.args = args
        self.root = args.root
        self.failures = []
        debs = glob.glob(os.path.join(args.package_dir, "*.deb"))
        if len(debs) != 1:
            sys.exit(f"expected one package in {args.package_dir}, found {debs}")
        self.deb = debs[0]

    def fail(self, message):
        self.failures.append(message)
        print(f"FAIL: {message}", file=sys.stderr)

    def expect_equal(self, what, got, want):
        if got != want:
            self.fail(f"{what}: got {got!r}, want {want!r}")

    def path(self, relative):
        return os.path.join(self.root, relative)

    def clean_env(self, home, **extra):
        """An environment that leads nowhere but to the unpacked root: its own HOME, no display,
        no session bus."""
        env = {"PATH": self.path("usr/bin") + ":/usr/bin:/bin", "HOME": home,
               "XDG_RUNTIME_DIR": home, "LC_ALL": "C.UTF-8",
               "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"}
        env.update(extra)
        return env

    def run(self, command, **kwargs):
        return subprocess.run(command, capture_output=True, text=True, timeout=30, **kwargs)

    # contents

    def contents(self):
        share = "usr/share"
        want = {f"usr/bin/{p}" for p in PROGRAMS}
        want |= {f"{share}/man/man1/{p}.1.gz" for p in PROGRAMS}
        want |= {f"{share}/man/ja/man1/{p}.1.gz" for p in PROGRAMS}
        want.add(f"{share}/locale/ja/LC_MESSAGES/varnodel-calc.mo")
        want |= {
            f"{share}/applications/{self.args.app_id}.desktop",
            f"{share}/metainfo/{self.args.app_id}.metainfo.xml",
            f"{share}/bash-completion/completions/varnodel-calc",
            f"{share}/doc/varnodel/copyright",
            f"{share}/doc/varnodel/changelog.gz",
        }
        want |= {f"{share}/icons/hicolor/{s}x{s}/apps/{self.args.app_id}.png"
                 for s in self.args.icon_sizes.split(",")}
        got = set()
        for folder, _, files in os.walk(self.root):
            for name in files:
                got.add(os.path.relpath(os.path.join(folder, name), self.root))
        for missing in sorted(want - got):
            self.fail(f"the package lacks {missing}")
        for extra in sorted(got - want):
            self.fail(f"the package holds an unexpected {extra}")

        for program in PROGRAMS:
            binary = self.path(f"usr/bin/{program}")
            if not os.path.exists(binary):
                continue
            described = self.run(["file", "-b", binary]).stdout
            if "ELF" not in described or ", stripped" not in described:
                self.fail(f"{program} is not a stripped program: {described.strip()}")

        fields = {}
        for name in ("Package", "Version", "Architecture", "Depends", "Maintainer", "Section"):
            fields[name] = self.run(["dpkg-deb", "-f", self.deb, name]).stdout.strip()
        self.expect_equal("Package", fields["Package"], "varnodel")
        self.expect_equal("Version", fields["Version"], self.args.version)
        depends = {re.sub(r"\s*\(.*\)", "", d.strip()) for d in fields["Depends"].split(",")}
        # The fonts and platform plugins are named; the libraries come from dpkg-shlibdeps.
        for package in ("fonts-ipafont-mincho", "fonts-ipafont-gothic", "qt6-qpa-plugins",
                        "libc6", "libstdc++6", "libqt6widgets6"):
            if package not in depends:
                self.fail(f"Depends lacks {package}: {fields['Depends']}")
        if not re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", fields["Maintainer"]):
            self.fail(f"Maintainer is not a name and an address: {fields['Maintainer']!r}")

        changelog = self.path("usr/share/doc/varnodel/changelog.gz")
        if os.path.exists(changelog):
            with gzip.open(changelog, "rt", encoding="utf-8") as f:
                first = f.readline()
            match = re.match(r"varnodel \(([^)]+)\) ", first)
            self.expect_equal("the changelog's latest version", match and match.group(1),
                              self.args.version)

    # programs

    def programs(self):
        calc = self.path("usr/bin/varnodel-calc")
        cases = [
            # name, arguments, exit status, standard output
            ("forward", ["1", "319", "--draws", "319"], 0, "63.27\n"),
            ("inverse", ["1", "319", "--percent", "50"], 0, "220.77\n"),
            ("unreachable", ["1", "319", "--percent", "100"], 0, "確率99%まで\n"),
            ("version", ["--version"], 0, f"varnodel-calc {self.args.version}\n"),
        ]
        with tempfile.TemporaryDirectory() as home:
            for name, arguments, status, out in cases:
                done = self.run([calc, *arguments], env=self.clean_env(home))
                self.expect_equal(f"varnodel-calc {name}: status", done.returncode, status)
                self.expect_equal(f"varnodel-calc {name}: output", done.stdout, out)
            # The help and the messages in Japanese, from the package's own catalogue.
            for locale, usage in (("ja_JP.UTF-8", "使い方: varnodel-calc "),
                                  ("C.UTF-8", "Usage: varnodel-calc ")):
                done = self.run([calc, "--help"], env=self.clean_env(home, LC_ALL=locale))
                if not done.stdout.startswith(usage):
                    self.fail(f"varnodel-calc --help under {locale}: {done.stdout[:80]!r}")
                done = self.run([calc, "1"], env=self.clean_env(home, LC_ALL=locale))
                if usage not in done.stderr:
                    self.fail(f"varnodel-calc's usage error under {locale}: {done.stderr!r}")

            varnodel = self.path("usr/bin/varnodel")
            if not os.access(varnodel, os.X_OK):
                self.fail(f"{varnodel} is not an executable")
                return
            done = self.run([varnodel, "--version"], env=self.clean_env(home))
            self.expect_equal("varnodel --version: status", done.returncode, 0)
            self.expect_equal("varnodel --version: output", done.stdout,
                              f"varnodel {self.args.version}\n")
            # The window's side starts too: Qt is reached, finds no such platform, and the
            # program says so and ends with status 1, without a window.
            done = self.run([varnodel], env=self.clean_env(home, QT_QPA_PLATFORM="no-such"))
            self.expect_equal("varnodel on a missing platform: status", done.returncode, 1)
            if not done.stderr.startswith("varnodel: "):
                self.fail(f"varnodel on a missing platform says: {done.stderr!r}")

            entry = self.path(f"usr/share/applications/{self.args.app_id}.desktop")
            exec_line = next((line for line in open(entry, encoding="utf-8")
                              if line.startswith("Exec=")), "Exec=")
            command = exec_line[len("Exec="):].split()
            if not command or not os.path.exists(self.path(f"usr/bin/{command[0]}")):
                self.fail(f"the desktop entry's {exec_line.strip()} is not a program of the "
                          "package's /usr/bin")

    # man_pages

    # The pages of each language: folder, locale, section headings.
    MAN_LANGUAGES = (
        ("man1", "C.UTF-8", ("NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS")),
        ("ja/man1", "ja_JP.UTF-8", ("名前", "書式", "説明", "終了ステータス")),
    )

    def man_pages(self):
        with tempfile.TemporaryDirectory() as home:
            for folder, locale, headings in self.MAN_LANGUAGES:
                for program in PROGRAMS:
                    page = self.path(f"usr/share/man/{folder}/{program}.1.gz")
                    if not os.path.exists(page):
                        self.fail(f"{program} has no manual page in {folder}")
                        continue
                    env = self.clean_env(home, MANWIDTH="80", MANPAGER="cat", PAGER="cat",
                                         LC_ALL=locale)
                    done = self.run(["man", "--warnings", "-l", page], env=env)
                    self.expect_equal(f"man {folder}/{program}: status", done.returncode, 0)
                    self.expect_equal(f"man {folder}/{program}: warnings", done.stderr, "")
                    for heading in headings:
                        if not re.search(rf"^{heading}$", done.stdout, re.MULTILINE):
                            self.fail(f"man {folder}/{program}: no {heading} section")
                    if not done.stdout.startswith(f"{program.upper()}(1)"):
                        self.fail(f"man {folder}/{program}: the page is not {program}(1)")
                    # man finds the page of the locale's language by the program's name, as
                    # it would in /usr/share/man.
                    found = self.run(["man", program],
                                     env=dict(env, MANPATH=self.path("usr/share/man")))
                    if not re.search(rf"^{headings[0]}$", found.stdout, re.MULTILINE):
                        self.fail(f"man {program} under {locale} does not show the page in "
                                  f"{folder}: {found.stdout[:200]!r} {found.stderr!r}")

    # completion

    def complete(self, words, home):
        """The replies of the completion function for `words`, the last one being completed."""
        script = self.path("usr/share/bash-completion/completions/varnodel-calc")
        driver = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); '
                  'COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; '
                  '_varnodel_calc "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"; '
                  'printf "%s\\n" "${COMPREPLY[@]}"')
        done = self.run(["bash", "--norc", "--noprofile", "-c", driver, "bash", script, *words],
                        env=self.clean_env(home))
        if done.returncode != 0 or done.stderr:
            self.fail(f"completion of {words}: status {done.returncode}, {done.stderr!r}")
        return [line for line in done.stdout.splitlines() if line]

    def completion(self):
        script = self.path("usr/share/bash-completion/completions/varnodel-calc")
        long_options = ["--draws", "--percent", "--table", "--format=", "--wins", "--pity",
                        "--cost", "--soft-pity", "--soft-step", "--current", "--featured",
                        "--guaranteed", "--plot", "--batch", "--line-buffered", "--strict",
                        "--infer", "--hits", "--setting", "--prior", "--interval", "--level",
                        "--help", "--version"]
        cases = [
            # name, words on the line (the last one is being completed), replies
            ("every option", ["varnodel-calc", "-"], long_options + ["-h"]),
            ("long options", ["varnodel-calc", "1", "319", "--"], long_options),
            ("a prefix", ["varnodel-calc", "1", "319", "--d"], ["--draws"]),
            ("after the texts", ["varnodel-calc", "--ta"], ["--table"]),
            ("strict", ["varnodel-calc", "--st"], ["--strict"]),
            ("format value", ["varnodel-calc", "--format", "=", ""], ["text", "tsv"]),
            ("format value prefix", ["varnodel-calc", "--format", "=", "ts"], ["tsv"]),
            ("value of draws", ["varnodel-calc", "1", "319", "--draws", ""], []),
            ("value of percent", ["varnodel-calc", "1", "319", "--percent", "-"], []),
            ("value of wins", ["varnodel-calc", "1", "319", "--wins", ""], []),
            ("value of cost", ["varnodel-calc", "1", "319", "--cost", "1"], []),
            ("value of soft pity", ["varnodel-calc", "1", "319", "--soft-pity", ""], []),
            ("value of featured", ["varnodel-calc", "1", "319", "--featured", "5"], []),
            ("a game's prefix", ["varnodel-calc", "1", "319", "--so"],
             ["--soft-pity", "--soft-step"]),
            ("value of setting", ["varnodel-calc", "--infer", "--setting", ""], []),
            ("value of interval", ["varnodel-calc", "--interval", ""], []),
            ("a prefix of infer", ["varnodel-calc", "--inf"], ["--infer"]),
            ("a negative text", ["varnodel-calc", "-1"], []),
            ("a text", ["varnodel-calc", "1", "3"], []),
            ("after the end of options", ["varnodel-calc", "--", "-"], []),
        ]
        with tempfile.TemporaryDirectory() as home:
            for name, words, replies in cases:
                got = self.complete(words, home)
                self.expect_equal(f"completion, {name}", sorted(got), sorted(replies))
            done = self.run(["bash", "--norc", "--noprofile", "-c",
                             'source "$1"; complete -p varnodel-calc', "bash", script],
                            env=self.clean_env(home))
            self.expect_equal("completion: the function completes varnodel-calc",
                              done.stdout.strip(), "complete -F _varnodel_calc varnodel-calc")

    # options

    def options(self):
        with tempfile.TemporaryDirectory() as home:
            offered = set(self.complete(["varnodel-calc", "-"], home))
            for program in PROGRAMS:
                helped = self.run([self.path(f"usr/bin/{program}"), "--help"],
                                  env=self.clean_env(home))
                self.expect_equal(f"{program} --help: status", helped.returncode, 0)
                # The option column of the help: "  -h, --help", "  --format=FORMAT", ...
                named = set()
                for line in helped.stdout.splitlines():
                    if re.match(r"  -", line):
                        column = line.strip().split("  ")[0]
                        named |= set(re.findall(r"--[a-z][a-z-]*=?|(?<![\w-])-[a-z]+\b", column))
                if not {"--help", "--version"} <= named:
                    self.fail(f"no options found in {program} --help: {helped.stdout!r}")
                pages = {folder: self.run(
                    ["man", "-l", self.path(f"usr/share/man/{folder}/{program}.1.gz")],
                    env=self.clean_env(home, MANWIDTH="200", MANPAGER="cat", PAGER="cat",
                                       LC_ALL=locale)).stdout
                    for folder, locale, _ in self.MAN_LANGUAGES}
                for option in sorted(named):
                    for folder, text in pages.items():
                        if not re.search(
                                rf"(?<![\w-]){re.escape(option.rstrip('='))}(?![\w-])", text):
                            self.fail(f"{program}(1) in {folder} does not describe {option}")
                    if (program == "varnodel-calc" and option not in offered
                            and option + "=" not in offered):
                        self.fail(f"the completion does not offer {option}")

def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--package-dir", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--icon-sizes", required=True)
    parser.add_argument("check", choices=("contents", "programs", "man_pages", "completion",
                                          "options"))
    args = parser.parse_args()
    checks = Checks(args)
    getattr(checks, args.check)()
    if checks.failures:
        return 1
    print(f"ok: {args.check}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
