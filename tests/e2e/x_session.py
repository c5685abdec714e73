"""Private sessions for the end-to-end tests: a HOME, runtime folder and session bus of their
own, an Xvfb with an optional window manager and accessibility bus, and the X tools that drive
a program on it.

    with XSession(window_manager="openbox", accessibility=True) as session:
        process = session.start([program], "varnodel")
        window = session.find_window("Varnodel", process=process)

Nothing of the person's session is read or written: HOME, the XDG folders and the runtime
folder (mode 0700) lie in a temporary folder of the session's own, the session bus is a
dbus-daemon of its own (or an address that leads nowhere, with bus=False), the display number
is the one Xvfb picks itself (-displayfd), and a window manager reads a configuration file of
the session's own.

Everything here is bounded in time: every tool call, every wait for a window or a text. Every
server and every process started through `start` die with the harness, even when it is killed
(PR_SET_PDEATHSIG), and `close` ends them in order on a normal exit.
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

# Variables that would lead a program elsewhere than to this session's servers and folders,
# or change its look or behaviour after the person's desktop.
_FOREIGN_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                      "XDG_SESSION_TYPE", "XAUTHORITY", "XDG_RUNTIME_DIR", "QT_IM_MODULE",
                      "DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                      "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                      "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                      "SESSION_MANAGER", "GTK_MODULES", "QT_ACCESSIBILITY",
                      "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_QPA_PLATFORMTHEME",
                      "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                      "WAYLAND_DEBUG")

# A session bus address that leads nowhere: a program that asks for the session bus fails at
# once instead of starting one of its own under HOME (dbus-launch's autolaunch).
DEAD_BUS_ADDRESS = "unix:path=/nonexistent/varnodel-e2e-bus"


class HarnessError(Exception):
    """A step of the harness failed; the message says which and why."""


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def clean_environment():
    """The harness's environment without the variables that point at any display or session,
    with the dead bus address. HOME is still the harness's: a `PrivateSession` replaces it."""
    env = {k: v for k, v in os.environ.items() if k not in _FOREIGN_VARIABLES}
    env["LC_ALL"] = "C.UTF-8"
    env["DBUS_SESSION_BUS_ADDRESS"] = DEAD_BUS_ADDRESS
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


def _read_line_from(read_end, process, timeout, what, log):
    """The first line a starting server writes into the pipe `read_end` (then closed)."""
    data = b""
    deadline = time.monotonic() + timeout
    try:
        while not data.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or process.poll() is not None:
                raise HarnessError(f"{what} did not start: {log()}")
            ready, _, _ = select.select([read_end], [], [], min(left, 0.5))
            if ready:
                chunk = os.read(read_end, 256)
                if not chunk:
                    raise HarnessError(f"{what} did not start: {log()}")
                data += chunk
    finally:
        os.close(read_end)
    return data.decode(errors="replace").strip()


class PrivateSession:
    """A HOME, XDG folders, runtime folder (mode 0700) and session bus of the session's own.

    `env` is the environment for every program of the session; `start` runs one with its
    output kept in files. With bus=False the session bus address leads nowhere.
    """

    def __init__(self, bus=True, prefix="varnodel-e2e-"):
        self._temp = tempfile.mkdtemp(prefix=prefix)
        self.home = os.path.join(self._temp, "home")
        self.runtime_dir = os.path.join(self._temp, "runtime")
        os.mkdir(self.home, 0o700)
        os.mkdir(self.runtime_dir, 0o700)
        self._want_bus = bus
        self._servers = []
        self._processes = []
        self._logs = []
        self.bus_address = DEAD_BUS_ADDRESS
        self.env = dict(clean_environment(), HOME=self.home, XDG_RUNTIME_DIR=self.runtime_dir,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_STATE_HOME=os.path.join(self.home, ".local", "state"),
                        TMPDIR=self._temp)

    @property
    def folder(self):
        """The session's temporary folder (HOME, the runtime folder and the logs are in it)."""
        return self._temp

    def open(self, timeout=20.0):
        """Starts the session bus (unless bus=False)."""
        if self._want_bus:
            self._start_bus(timeout)
        return self

    def _start_bus(self, timeout):
        if shutil.which("dbus-daemon") is None:
            raise HarnessError("dbus-daemon is missing (package dbus; scripts/bootstrap "
                               "installs it)")
        # What dbus-run-session does: a session bus daemon of our own, its address read from a
        # pipe; it dies with the harness.
        read_end, write_end = os.pipe()
        log = self._log("dbus")
        try:
            bus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 f"--print-address={write_end}"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=log, env=self.env, preexec_fn=_die_with_parent)
        finally:
            os.close(write_end)
        self._servers.append(bus)
        self.bus_address = _read_line_from(read_end, bus, timeout, "the session bus",
                                           lambda: self.log_text("dbus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

    def _log(self, name):
        log = open(os.path.join(self._temp, name + ".log"), "wb")
        self._logs.append(log)
        return log

    def log_text(self, name):
        """The last part of what the server or helper `name` wrote to its log."""
        for log in self._logs:
            if os.path.basename(log.name) == name + ".log":
                log.flush()
        try:
            with open(os.path.join(self._temp, name + ".log"), "rb") as f:
                return f.read().decode(errors="replace").strip()[-2000:]
        except OSError:
            return ""

    def start_server(self, args, name, env=None, **popen):
        """Starts a helper of the session (server, window manager) logging to `name`.log; it is
        ended after the programs, in the reverse order of starting."""
        log = self._log(name)
        server = subprocess.Popen(args, env=env or self.env, stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=subprocess.STDOUT,
                                  preexec_fn=_die_with_parent, **popen)
        self._servers.append(server)
        return server

    def close(self):
        """Ends every program started here, then the helpers and servers, and removes the
        session's files."""
        for process in reversed(self._processes):
            stop_process(process)
        for server in reversed(self._servers):
            stop_process(server)
        for log in self._logs:
            log.close()
        shutil.rmtree(self._temp, ignore_errors=True)

    def __enter__(self):
        try:
            return self.open()
        except BaseException:
            self.close()
            raise

    def __exit__(self, *exc):
        self.close()
        return False

    # -- programs --------------------------------------------------------------------------

    def start(self, args, name, env=None):
        """Starts a program in this session (environment `env`, by default the session's);
        its output goes to files read by `output`."""
        out = open(os.path.join(self._temp, name + ".out"), "wb")
        err = open(os.path.join(self._temp, name + ".err"), "wb")
        with out, err:
            process = subprocess.Popen(args, env=env or self.env, stdin=subprocess.DEVNULL,
                                       stdout=out, stderr=err, preexec_fn=_die_with_parent)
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

    def tool(self, *args, timeout=TOOL_TIMEOUT, check=True, stdin_text=None):
        """Runs a tool in this session's environment; returns (status, stdout text)."""
        return run_tool(list(args), self.env, timeout=timeout, check=check,
                        stdin_text=stdin_text)

    def bus_has_name(self, name):
        """Whether `name` has an owner on the session bus."""
        status, out = self.tool("dbus-send", "--session", "--print-reply",
                                "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus.NameHasOwner", f"string:{name}",
                                check=False)
        return status == 0 and "boolean true" in out


# An openbox configuration of the session's own, so the person's is never read. It binds what
# a stock desktop binds: a click focuses and raises, the title bar moves, Alt+Space opens the
# window manager's own window menu and Alt+F4 closes; new windows are focused.
_OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <menu><file>{menu}</file></menu>
  <keyboard>
    <keybind key="A-space">
      <action name="ShowMenu"><menu>client-menu</menu></action>
    </keybind>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Frame">
      <mousebind button="Left" action="Press">
        <action name="Focus"/><action name="Raise"/>
      </mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press">
        <action name="Focus"/><action name="Raise"/>
      </mousebind>
      <mousebind button="Right" action="Press">
        <action name="Focus"/><action name="Raise"/>
      </mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press">
        <action name="Focus"/><action name="Raise"/>
      </mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""

_OPENBOX_MENU = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_menu xmlns="http://openbox.org/3.4/menu">
  <menu id="root-menu" label="root"></menu>
</openbox_menu>
"""

WINDOW_MANAGERS = ("openbox", "xfwm4")


class XSession(PrivateSession):
    """An Xvfb on the display number it picks itself, with an authorisation cookie of its own,
    in a private session; optionally a window manager (window_manager="openbox" or "xfwm4")
    and the accessibility bus (accessibility=True, see accessibility.py)."""

    def __init__(self, window_manager=None, accessibility=False, bus=True, screen=SCREEN):
        if window_manager not in (None,) + WINDOW_MANAGERS:
            raise HarnessError(f"unknown window manager {window_manager!r}")
        if accessibility and not bus:
            raise HarnessError("the accessibility bus needs the session bus")
        super().__init__(bus=bus)
        self._auth_file = os.path.join(self.folder, "Xauthority")
        self._screen = screen
        self._sentinels = 0
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.display = None

    # -- the servers -----------------------------------------------------------------------

    def open(self, timeout=20.0):
        """Starts the bus, Xvfb, then the window manager and the accessibility bus when asked
        for, and waits until each is ready."""
        super().open(timeout)
        self._start_xvfb(timeout)
        if self.window_manager:
            self._start_window_manager(timeout)
        if self.accessibility:
            import accessibility  # pylint: disable=import-outside-toplevel
            accessibility.start_accessibility_bus(self, timeout)
        return self

    def _start_xvfb(self, timeout):
        cookie = secrets.token_hex(16)
        # The server accepts every cookie of the file whatever display it names; clients look
        # theirs up by display number, which is known only once the server has chosen it.
        self.tool("xauth", "-q", "-f", self._auth_file, "add", ":0", ".", cookie)
        read_end, write_end = os.pipe()
        try:
            server = self.start_server(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self._screen, "-dpi",
                 "96", "-nolisten", "tcp", "-noreset", "-auth", self._auth_file],
                "xvfb", pass_fds=(write_end,))
        finally:
            os.close(write_end)
        number = _read_line_from(read_end, server, timeout, "Xvfb", lambda: self.log_text("xvfb"))
        self.display = ":" + number
        self.tool("xauth", "-q", "-f", self._auth_file, "add", self.display, ".", cookie)
        self.env.update(DISPLAY=self.display, XAUTHORITY=self._auth_file)

    def _start_window_manager(self, timeout):
        name = self.window_manager
        if shutil.which(name) is None:
            raise HarnessError(f"the window manager {name} is not installed (scripts/bootstrap "
                               "installs it)")
        if name == "openbox":
            config = os.path.join(self.folder, "openbox-rc.xml")
            menu = os.path.join(self.folder, "openbox-menu.xml")
            with open(menu, "w", encoding="utf-8") as f:
                f.write(_OPENBOX_MENU)
            with open(config, "w", encoding="utf-8") as f:
                f.write(_OPENBOX_RC.format(menu=menu))
            args = ["openbox", "--config-file", config, "--sm-disable"]
        else:
            # xfwm4 keeps its settings in xfconf, which the session bus starts on demand in the
            # private HOME; the compositor stays off on Xvfb.
            args = ["xfwm4", "--compositor=off", "--sm-client-disable"]
        wm = self.start_server(args, name)
        deadline = time.monotonic() + timeout
        while not self.window_manager_running():
            if wm.poll() is not None:
                raise HarnessError(f"{name} ended with status {wm.returncode}: "
                                   f"{self.log_text(name)}")
            if time.monotonic() > deadline:
                raise HarnessError(f"{name} did not take the screen within {timeout:.0f} s: "
                                   f"{self.log_text(name)}")
            time.sleep(0.1)

    def window_manager_running(self):
        """Whether an EWMH window manager has announced itself on the root window."""
        status, out = self.tool("xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK",
                                check=False)
        return status == 0 and "window id #" in out

    def program_env(self, **extra):
        """The environment for the program under test: the session's, with AT-SPI always on
        when the accessibility bus runs, plus `extra`."""
        env = dict(self.env)
        if self.accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(extra)
        return env

    def start(self, args, name, env=None):
        return super().start(args, name, env=env or self.program_env())

    # -- windows ---------------------------------------------------------------------------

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
        # xprop cuts long values short unless told a length: the icon's pictures are large.
        _, out = self.tool("xprop", "-id", str(window), "-len", "100000000", "-notype",
                           "_NET_WM_ICON")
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
        """Gives the window the keyboard focus: through the window manager when one runs
        (_NET_ACTIVE_WINDOW), else directly."""
        if self.window_manager:
            self.tool("xdotool", "windowactivate", "--sync", str(window))
        else:
            self.tool("xdotool", "windowfocus", "--sync", str(window))

    def click(self, window, x, y, button=1):
        """Moves the pointer to (x, y) inside `window` and clicks `button` (3: the right)."""
        self.tool("xdotool", "mousemove", "--window", str(window), "--sync", str(x), str(y))
        self.tool("xdotool", "click", str(button))

    def screenshot_screen(self, path):
        """Saves the whole screen's picture (PNG), window manager frames included."""
        self.tool("import", "-window", "root", path, timeout=SCREENSHOT_TIMEOUT)
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            raise HarnessError(f"no screenshot was written to {path}")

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
