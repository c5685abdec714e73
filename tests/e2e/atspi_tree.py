#!/usr/bin/env python3
"""Prints, as JSON on stdout, the accessible tree of one running application as a screen
reader sees it through AT-SPI (pyatspi), and optionally does a push button's action first.

Run in the session whose bus carries the accessibility bus (accessibility.py runs it with the
session's environment). Every node: role, name, description, states, relations (type and the
names of the targets), text (for nodes with the Text interface) and children.

Usage: atspi_tree.py (--pid PID | --name NAME) [--press BUTTON] [--timeout SECONDS]
Exit status: 0 with the tree printed, 1 when the application or the button is not found in
time (the reason on stderr).
"""

import argparse
import json
import sys
import time

import pyatspi

MAX_DEPTH = 30


def nick(value):
    """An AT-SPI enumeration value as its short name ("labelled-by", "focused", ...)."""
    return getattr(value, "value_nick", None) or str(value)


def describe(accessible, depth=0):
    node = {
        "role": accessible.getRoleName(),
        "name": accessible.name or "",
        "description": accessible.description or "",
        "states": sorted(nick(s) for s in accessible.getState().getStates()),
        "relations": [],
        "children": [],
    }
    for relation in accessible.getRelationSet():
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        node["relations"].append({
            "type": nick(relation.getRelationType()),
            "targets": [(t.name or "") if t is not None else None for t in targets],
        })
    try:
        text = accessible.queryText()
    except NotImplementedError:
        text = None
    if text is not None:
        node["text"] = text.getText(0, -1)
    if depth < MAX_DEPTH:
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is not None:
                node["children"].append(describe(child, depth + 1))
    return node


def find_application(pid, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        try:
            if pid is not None and app.get_process_id() == pid:
                return app
        except Exception:  # pylint: disable=broad-except
            continue
        if name is not None and app.name == name:
            return app
    return None


def find_button(accessible, name, depth=0):
    if accessible.getRoleName() == "push button" and accessible.name == name:
        return accessible
    if depth >= MAX_DEPTH:
        return None
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        found = find_button(child, name, depth + 1) if child is not None else None
        if found is not None:
            return found
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    which = parser.add_mutually_exclusive_group(required=True)
    which.add_argument("--pid", type=int)
    which.add_argument("--name")
    parser.add_argument("--press", help="the name of a push button whose action to do first")
    parser.add_argument("--timeout", type=float, default=15.0)
    args = parser.parse_args()

    deadline = time.monotonic() + args.timeout
    app = None
    # The application registers when its first window shows; its frame comes a little later.
    while app is None or app.childCount == 0:
        app = find_application(args.pid, args.name)
        if app is not None and app.childCount > 0:
            break
        if time.monotonic() > deadline:
            print("the application is not in the accessibility registry within "
                  f"{args.timeout:.0f} s", file=sys.stderr)
            return 1
        time.sleep(0.2)

    if args.press:
        button = find_button(app, args.press)
        if button is None:
            print(f"no push button named {args.press!r}", file=sys.stderr)
            return 1
        action = button.queryAction()
        if action.nActions == 0 or not action.doAction(0):
            print(f"the push button {args.press!r} did not do its action", file=sys.stderr)
            return 1
    json.dump(describe(app), sys.stdout, ensure_ascii=False, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
