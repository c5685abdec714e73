"""Weston of a private session's own, for the program on Qt's Wayland platform.

    with XSession(bus=True) as x:                       # keys reach Weston through Xvfb
        with WestonSession(x, backend="x11") as weston:
            process = weston.start([program], "varnodel")
            weston.wait_for_keyboard(process)
            weston.keys("Escape")

Two backends: "headless" (no output device at all: the program starts, maps its window and
states its app id, but no key can reach it, since the headless backend has no seat of input
devices and Weston offers no protocol for a client to inject keys), and "x11", Weston's output
as a window on the session's Xvfb, whose keyboard Weston turns into Wayland key events: xdotool
presses keys into it and `import` takes its picture.

Weston reads a configuration file of the session's own (never the person's weston.ini), listens
on a socket in the session's runtime folder, and runs without the on-screen keyboard. The
program gets the Wayland platform, no X display, and WAYLAND_DEBUG=client, so its stderr logs
every request it makes: `app_ids` and `titles` read the xdg_toplevel.set_app_id and set_title
requests from there, and `wait_for_keyboard` waits for wl_keyboard.enter.
"""

import os
import re
import shutil
import time

from x_session import HarnessError

SOCKET = "varnodel-wayland"
BACKENDS = ("headless", "x11")

_WESTON_INI = """[core]
idle-time=0
require-input=false

[shell]
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
panel-position=none

[input-method]
path=

[keyboard]
keymap_layout=us
"""


class WestonSession:
    """Weston in `session` (a PrivateSession, or an XSession for the x11 backend)."""

    def __init__(self, session, backend="headless", width=1024, height=768):
        if backend not in BACKENDS:
            raise HarnessError(f"unknown Weston backend {backend!r}")
        if backend == "x11" and getattr(session, "display", None) is None:
            raise HarnessError("the x11 backend needs an XSession that is open")
        self.session = session
        self.backend = backend
        self._size = (width, height)
        self._server = None
        self.window = None  # the x11 backend's output window on the Xvfb

    def open(self, timeout=20.0):
        if shutil.which("weston") is None:
            raise HarnessError("weston is not installed (scripts/bootstrap installs it)")
        config = os.path.join(self.session.folder, "weston.ini")
        with open(config, "w", encoding="utf-8") as f:
            f.write(_WESTON_INI)
        width, height = self._size
        args = ["weston", f"--backend={self.backend}-backend.so", f"--socket={SOCKET}",
                f"--config={config}", f"--width={width}", f"--height={height}"]
        if self.backend == "x11":
            args.append("--use-pixman")
        env = dict(self.session.env)
        env.pop("WAYLAND_DISPLAY", None)
        if self.backend == "headless":
            env.pop("DISPLAY", None)
        self._server = self.session.start_server(args, "weston", env=env)
        socket = os.path.join(self.session.runtime_dir, SOCKET)
        deadline = time.monotonic() + timeout
        while not os.path.exists(socket) or (self.backend == "x11" and self.window is None):
            if self._server.poll() is not None:
                raise HarnessError(f"weston ended with status {self._server.returncode}: "
                                   f"{self.session.log_text('weston')}")
            if time.monotonic() > deadline:
                raise HarnessError(f"weston did not start within {timeout:.0f} s: "
                                   f"{self.session.log_text('weston')}")
            if self.backend == "x11":
                self.window = self._output_window()
            time.sleep(0.1)
        if self.backend == "x11":
            # Weston's seat has the keyboard while its window has the X focus; given once here,
            # before any client, no focus change later moves the Wayland keyboard focus about.
            self._focus_output()
        return self

    def _focus_output(self):
        status, out = self.session.tool("xdotool", "getwindowfocus", check=False)
        if status != 0 or out.strip() != str(self.window):
            self.session.tool("xdotool", "windowfocus", "--sync", str(self.window))

    def _output_window(self):
        match = re.search(r"x11 output \d+x\d+, window id (\d+)", self.session.log_text("weston"))
        return int(match.group(1)) if match else None

    def close(self):
        """Weston ends with the session; this ends it earlier."""
        if self._server is not None and self._server.poll() is None:
            self._server.terminate()
            try:
                self._server.wait(timeout=5)
            except Exception:  # pylint: disable=broad-except
                self._server.kill()

    def __enter__(self):
        return self.open()

    def __exit__(self, *exc):
        self.close()
        return False

    # -- the program -----------------------------------------------------------------------

    def program_env(self, **extra):
        """The session's environment on this Weston: Qt's Wayland platform, no X display, and
        the client side of the Wayland protocol logged to stderr."""
        env = self.session.program_env() if hasattr(self.session, "program_env") else \
            dict(self.session.env)
        for name in ("DISPLAY", "XAUTHORITY"):
            env.pop(name, None)
        env.update(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client",
                   XDG_SESSION_TYPE="wayland")
        env.update(extra)
        return env

    def start(self, args, name, **extra):
        """Starts a program on this Weston (see program_env)."""
        return self.session.start(args, name, env=self.program_env(**extra))

    def _requests(self, process, request):
        _, err = self.session.output(process)
        return re.findall(r"-> xdg_toplevel@\d+\." + request + r'\("((?:[^"\\]|\\.)*)"\)', err)

    def app_ids(self, process):
        """Every app id the program has given its toplevel windows, in order."""
        return self._requests(process, "set_app_id")

    def titles(self, process):
        """Every title the program has given its toplevel windows, in order."""
        return self._requests(process, "set_title")

    def wait_for_toplevel(self, process, title, timeout=15.0):
        """Waits until the program has a toplevel titled `title` that Weston has configured."""
        deadline = time.monotonic() + timeout
        while True:
            _, err = self.session.output(process)
            if title in self.titles(process) and "xdg_toplevel@" in err and ".configure(" in err:
                return
            if process.poll() is not None:
                raise HarnessError(f"the program ended with status {process.returncode} before "
                                   f"its window {title!r} was shown: {err[-1500:]}")
            if time.monotonic() > deadline:
                raise HarnessError(f"no toplevel titled {title!r} within {timeout:.0f} s")
            time.sleep(0.1)

    def wait_for_keyboard(self, process, timeout=15.0):
        """Waits until Weston has given the program's surface the keyboard (wl_keyboard.enter),
        so keys pressed from now on reach it."""
        deadline = time.monotonic() + timeout
        while True:
            _, err = self.session.output(process)
            # The log's time stamp is padded to its width with blanks.
            if re.search(r"^\[\s*[\d.]+\] wl_keyboard@\d+\.enter\(", err, re.M):
                return
            if process.poll() is not None:
                raise HarnessError(f"the program ended with status {process.returncode} before "
                                   "it had the keyboard")
            if time.monotonic() > deadline:
                raise HarnessError(f"the program did not get the keyboard within {timeout:.0f} s")
            time.sleep(0.1)

    # -- keys and pictures (x11 backend) ---------------------------------------------------

    def _need_x11(self, what):
        if self.backend != "x11":
            raise HarnessError(f"{what} needs the x11 backend: the headless one has no input "
                               "devices and no output to look at")

    def keys(self, *names):
        """Presses keys (xdotool names) into Weston's window; Weston hands them to the surface
        that has its keyboard focus."""
        self._need_x11("pressing keys")
        self._focus_output()
        self.session.tool("xdotool", "key", "--delay", "40", *names)

    def type(self, text):
        """Types `text` into the surface that has Weston's keyboard focus."""
        self._need_x11("typing")
        self._focus_output()
        self.session.tool("xdotool", "type", "--delay", "40", "--", text)

    def screenshot(self, path):
        """Saves Weston's output as it stands (PNG)."""
        self._need_x11("a screenshot")
        self.session.screenshot(self.window, path)
