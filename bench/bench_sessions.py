"""The sessions the start-up and dialog-frame benchmarks run their programs in: the two Qt
platforms of the Linux build (offscreen, and an Xvfb session of its own), and a private Wine
session for the Windows build.
"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from x_session import HarnessError, XSession, clean_environment  # noqa: E402,F401

WINE_SESSION = os.path.join(ROOT, "tests", "windows", "wine_session.sh")
WINE_RUN = os.path.join(ROOT, "tests", "windows", "wine_run.sh")
DESKTOP_SESSION = os.path.join(ROOT, "tests", "win32", "desktop_session.sh")


def have_xvfb():
    """Whether Xvfb is installed; when it is not, says so on standard error."""
    if shutil.which("Xvfb") is not None:
        return True
    print("Xvfb is not installed: the Xvfb half of the benchmark cannot run", file=sys.stderr)
    return False


@contextlib.contextmanager
def qt_platforms(work_dir):
    """The environments a Qt program is measured in, by platform name: "offscreen" (with a
    runtime folder made in `work_dir`) and "xvfb", an X session of its own without a session
    bus, closed on leaving. Raises HarnessError when the X session cannot start."""
    with XSession(bus=False) as session:
        runtime_dir = os.path.join(work_dir, "runtime")
        os.mkdir(runtime_dir, 0o700)
        yield {
            "offscreen": dict(clean_environment(), QT_QPA_PLATFORM="offscreen",
                              XDG_RUNTIME_DIR=runtime_dir, HOME=session.home),
            "xvfb": session.env,
        }


@contextlib.contextmanager
def wine_session(keeper):
    """The folder of a private Wine session made for the run (its own prefix, HOME, runtime
    folder, dead session bus and Xvfb), its desktop kept up by `keeper` (desktop_keeper.exe);
    programs run in it through WINE_RUN. The session is stopped and removed on leaving. Raises
    subprocess.SubprocessError when it cannot start."""
    with tempfile.TemporaryDirectory(prefix="varnodel-bench-wine-") as temp:
        session = os.path.join(temp, "session")
        try:
            subprocess.run([WINE_SESSION, "start", session], check=True,
                           stdout=subprocess.DEVNULL, timeout=300)
            subprocess.run([DESKTOP_SESSION, session, keeper], check=True, timeout=120)
            yield session
        finally:
            subprocess.run([WINE_SESSION, "stop", session], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60, check=False)
