#!/usr/bin/env python3
"""The windowing backend is chosen once, at configure time: its default follows the target
system, a value outside the list and a backend the target cannot run stop the configure with a
message that says what to do; the core's choices refuse a value outside their lists alike. Each
case configures the source tree (without the desktop program and the tests, so that it is
quick) in a folder of its own.

Usage: backend_choice_test.py SOURCE_DIR
Exit status: 0 passed, 1 failed.
"""

import os
import subprocess
import sys
import tempfile

# name, extra arguments, whether the configure succeeds, text the output must hold
CASES = [
    ("default_follows_the_target", [], True, "VARNODEL_PLATFORM_BACKEND:STRING=qt"),
    ("qt_named", ["-DVARNODEL_PLATFORM_BACKEND=qt"], True,
     "VARNODEL_PLATFORM_BACKEND:STRING=qt"),
    ("win32_refused_here", ["-DVARNODEL_PLATFORM_BACKEND=win32"], False,
     "The win32 backend does not run on Linux: this target takes the qt backend"),
    ("web_refused_here", ["-DVARNODEL_PLATFORM_BACKEND=web"], False,
     "The web backend does not run on Linux"),
    ("unknown_value_refused", ["-DVARNODEL_PLATFORM_BACKEND=gtk"], False,
     "must be one of: qt, win32, web"),
    ("unknown_core_math_refused", ["-DVARNODEL_CORE_MATH=fast"], False,
     "VARNODEL_CORE_MATH is \"fast\"; it must be one of: libm, extended"),
    ("unknown_number_text_refused", ["-DVARNODEL_CORE_NUMBER_TEXT=printf"], False,
     "must be one of: charconv, stdio"),
]


def run(source, name, extra, succeeds, wanted):
    with tempfile.TemporaryDirectory(prefix="backend_choice.") as build:
        done = subprocess.run(
            ["cmake", "-S", source, "-B", build, "-DBUILD_TESTING=OFF",
             "-DVARNODEL_BUILD_GUI=OFF", "-DVARNODEL_BUILD_BENCH=OFF", *extra],
            capture_output=True, text=True, timeout=120)
        text = " ".join((done.stdout + done.stderr).split())
        if succeeds:
            with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
                text += "\n" + cache.read()
    problems = []
    if (done.returncode == 0) != succeeds:
        problems.append(f"configure ended with {done.returncode}")
    if wanted not in text:
        problems.append(f"no {wanted!r} in its output")
    if problems:
        print(f"FAIL: {name}: {'; '.join(problems)}\n{done.stderr}", file=sys.stderr)
        return False
    print(f"ok: {name}")
    return True


def main():
    source = sys.argv[1]
    results = [run(source, *case) for case in CASES]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
