"""A private X server (Xvfb) with no window manager, and the X tools that drive a program on it.

Everything here is bounded in time: every tool call, every wait for a window or a text. Xvfb and
every process started through `XSession.start` die with the harness, even when it is killed
(PR_SET_PDEATHSIG), and `XSession.close` ends them in order on a normal exit.
"""

import ctypes
import os
import re
import select
import secrets
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN = "1024x768x24"
TOOL_TIMEOUT = 15.0
SCREENSHOT_TIMEOUT = 30.0

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)

# Variables that would lead a program elsewhere than to this session's X server.
_FOREIGN_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                      "XDG_SESSION_TYPE", "XAUTHORITY", "XDG_RUNTIME_DIR", "QT_IM_MODULE",
                      "DBUS_SESSION_BUS_ADDRESS")


class HarnessError(Exception):
    """A step of the harness failed; the message says which and why."""


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def clean_environment():
    """The harness's environment without the variables that point at any display or session."""
    env = {k: v for k, v in os.environ.items() if k not in _FOREIGN_VARIABLES}
    env["LC_ALL"] = "C.UTF-8"
    return env


def run_tool(args, env, timeout=TOOL_TIMEOUT, check=True, stdin_text=None):
    """Runs an X tool to completion within `timeout` seconds; returns (status, stdout text)."""
    try:
        done = subprocess.run(args, env=env, input=stdin_text, capture_output=True, text=True,
                              timeout=timeout, errors="replace")
    except subprocess.TimeoutExpired as error:
        raise HarnessError(f"{args[0]} did not finish within {timeout:.0f} s: {args}") from error
    if check and done.returncode != 0:
        raise HarnessError(f"{' '.join(args)} exited with {done.returncode}: "
                           f"{done.stderr.strip()}")
    return done.returncode, done.stdout


def stop_process(process, grace=3.0):
    """Ends `process` if it still runs: SIGTERM, then SIGKILL after `grace` seconds."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=grace)


def _unescape_xprop(text):
    """Decodes a quoted xprop value: backslash escapes, octal bytes included, as UTF-8."""
    raw = bytearray()
    i = 0
    encoded = text.encode("utf-8")
    while i < len(encoded):
        c = encoded[i]
        if c == 0x5C and i + 1 < len(encoded):
            octal = re.match(rb"[0-7]{1,3}", encoded[i + 1:i + 4])
            if octal:
                raw.append(int(octal.group(0), 8))
                i += 1 + len(octal.group(0))
                continue
            raw.append(encoded[i + 1])
            i += 2
            continue
        raw.append(c)
        i += 1
    return raw.decode("utf-8", errors="replace")


class XSession:
    """An Xvfb on a free display number with an authorisation cookie of its own."""

    def __init__(self):
        self._temp = tempfile.mkdtemp(prefix="varnodel-e2e-")
        self._auth_file = os.path.join(self._temp, "Xauthority")
        self._runtime_dir = os.path.join(self._temp, "runtime")
        os.mkdir(self._runtime_dir, 0o700)
        self._server = None
        self._server_log = None
        self._processes = []
        self._sentinels = 0
        self.display = None
        self.env = None

    # -- the server ------------------------------------------------------------------------

    def open(self, timeout=20.0):
        """Starts Xvfb and waits until it accepts connections."""
        base_env = clean_environment()
        cookie = secrets.token_hex(16)
        # The server accepts every cookie of the file whatever display it names; clients look
        # theirs up by display number, which is known only once the server has chosen it.
        run_tool(["xauth", "-q", "-f", self._auth_file, "add", ":0", ".", cookie], base_env)
        read_end, write_end = os.pipe()
        self._server_log = open(os.path.join(self._temp, "xvfb.log"), "wb")
        try:
            self._server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-dpi", "96",
                 "-nolisten", "tcp", "-noreset", "-auth", self._auth_file],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=self._server_log, env=base_env, preexec_fn=_die_with_parent)
        finally:
            os.close(write_end)
        number = b""
        deadline = time.monotonic() + timeout
        try:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or self._server.poll() is not None:
                    raise HarnessError("Xvfb did not start: " + self._server_log_text())
                ready, _, _ = select.select([read_end], [], [], left)
                if ready:
                    chunk = os.read(read_end, 16)
                    if not chunk:
                        raise HarnessError("Xvfb did not start: " + self._server_log_text())
                    number += chunk
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()
        run_tool(["xauth", "-q", "-f", self._auth_file, "add", self.display, ".", cookie],
                 base_env)
        self.env = dict(base_env, DISPLAY=self.display, XAUTHORITY=self._auth_file,
                        XDG_RUNTIME_DIR=self._runtime_dir)
        return self

    def _server_log_text(self):
        self._server_log.flush()
        with open(self._server_log.name, "rb") as f:
            return f.read().decode(errors="replace").strip()[-2000:]

    def close(self):
        """Ends every process started here, then the server, and removes the session's files."""
        for process in reversed(self._processes):
            stop_process(process)
        stop_process(self._server)
        if self._server_log is not None:
            self._server_log.close()
        shutil.rmtree(self._temp, ignore_errors=True)

    def __enter__(self):
        return self.open()

    def __exit__(self, *exc):
        self.close()
        return False

    # -- programs --------------------------------------------------------------------------

    def start(self, args, name):
        """Starts a program on this display; its output goes to files read by `output`."""
        out = open(os.path.join(self._temp, name + ".out"), "wb")
        err = open(os.path.join(self._temp, name + ".err"), "wb")
        with out, err:
            process = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=err, preexec_fn=_die_with_parent)
        process.output_name = name
        self._processes.append(process)
        return process

    def output(self, process):
        """The (stdout, stderr) texts `process` has written so far."""
        texts = []
        for suffix in (".out", ".err"):
            with open(os.path.join(self._temp, process.output_name + suffix), "rb") as f:
                texts.append(f.read().decode(errors="replace"))
        return texts[0], texts[1]

    # -- windows ---------------------------------------------------------------------------

    def tool(self, *args, timeout=TOOL_TIMEOUT, check=True, stdin_text=None):
        return run_tool(list(args), self.env, timeout=timeout, check=check,
                        stdin_text=stdin_text)

    def title(self, window):
        """The window's _NET_WM_NAME (UTF-8), or its WM_NAME when that is all it has."""
        for prop in ("_NET_WM_NAME", "WM_NAME"):
            _, out = self.tool("xprop", "-id", str(window), "-notype", prop, check=False)
            match = re.search(r'=\s*"(.*)"\s*$', out, re.S)
            if match:
                return _unescape_xprop(match.group(1))
        return None

    def find_window(self, title, timeout=15.0, process=None):
        """The id of the one visible window titled exactly `title`, once it is mapped."""
        deadline = time.monotonic() + timeout
        # The search is a regular expression; the exact title is compared afterwards.
        pattern = re.escape(title.split()[-1])
        while True:
            status, out = self.tool("xdotool", "search", "--onlyvisible", "--name", pattern,
                                    check=False)
            found = [int(w) for w in out.split()] if status == 0 else []
            exact = [w for w in found if self.title(w) == title]
            if len(exact) == 1:
                return exact[0]
            if len(exact) > 1:
                raise HarnessError(f"{len(exact)} windows are titled {title!r}")
            if process is not None and process.poll() is not None:
                raise HarnessError(f"the program ended with status {process.returncode} before "
                                   f"a window titled {title!r} appeared")
            if time.monotonic() > deadline:
                raise HarnessError(f"no window titled {title!r} within {timeout:.0f} s")
            time.sleep(0.1)

    def window_gone(self, window, timeout=10.0):
        """Whether `window` is unmapped or destroyed within `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            status, out = self.tool("xwininfo", "-id", str(window), check=False)
            if status != 0 or "IsViewable" not in out:
                return True
            time.sleep(0.1)
        return False

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen."""
        _, out = self.tool("xwininfo", "-id", str(window))
        values = {}
        for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                           ("width", "Width"), ("height", "Height")):
            match = re.search(r"^\s*" + re.escape(label) + r":\s*(-?\d+)", out, re.M)
            if not match:
                raise HarnessError(f"xwininfo gave no {label} for window {window}")
            values[key] = int(match.group(1))
        return values["x"], values["y"], values["width"], values["height"]

    def screen_size(self):
        """(width, height) of the screen."""
        _, out = self.tool("xwininfo", "-root")
        width = re.search(r"^\s*Width:\s*(\d+)", out, re.M)
        height = re.search(r"^\s*Height:\s*(\d+)", out, re.M)
        if not width or not height:
            raise HarnessError("xwininfo gave no size for the screen")
        return int(width.group(1)), int(height.group(1))

    def icon_sizes(self, window):
        """The (width, height) of every image in the window's _NET_WM_ICON; empty without."""
        _, out = self.tool("xprop", "-id", str(window), "-notype", "_NET_WM_ICON")
        return [(int(w), int(h)) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", out)]

    def size_hints(self, window):
        """The program's minimum and maximum size from WM_NORMAL_HINTS (None where unset)."""
        _, out = self.tool("xprop", "-id", str(window), "WM_NORMAL_HINTS")
        hints = {}
        for kind in ("minimum", "maximum"):
            match = re.search(r"program specified " + kind + r" size:\s*(\d+) by (\d+)", out)
            hints[kind] = (int(match.group(1)), int(match.group(2))) if match else None
        return hints["minimum"], hints["maximum"]

    def screenshot(self, window, path):
        """Saves the window's picture as it stands on the screen (PNG)."""
        self.tool("import", "-window", str(window), path, timeout=SCREENSHOT_TIMEOUT)
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            raise HarnessError(f"no screenshot was written to {path}")

    # -- keyboard and clipboard ------------------------------------------------------------

    def focus(self, window):
        """Gives the window the keyboard focus (there is no window manager to do it)."""
        self.tool("xdotool", "windowfocus", "--sync", str(window))

    def keys(self, *names):
        """Presses and releases each key (xdotool key names, e.g. Tab, ctrl+a, alt+space)."""
        self.tool("xdotool", "key", "--delay", "40", *names)

    def type(self, text):
        """Types `text` character by character into whatever has the focus."""
        self.tool("xdotool", "type", "--delay", "40", "--", text)

    def copy_focused_field(self, timeout=5.0):
        """The text of the focused field: Ctrl+A, Ctrl+C, then the clipboard as xclip reads it.

        The clipboard first holds a sentinel of ours, so a copy that never happened is told
        apart from an old clipboard; an empty field therefore ends in a HarnessError.
        """
        self._sentinels += 1
        sentinel = f"varnodel-e2e-sentinel-{self._sentinels}"
        # xclip stays in the background serving the selection until the program takes it.
        try:
            subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=sentinel.encode(),
                           env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=TOOL_TIMEOUT, check=True)
        except (subprocess.SubprocessError, OSError) as error:
            raise HarnessError(f"xclip could not take the clipboard: {error}") from error
        self.keys("ctrl+a", "ctrl+c")
        deadline = time.monotonic() + timeout
        while True:
            status, out = self.tool("xclip", "-o", "-selection", "clipboard", check=False,
                                    timeout=5.0)
            if status == 0 and out != sentinel:
                return out
            if time.monotonic() > deadline:
                raise HarnessError("the focused field's text never reached the clipboard "
                                   "(empty field, or the keys did not arrive)")
            time.sleep(0.1)
