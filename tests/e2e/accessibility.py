"""The accessibility bus of a private session and a screen reader's view of a program.

    with XSession(accessibility=True) as session:
        process = session.start([program], "varnodel")   # AT-SPI always on for the program
        tree = accessible_tree(session, process)
        fields = find_nodes(tree, role="text")

`start_accessibility_bus` starts at-spi-bus-launcher (at-spi2-core) on the session's own bus,
switches the accessibility status on and waits until the bus answers; the registry daemon
(at-spi2-registryd) is started by the accessibility bus on first use. `accessible_tree` reads
the tree through pyatspi in a child process with the session's environment (pyatspi binds to
the bus of the process that imports it), within a time limit.
"""

import json
import os
import shutil
import subprocess
import sys
import time

from x_session import HarnessError, run_tool

BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
TREE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_tree.py")


def _tree_interpreter():
    """A Python that has pyatspi: this one, or Debian's own where this is another (pyatspi
    comes as a Debian package, for Debian's Python)."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        if candidate and os.access(candidate, os.X_OK):
            status, _ = run_tool([candidate, "-c", "import pyatspi"], os.environ, check=False)
            if status == 0:
                return candidate
    return None


def missing_accessibility_tools():
    """What the accessibility harness needs and this machine lacks (empty when all is there)."""
    missing = []
    if not any(os.access(path, os.X_OK) for path in BUS_LAUNCHERS):
        missing.append("at-spi-bus-launcher (package at-spi2-core)")
    if shutil.which("dbus-send") is None:
        missing.append("dbus-send (package dbus)")
    if _tree_interpreter() is None:
        missing.append("pyatspi (packages python3-pyatspi gir1.2-atspi-2.0)")
    return missing


def start_accessibility_bus(session, timeout=20.0):
    """Starts the accessibility bus on `session`'s bus and turns the accessibility status on."""
    launcher = next((p for p in BUS_LAUNCHERS if os.access(p, os.X_OK)), None)
    if launcher is None:
        raise HarnessError("at-spi-bus-launcher is missing (package at-spi2-core; "
                           "scripts/bootstrap installs it)")
    server = session.start_server([launcher, "--launch-immediately"], "at-spi-bus")
    deadline = time.monotonic() + timeout
    while not session.bus_has_name("org.a11y.Bus"):
        if server.poll() is not None:
            raise HarnessError(f"at-spi-bus-launcher ended with status {server.returncode}: "
                               f"{session.log_text('at-spi-bus')}")
        if time.monotonic() > deadline:
            raise HarnessError("the accessibility bus did not appear within "
                               f"{timeout:.0f} s: {session.log_text('at-spi-bus')}")
        time.sleep(0.1)
    session.tool("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                 "string:IsEnabled", "variant:boolean:true")
    _, out = session.tool("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.a11y.Bus.GetAddress")
    if "unix:" not in out:
        raise HarnessError(f"the accessibility bus has no address: {out.strip()}")


def accessible_tree(session, process=None, name=None, press=None, timeout=20.0):
    """The accessible tree of the application of `process` (or the one named `name`) as
    nested dicts: role, name, description, states, relations [{type, targets}], text (where the
    node has text) and children. With `press`, the push button of that name does its action
    first (as a screen reader's "activate" does)."""
    interpreter = _tree_interpreter()
    if interpreter is None:
        raise HarnessError("pyatspi is missing (packages python3-pyatspi gir1.2-atspi-2.0)")
    args = [interpreter, TREE_SCRIPT, "--timeout", str(timeout)]
    if process is not None:
        args += ["--pid", str(process.pid)]
    elif name is not None:
        args += ["--name", name]
    else:
        raise HarnessError("accessible_tree needs a process or a name")
    if press is not None:
        args += ["--press", press]
    try:
        done = subprocess.run(args, env=session.env, capture_output=True, text=True,
                              timeout=timeout + 15, errors="replace")
    except subprocess.TimeoutExpired as error:
        raise HarnessError("atspi_tree.py did not finish in time") from error
    if done.returncode != 0:
        raise HarnessError(f"no accessible tree: {done.stderr.strip()[-1500:]}")
    return json.loads(done.stdout)


def walk(node):
    """Every node of a tree from `accessible_tree`, in document order."""
    yield node
    for child in node["children"]:
        yield from walk(child)


def find_nodes(tree, role=None, name=None):
    """The nodes of `tree` with the given role and/or name, in document order."""
    return [n for n in walk(tree)
            if (role is None or n["role"] == role) and (name is None or n["name"] == name)]
