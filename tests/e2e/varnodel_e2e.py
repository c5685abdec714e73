#!/usr/bin/env python3
"""End-to-end tests of the built varnodel program, as a person uses it, in a private session.

Each case has a session of its own (HOME, runtime folder and session bus, see x_session.py)
and its own display server: an Xvfb on the display number it picks itself, with no window
manager or with openbox, and with the accessibility bus where the case reads the window as a
screen reader does; or a Weston, headless or shown on an Xvfb (weston_session.py). It presses
keys with xdotool, reads field texts back through the clipboard (xclip), AT-SPI or window
properties, and saves screenshots to --out.

Usage: varnodel_e2e.py --program PATH --out DIR [--desktop-entry FILE] CASE
Cases on a bare Xvfb: window, road, escape, undo, about, window_closed, minimise_without_wm,
display_option, no_japanese_font; without a display: no_display; with the accessibility bus:
accessibility, planner, infer; under a window manager: openbox_about, xfwm4_about, openbox_shift_f10,
xfwm4_shift_f10, openbox_keyboard_move, xfwm4_keyboard_move; on Weston: wayland_start,
wayland_keys.
Exit status: 0 passed, 1 failed (a missing program is named), 77 skipped (the cases on a bare
Xvfb only, when Xvfb is not installed).
"""

import argparse
import configparser
import os
import re
import shutil
import subprocess
import sys
import time

from accessibility import accessible_tree, find_nodes, missing_accessibility_tools
from calculator_keys import CalculatorKeys
from e2e_harness import enter_road_of_one_request, expect, expect_centred_over_calculator, run_case
from weston_session import WestonSession
from x_session import HarnessError, PrivateSession, XSession

SKIP = 77
CALCULATOR_TITLE = "Varnodel"
ABOUT_TITLE = "バージョン情報 Varnodel"
PLANNER_TITLE = "当選計画 Varnodel"
INFER_TITLE = "設定判別 Varnodel"
# The example 設定判別 opens with, as varnodel-calc's arguments.
INFER_EXAMPLE = ["--setting", "設定1:1/287.4,1/431.2", "--setting", "設定2:1/278.1,1/390.1",
                 "--setting", "設定3:1/269.7,1/341.3", "--setting", "設定4:1/259.0,1/299.3",
                 "--setting", "設定5:1/248.2,1/268.6", "--setting", "設定6:1/240.9,1/240.9"]
# The window icon's images: every square size of the icon theme up to 128 (the theme's 256
# is for launchers).
ICON_SIZES = [(n, n) for n in (16, 22, 24, 32, 48, 64, 128)]
X_TOOLS = ("xauth", "xdotool", "xclip", "xprop", "xwininfo", "import", "compare")
BUS_TOOLS = ("dbus-daemon", "dbus-send")
FIELD_NAMES = ("numerator", "denominator", "repetitions", "percentage")


class Calculator(CalculatorKeys):
    """The running program and its calculator window, driven from the keyboard."""

    def __init__(self, session, program):
        self.session = session
        self.process = session.start([program], "varnodel")
        self.window = session.find_window(CALCULATOR_TITLE, process=self.process)
        self.session.focus(self.window)
        self.focus_index = 0


def desktop_entry_value(args, key):
    """The value of `key` in the [Desktop Entry] group of the built desktop entry."""
    entry = configparser.ConfigParser(interpolation=None, strict=False)
    entry.optionxform = str
    if not args.desktop_entry or not entry.read(args.desktop_entry, encoding="utf-8"):
        raise HarnessError(f"cannot read the desktop entry {args.desktop_entry!r}")
    value = entry["Desktop Entry"].get(key)
    if value is None:
        raise HarnessError(f"the desktop entry has no {key}")
    return value


def desktop_id(args):
    """The desktop entry's id: its file name without .desktop."""
    return os.path.basename(args.desktop_entry or "").removesuffix(".desktop")


def expect_fields(calculator, wanted, when):
    fields = calculator.read_fields()
    expect(fields == wanted, f"{when}: the fields read {fields}, expected {wanted}")


def expect_modal_until_escape(calculator, dialog, what, fields, focus_index):
    """The calculator takes no input while `dialog` (`what`, for the messages) is open; Escape
    closes it, and the calculator runs on with `fields` and its focus at `focus_index`."""
    session = calculator.session
    session.focus(calculator.window)
    session.type("9")
    session.focus(dialog)
    session.keys("Escape")
    expect(session.window_gone(dialog), f"Escape did not close {what}")
    calculator.expect_running()

    session.focus(calculator.window)
    calculator.focus_index = focus_index
    expect_fields(calculator, fields, f"after {what} closed with Escape")


def case_window(session, args):
    """The calculator's title, icon, fixed size and centred placement."""
    calculator = Calculator(session, args.program)
    window = calculator.window
    expect(session.title(window) == CALCULATOR_TITLE,
           f"the title is {session.title(window)!r}, expected {CALCULATOR_TITLE!r}")

    icons = session.icon_sizes(window)
    expect(sorted(icons) == sorted(ICON_SIZES),
           f"the window's _NET_WM_ICON holds the images {icons}, expected {ICON_SIZES}")

    # The window's class is what the desktop entry's StartupWMClass names.
    _, out = session.tool("xprop", "-id", str(window), "-notype", "WM_CLASS")
    classes = re.findall(r'"([^"]*)"', out)
    wanted = desktop_entry_value(args, "StartupWMClass")
    expect(len(classes) == 2 and classes[1] == wanted,
           f"WM_CLASS is {classes}, the desktop entry's StartupWMClass {wanted!r}")

    x, y, width, height = session.geometry(window)
    minimum, maximum = session.size_hints(window)
    expect(minimum is not None and minimum == maximum,
           f"WM_NORMAL_HINTS minimum {minimum} and maximum {maximum} differ: the size is not "
           "fixed")
    expect(minimum == (width, height),
           f"the window is {width} x {height}, its fixed size {minimum}")

    # There is no window manager, so the work area is the whole screen.
    screen_width, screen_height = session.screen_size()
    off_x = abs(2 * x + width - screen_width)
    off_y = abs(2 * y + height - screen_height)
    expect(off_x <= 2 and off_y <= 2,
           f"the window at {x}, {y} ({width} x {height}) is not centred on the "
           f"{screen_width} x {screen_height} screen")
    calculator.expect_running()


def case_road(session, args):
    """The road of one request, then the inverse question from the percentage just written."""
    calculator = Calculator(session, args.program)
    enter_road_of_one_request(calculator)

    calculator.clear("repetitions")
    calculator.session.keys("Return")
    expect_fields(calculator, {"numerator": "1", "denominator": "319", "repetitions": "319.00",
                               "percentage": "63.27"}, "after the inverse question")
    # The picture shows the fields with the focus back on "enter", as at the start; the pause
    # lets the program repaint after the Tab.
    calculator.focus_field("enter")
    time.sleep(0.5)
    session.screenshot(calculator.window, os.path.join(args.out, "calculator.png"))
    calculator.expect_running()


def case_undo(session, args):
    """With both result fields typed, Enter replaces the typed percentage; Ctrl+Z in that
    field brings the typed text back."""
    calculator = Calculator(session, args.program)
    for text in ("1", "319", "319", "12"):
        calculator.tab()
        session.type(text)
    session.keys("Return")
    expect(calculator.read("percentage") == "63.27", "Enter did not rewrite the percentage")
    session.keys("ctrl+z")
    percentage = calculator.read("percentage")
    expect(percentage == "12", f"after Ctrl+Z the percentage reads {percentage!r}, expected 12")


def case_escape(session, args):
    """Escape, with the focus in a field holding text, ends the program with status 0."""
    calculator = Calculator(session, args.program)
    calculator.tab()
    session.type("1")
    session.keys("Escape")
    status = calculator.wait_exit()
    out, err = session.output(calculator.process)
    expect(status == 0, f"varnodel ended with status {status}, expected 0 (stderr: {err!r})")
    expect(session.window_gone(calculator.window), "the calculator window is still mapped")
    expect(out == "" and err == "", f"varnodel wrote stdout {out!r} and stderr {err!r}")


def case_display_option(session, args):
    """The command line reaches Qt: with no DISPLAY in its environment, the program opens its
    window on the display that Qt's -display option names, and Escape ends it with status 0."""
    env = session.program_env()
    env.pop("DISPLAY")
    process = session.start([args.program, "-display", session.display], "varnodel", env=env)
    window = session.find_window(CALCULATOR_TITLE, process=process)
    session.focus(window)
    session.keys("Escape")
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired as error:
        raise HarnessError("varnodel still runs 10 s after Escape") from error
    out, err = session.output(process)
    expect(status == 0 and out == "" and err == "",
           f"varnodel ended with status {status}, stdout {out!r}, stderr {err!r}")


def free_display_number():
    """A display number with neither a socket nor a lock file, so nothing answers on it."""
    for number in range(4000, 5000):
        if not (os.path.exists(f"/tmp/.X11-unix/X{number}") or
                os.path.exists(f"/tmp/.X{number}-lock")):
            return number
    raise HarnessError("no free display number between 4000 and 4999")


def case_no_display(session, args):
    """Without a display the program says so in one line on stderr and exits 1."""
    cases = [
        ("no display variable set", {}),
        ("a display with no server", {"DISPLAY": f":{free_display_number()}"}),
    ]
    failures = []
    for name, extra in cases:
        env = dict(session.env, **extra)
        try:
            done = subprocess.run([args.program], env=env, stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True, timeout=20, errors="replace",
                                  cwd=args.out)
        except subprocess.TimeoutExpired:
            failures.append(f"{name}: still running after 20 s")
            continue
        lines = done.stderr.splitlines()
        if done.returncode != 1:
            failures.append(f"{name}: status {done.returncode}, expected 1 (a negative status "
                            f"is a signal); stderr {done.stderr!r}")
        elif len(lines) != 1 or "display" not in lines[0].lower():
            failures.append(f"{name}: stderr {done.stderr!r}, expected one line about the "
                            "display")
        elif done.stdout:
            failures.append(f"{name}: stdout {done.stdout!r}, expected nothing")
        else:
            print(f"{name}: exit 1, stderr: {lines[0]}")
    expect(not failures, "; ".join(failures))


def visible_windows(session, process):
    status, out = session.tool("xdotool", "search", "--onlyvisible", "--pid",
                               str(process.pid), check=False)
    return set(out.split()) if status == 0 else set()


def x_window_count(session):
    """The number of X windows on the screen, at every depth (xwininfo -tree)."""
    _, out = session.tool("xwininfo", "-root", "-tree")
    return len(re.findall(r"^\s+0x[0-9a-f]+ ", out, re.M))


def case_no_japanese_font(session, args):
    """Without a font that covers Japanese (a fontconfig configuration of the test's own that
    knows only DejaVu), the program says so once on stderr, naming the packages to install,
    and runs on; Escape ends it with status 0."""
    dejavu = "/usr/share/fonts/truetype/dejavu"
    if not os.path.isdir(dejavu):
        raise HarnessError(f"{dejavu} is missing (package fonts-dejavu-core)")
    config = os.path.join(session.folder, "fonts.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                f"<fontconfig><dir>{dejavu}</dir>"
                f"<cachedir>{os.path.join(session.folder, 'fontconfig')}</cachedir></fontconfig>\n")
    process = session.start([args.program], "varnodel",
                            env=session.program_env(FONTCONFIG_FILE=config))
    window = session.find_window(CALCULATOR_TITLE, process=process)
    session.screenshot(window, os.path.join(args.out, "no_japanese_font.png"))
    session.focus(window)
    session.keys("Escape")
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired as error:
        raise HarnessError("varnodel still runs 10 s after Escape") from error
    _, err = session.output(process)
    lines = err.splitlines()
    expect(status == 0, f"varnodel ended with status {status}")
    expect(len(lines) == 1 and "fonts-ipafont-mincho" in lines[0] and
           "fonts-ipafont-gothic" in lines[0] and lines[0].startswith("varnodel: "),
           f"stderr {err!r}, expected one line naming the font packages")
    print(f"stderr: {lines[0]}")


def open_about_box(calculator):
    """Alt+Space, then A once the system menu is up: the About box's window id."""
    return open_system_menu_entry(calculator, "a", ABOUT_TITLE)


def open_system_menu_entry(calculator, key, title):
    """Alt+Space, then `key` once the system menu is up: the id of the window `title` it
    opens."""
    session = calculator.session
    before = visible_windows(session, calculator.process)
    session.keys("alt+space")
    deadline = time.monotonic() + 10
    # An A typed before the menu holds the keyboard would land in the focused field.
    while not visible_windows(session, calculator.process) - before:
        calculator.expect_running()
        if time.monotonic() > deadline:
            raise HarnessError("Alt+Space opened no system menu within 10 s")
        time.sleep(0.1)
    time.sleep(0.3)
    session.keys(key)
    return session.find_window(title, process=calculator.process)


def case_about(session, args):
    """The system menu's About entry opens the About box over the calculator; Escape and
    Enter close it, and the calculator keeps running with its fields as they were."""
    calculator = Calculator(session, args.program)
    enter_road_of_one_request(calculator)
    fields = {"numerator": "1", "denominator": "319", "repetitions": "319",
              "percentage": "63.27"}
    focus_before = calculator.focus_index
    windows_before = x_window_count(session)

    about = open_about_box(calculator)
    session.focus(about)
    session.screenshot(about, os.path.join(args.out, "about.png"))
    expect_centred_over_calculator(calculator, about, "the About box")
    expect_modal_until_escape(calculator, about, "the About box", fields, focus_before)
    # The calculator's controls are drawn by its window: none became an X window of its own.
    windows_after = x_window_count(session)
    expect(windows_after == windows_before, f"{windows_before} X windows before the About box, "
           f"{windows_after} after it")

    about = open_about_box(calculator)
    session.focus(about)
    session.keys("Return")
    expect(session.window_gone(about), "Enter did not close the About box")
    calculator.expect_running()
    session.focus(calculator.window)
    expect_fields(calculator, fields, "after the About box closed with Enter")


def reader_dialog(session, process, press=None):
    """The calculator's window as the screen reader sees it."""
    tree = accessible_tree(session, process, press=press)
    dialogs = find_nodes(tree, role="dialog", name=CALCULATOR_TITLE)
    expect(len(dialogs) == 1, f"the reader sees {len(dialogs)} dialogs named "
           f"{CALCULATOR_TITLE!r}; roles and names: "
           f"{[(n['role'], n['name']) for n in find_nodes(tree)][:20]}")
    return dialogs[0]


def reader_fields(session, process, press=None):
    """The calculator's four edit fields as the screen reader sees them, in template order
    (numerator, denominator, repetitions, percentage), and its push buttons."""
    dialog = reader_dialog(session, process, press=press)
    return find_nodes(dialog, role="text"), find_nodes(dialog, role="push button")


def wait_reader_texts(session, process, wanted, press=None, timeout=10.0):
    """Polls the reader's view until the fields' texts are `wanted` (a dict by field name);
    `press` does a button's action on the first look."""
    deadline = time.monotonic() + timeout
    while True:
        fields, _ = reader_fields(session, process, press=press)
        press = None
        texts = dict(zip(FIELD_NAMES, (f.get("text") for f in fields)))
        if texts == wanted:
            return
        if time.monotonic() > deadline:
            raise HarnessError(f"the reader sees the fields {texts}, expected {wanted}")
        time.sleep(0.2)


def case_accessibility(session, args):
    """Through AT-SPI the window "Varnodel" shows four text fields and the push button
    "enter"; the button's action, and the Enter key, change the text the reader sees."""
    calculator = Calculator(session, args.program)
    fields, buttons = reader_fields(session, calculator.process)
    expect(len(fields) == 4, f"the reader sees {len(fields)} text fields, expected 4")
    expect([b["name"] for b in buttons] == ["enter"],
           f"the reader sees the push buttons {[b['name'] for b in buttons]}, expected enter")
    expect(all("editable" in f["states"] for f in fields), "a field is not editable")
    # Each field is named, described where a sign follows it, and labelled by its label;
    # the caption over the probability fields reads as its half over each.
    wanted = [("分子", "1回の確率の分子", ["分子"]), ("分母", "1回の確率の分母", ["分母"]),
              ("繰返し回数", "", ["繰返し回数"]), ("当選確率", "％", ["当選確率"])]
    seen = [(f["name"], f["description"],
             [t for r in f["relations"] if r["type"] == "labelled-by" for t in r["targets"]])
            for f in fields]
    expect(seen == wanted, f"the reader sees the fields as {seen}, expected {wanted}")
    for label in find_nodes(reader_dialog(session, calculator.process), role="label"):
        targets = [t for r in label["relations"] if r["type"] == "label-for"
                   for t in r["targets"]]
        # A label the reader alone hears is not on the screen.
        if label["name"] in ("分子", "分母"):
            expect("showing" not in label["states"] and targets == [label["name"]],
                   f"the reader's label {label['name']!r}: {label['states']}, {targets}")

    calculator.tab()
    session.type("1")
    calculator.tab()
    session.type("319")
    calculator.tab()
    session.type("319")
    wait_reader_texts(session, calculator.process,
                      {"numerator": "1", "denominator": "319", "repetitions": "319",
                       "percentage": ""})
    # The reader's "activate" on the button.
    wait_reader_texts(session, calculator.process,
                      {"numerator": "1", "denominator": "319", "repetitions": "319",
                       "percentage": "63.27"}, press="enter")
    calculator.clear("repetitions")
    session.keys("Return")
    wait_reader_texts(session, calculator.process,
                      {"numerator": "1", "denominator": "319", "repetitions": "319.00",
                       "percentage": "63.27"})
    session.screenshot(calculator.window, os.path.join(args.out, "accessibility.png"))
    calculator.expect_running()


def reader_dialog_texts(session, process, title):
    """The dialog titled `title` and its computed texts as the screen reader sees them, by their
    descriptions."""
    tree = accessible_tree(session, process)
    dialogs = find_nodes(tree, role="dialog", name=title)
    expect(len(dialogs) == 1, f"the reader sees {len(dialogs)} dialogs named {title!r}")
    return dialogs[0], {n["description"]: n["name"] for n in find_nodes(dialogs[0], role="label")
                        if n["description"]}


def case_planner(session, args):
    """The system menu's planner entry opens the planner over the calculator for its chance
    and draws; "at least 2 wins" and Enter give varnodel-calc's text for the same request;
    every field and the curve are named for the reader; Escape closes it and the calculator's
    fields are as they were."""
    calculator = Calculator(session, args.program)
    fields = {"numerator": "1", "denominator": "319", "repetitions": "1000",
              "percentage": "95.67"}
    for name in FIELD_NAMES[:3]:
        calculator.focus_field(name)
        session.type(fields[name])
    session.keys("Return")
    focus_before = calculator.focus_index

    planner = open_system_menu_entry(calculator, "p", PLANNER_TITLE)
    session.focus(planner)
    # The focus starts in "at least k".
    session.type("2")
    session.keys("Return")
    # 100 (1 - q^1000 - 1000 p q^999) for p = 1/319 is 82.0557...; varnodel-calc answers the
    # same request with the same text.
    wanted = "82.06"
    calc = subprocess.run([args.calc, "1", "319", "--wins", "2", "--draws", "1000"],
                          capture_output=True, text=True, timeout=30)
    expect(calc.returncode == 0 and calc.stdout.strip() == wanted,
           f"varnodel-calc 1 319 --wins 2 --draws 1000: status {calc.returncode}, "
           f"{calc.stdout!r}, expected {wanted}")
    deadline = time.monotonic() + 10
    while True:
        dialog, texts = reader_dialog_texts(session, calculator.process, PLANNER_TITLE)
        if texts.get("少なくとも k 回当たる確率（％）") == wanted:
            break
        if time.monotonic() > deadline:
            raise HarnessError(f"the planner shows {texts}, expected the chance {wanted}")
        time.sleep(0.2)
    expect(texts.get("1回の確率") == "1／319", f"the planner's chance line: {texts}")
    named = {n["name"] for n in find_nodes(dialog, role="text")}
    expect({"当選回数", "繰返し回数", "天井", "1回の費用"} <= named,
           f"the reader's fields of the planner: {named}")
    expect(find_nodes(dialog, name="当選確率の曲線"), "the reader sees no curve")
    session.screenshot(planner, os.path.join(args.out, "planner.png"))
    expect_centred_over_calculator(calculator, planner, "the planner")
    expect_modal_until_escape(calculator, planner, "the planner", fields, focus_before)


def infer_answer(args, hits):
    """varnodel-calc's posteriors and most likely setting for the example with `hits`."""
    done = subprocess.run([args.calc, "--infer", "--draws", "3000", "--hits", hits,
                           *INFER_EXAMPLE], capture_output=True, text=True, timeout=30)
    expect(done.returncode == 0, f"varnodel-calc --infer: status {done.returncode}, "
                                 f"{done.stderr!r}")
    return dict(line.split("\t") for line in done.stdout.splitlines())


def wait_infer_texts(session, process, wanted, timeout=10.0):
    """The reader's texts of 設定判別 once they hold `wanted` (description: name)."""
    deadline = time.monotonic() + timeout
    while True:
        dialog, texts = reader_dialog_texts(session, process, INFER_TITLE)
        if all(texts.get(key) == value for key, value in wanted.items()):
            return dialog, texts
        if time.monotonic() > deadline:
            raise HarnessError(f"設定判別 shows {texts}, expected {wanted}")
        time.sleep(0.2)


def case_infer(session, args):
    """The system menu's 設定判別 entry opens it over the calculator with its example, whose
    posteriors and most likely setting are varnodel-calc's for the same request; new hits and
    Enter give varnodel-calc's answer for them; every field is named for the reader; Escape
    closes it, the calculator's fields are as they were, and what was typed is there again the
    next time it opens."""
    calculator = Calculator(session, args.program)
    enter_road_of_one_request(calculator)
    fields = {"numerator": "1", "denominator": "319", "repetitions": "319",
              "percentage": "63.27"}
    focus_before = calculator.focus_index

    infer = open_system_menu_entry(calculator, "i", INFER_TITLE)
    session.focus(infer)
    answer = infer_answer(args, "12,9")
    wanted = {f"{row}行目の設定の事後確率（％）": answer[f"設定{row}"] for row in range(1, 7)}
    wanted["最も可能性が高い設定"] = answer["most-likely"]
    wanted["種類1の確率の95％信頼区間の下限"] = "1/483.44"
    dialog, texts = wait_infer_texts(session, calculator.process, wanted)
    named = {n["name"] for n in find_nodes(dialog, role="text")}
    expect({"種類1の名前", "1行目の設定の名前", "6行目の種類2の確率", "繰返し回数",
            "種類1の当選回数"} <= named, f"the reader's fields of 設定判別: {named}")
    session.screenshot(infer, os.path.join(args.out, "infer.png"))
    expect_centred_over_calculator(calculator, infer, "設定判別")

    # From the first field (the first kind's name), past the names and odds and the draws, to
    # the hits of BIG: 20 of them.
    session.keys(*["Tab"] * 28, "ctrl+a")
    session.type("20")
    session.keys("Return")
    answer = infer_answer(args, "20,9")
    wanted = {f"{row}行目の設定の事後確率（％）": answer[f"設定{row}"] for row in range(1, 7)}
    wanted["最も可能性が高い設定"] = answer["most-likely"]
    wanted["種類1の実測の確率"] = "1/150.00"
    wait_infer_texts(session, calculator.process, wanted)
    session.screenshot(infer, os.path.join(args.out, "infer_20_big.png"))
    expect_modal_until_escape(calculator, infer, "設定判別", fields, focus_before)

    infer = open_system_menu_entry(calculator, "i", INFER_TITLE)
    session.focus(infer)
    wait_infer_texts(session, calculator.process, {"種類1の実測の確率": "1/150.00"})
    session.keys("Escape")
    expect(session.window_gone(infer), "Escape did not close 設定判別 the second time")
    calculator.expect_running()


def wait_new_window(session, process, before, what, timeout=10.0):
    """The one window of `process` mapped since `before` was taken."""
    deadline = time.monotonic() + timeout
    while True:
        new = visible_windows(session, process) - before
        if len(new) == 1:
            return int(new.pop())
        if time.monotonic() > deadline:
            raise HarnessError(f"{what} did not open within {timeout:.0f} s "
                               f"(new windows: {sorted(new)})")
        time.sleep(0.1)


def active_window(session):
    status, out = session.tool("xdotool", "getactivewindow", check=False)
    return int(out.split()[0]) if status == 0 and out.split() else None


def case_window_manager_about(session, args):
    """Under a real window manager (openbox, xfwm4), a right click on the calculator's
    background opens its window menu; a click on the last entry opens the About box, which the
    window manager focuses; Escape closes it and the calculator keeps its fields."""
    calculator = Calculator(session, args.program)
    enter_road_of_one_request(calculator)
    fields = {"numerator": "1", "denominator": "319", "repetitions": "319",
              "percentage": "63.27"}
    focus_before = calculator.focus_index
    window = calculator.window
    _, _, _, height = session.geometry(window)

    before = visible_windows(session, calculator.process)
    # The bottom left corner holds no control.
    session.click(window, 12, height - 12, button=3)
    menu = wait_new_window(session, calculator.process, before, "the window menu")
    time.sleep(0.3)
    session.screenshot_screen(os.path.join(args.out, f"{session.window_manager}_menu.png"))
    _, _, menu_width, menu_height = session.geometry(menu)
    session.click(menu, menu_width // 2, menu_height - 12)
    about = session.find_window(ABOUT_TITLE, process=calculator.process)

    deadline = time.monotonic() + 10
    while active_window(session) != about:
        if time.monotonic() > deadline:
            raise HarnessError(f"{session.window_manager} did not focus the About box (active "
                               f"window {active_window(session)}, About box {about})")
        time.sleep(0.1)
    time.sleep(0.3)
    session.screenshot_screen(os.path.join(args.out, f"{session.window_manager}_about.png"))
    session.keys("Escape")
    expect(session.window_gone(about), "Escape did not close the About box")
    calculator.expect_running()
    session.focus(window)
    calculator.focus_index = focus_before
    expect_fields(calculator, fields, "after the About box closed")


def wait_active(session, window, what, timeout=10.0):
    deadline = time.monotonic() + timeout
    while active_window(session) != window:
        if time.monotonic() > deadline:
            raise HarnessError(f"{session.window_manager} did not focus {what} (active window "
                               f"{active_window(session)}, {what} {window})")
        time.sleep(0.1)


def case_keyboard_menu_about(session, args):
    """Under a real window manager, which keeps Alt+Space for its own menu, Shift+F10 opens
    the calculator's window menu from the keyboard (the focus on "enter", where it starts), and
    its access key A opens the About box; Escape returns to the calculator."""
    calculator = Calculator(session, args.program)
    wait_active(session, calculator.window, "the calculator")
    before = visible_windows(session, calculator.process)
    session.keys("shift+F10")
    wait_new_window(session, calculator.process, before, "the window menu after Shift+F10")
    time.sleep(0.3)
    session.screenshot_screen(os.path.join(args.out, f"{session.window_manager}_shift_f10.png"))
    session.keys("a")
    about = session.find_window(ABOUT_TITLE, process=calculator.process)
    wait_active(session, about, "the About box")
    session.keys("Escape")
    expect(session.window_gone(about), "Escape did not close the About box")
    calculator.expect_running()
    wait_active(session, calculator.window, "the calculator after the About box")
    calculator.tab()
    session.type("7")
    expect(calculator.read("numerator") == "7", "the calculator takes no keys after the About box")


def open_about_by_keyboard(calculator):
    """Shift+F10, then A once the window menu is up: the About box's window id."""
    session = calculator.session
    before = visible_windows(session, calculator.process)
    session.keys("shift+F10")
    wait_new_window(session, calculator.process, before, "the window menu after Shift+F10")
    time.sleep(0.3)
    session.keys("a")
    return session.find_window(ABOUT_TITLE, process=calculator.process)


def expect_clean_exit(calculator, what):
    status = calculator.wait_exit()
    out, err = calculator.session.output(calculator.process)
    expect(status == 0, f"{what}: varnodel ended with status {status}, expected 0 "
           f"(stderr: {err!r})")
    expect(out == "" and err == "", f"{what}: varnodel wrote stdout {out!r} and stderr {err!r}")


def case_window_closed_from_outside(session, args):
    """A window destroyed from outside (xdotool windowclose) ends its dialog as a cancel
    would: without its About box the calculator takes keys again, and without the calculator
    the program ends with status 0, also while the About box is open."""
    calculator = Calculator(session, args.program)
    about = open_about_by_keyboard(calculator)
    session.tool("xdotool", "windowclose", str(about))
    expect(session.window_gone(about), "the About box is still mapped")
    calculator.expect_running()
    session.focus(calculator.window)
    calculator.tab()
    session.type("5")
    expect(calculator.read("numerator") == "5",
           "the calculator takes no keys after its About box was destroyed")
    session.tool("xdotool", "windowclose", str(calculator.window))
    expect_clean_exit(calculator, "the calculator destroyed")

    calculator = Calculator(session, args.program)
    about = open_about_by_keyboard(calculator)
    session.tool("xdotool", "windowclose", str(calculator.window))
    expect_clean_exit(calculator, "the calculator destroyed under its About box")
    expect(session.window_gone(about), "the About box outlived the calculator")


def case_keyboard_move(session, args):
    """移動(M) chosen from the keyboard starts the window manager's keyboard move: the arrows
    move the window, Return ends the move, and the keys reach the calculator again."""
    calculator = Calculator(session, args.program)
    window = calculator.window
    wait_active(session, window, "the calculator")
    x, y, _, _ = session.geometry(window)
    before = visible_windows(session, calculator.process)
    session.keys("shift+F10")
    wait_new_window(session, calculator.process, before, "the window menu after Shift+F10")
    time.sleep(0.3)
    session.keys("m")
    time.sleep(0.5)
    session.keys("Right", "Right", "Right", "Down", "Down")
    time.sleep(0.3)
    session.keys("Return")
    time.sleep(0.5)
    moved_x, moved_y, _, _ = session.geometry(window)
    expect(moved_x > x and moved_y > y,
           f"the arrows did not move the window: at {x}, {y} before, {moved_x}, {moved_y} after")
    calculator.tab()
    session.type("7")
    expect(calculator.read("numerator") == "7", "the keys do not reach the calculator after the "
           "move")


def compare_pictures(session, first, second):
    """The number of pixels in which two PNG files differ (ImageMagick's compare)."""
    try:
        done = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                              env=session.env, capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired as error:
        raise HarnessError("compare did not finish within 30 s") from error
    # 0: the same, 1: different; the count of differing pixels is written to stderr.
    if done.returncode not in (0, 1) or not done.stderr.split():
        raise HarnessError(f"compare failed: {done.stderr.strip()}")
    return int(float(done.stderr.split()[0]))


def case_minimise_without_window_manager(session, args):
    """Without a window manager nothing minimises a window: after 最小化(N) the calculator
    looks as before and its window menu offers the same entries as before."""
    calculator = Calculator(session, args.program)
    pictures = {}

    def menu_picture(name):
        before = visible_windows(session, calculator.process)
        session.keys("shift+F10")
        menu = wait_new_window(session, calculator.process, before, "the window menu")
        time.sleep(0.3)
        pictures[name] = os.path.join(args.out, f"no_wm_menu_{name}.png")
        session.screenshot(menu, pictures[name])
        return menu

    calculator_before = os.path.join(args.out, "no_wm_calculator_before.png")
    session.screenshot(calculator.window, calculator_before)
    menu_picture("before")
    session.keys("n")
    time.sleep(0.5)
    calculator.expect_running()
    expect(not session.window_gone(calculator.window, timeout=0.5),
           "the calculator left the screen without a window manager")
    menu = menu_picture("after")
    session.keys("Escape")
    expect(session.window_gone(menu), "Escape did not close the window menu")
    time.sleep(0.3)
    calculator_after = os.path.join(args.out, "no_wm_calculator_after.png")
    session.screenshot(calculator.window, calculator_after)
    expect(compare_pictures(session, pictures["before"], pictures["after"]) == 0,
           "the window menu changed after 最小化(N), which did nothing")
    expect(compare_pictures(session, calculator_before, calculator_after) == 0,
           "the calculator looks different after 最小化(N), which did nothing")


def case_wayland_start(weston, args):
    """On a headless Weston the program starts on Qt's Wayland platform, shows its toplevel
    "Varnodel" and gives it an app id."""
    process = weston.start([args.program], "varnodel")
    weston.wait_for_toplevel(process, CALCULATOR_TITLE)
    app_ids = weston.app_ids(process)
    expect(app_ids and all(app_ids), f"the toplevel has no app id (requests: {app_ids})")
    print(f"app id: {app_ids[-1]}")
    # The desktop ties the window to its entry (name, icon, launcher) by this id.
    expect(app_ids[-1] == desktop_id(args),
           f"the app id is {app_ids[-1]!r}, the desktop entry's id {desktop_id(args)!r}")
    expect(process.poll() is None, f"varnodel ended with status {process.returncode}")


def case_wayland_keys(weston, args):
    """On Weston (shown on an Xvfb, which carries the keys), the program starts on the
    Wayland platform that its command line names (-platform wayland) with the desktop entry's
    app id, Enter computes the percentage (read through AT-SPI) and Escape ends it
    with status 0."""
    session = weston.session
    # The platform comes from the command line, which Qt reads: nothing in the environment
    # would lead Qt to Wayland.
    env = weston.program_env()
    for name in ("QT_QPA_PLATFORM", "XDG_SESSION_TYPE"):
        env.pop(name)
    process = session.start([args.program, "-platform", "wayland"], "varnodel", env=env)
    weston.wait_for_toplevel(process, CALCULATOR_TITLE)
    weston.wait_for_keyboard(process)
    app_id = weston.app_ids(process)[-1]
    print(f"app id: {app_id}")
    expect(app_id == desktop_id(args),
           f"the app id is {app_id!r}, the desktop entry's id {desktop_id(args)!r}")
    weston.keys("Tab")
    weston.type("1")
    weston.keys("Tab")
    weston.type("319")
    weston.keys("Tab")
    weston.type("319")
    weston.keys("Return")
    wait_reader_texts(session, process, {"numerator": "1", "denominator": "319",
                                         "repetitions": "319", "percentage": "63.27"})
    time.sleep(0.3)
    weston.screenshot(os.path.join(args.out, "wayland.png"))
    weston.keys("Escape")
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired as error:
        raise HarnessError("varnodel still runs 10 s after Escape") from error
    expect(status == 0, f"varnodel ended with status {status}, expected 0")


def tools_missing(names):
    return [name for name in names if shutil.which(name) is None]


def need(missing):
    if missing:
        raise HarnessError("missing programs: " + ", ".join(missing) +
                           " (scripts/bootstrap installs them)")


def run_in_x(case, **session_options):
    def run(args):
        if shutil.which("Xvfb") is None and not session_options:
            print("SKIP: Xvfb is not installed, so no X server can be started here",
                  file=sys.stderr)
            return SKIP
        need(tools_missing(("Xvfb",) + X_TOOLS + BUS_TOOLS +
                           tuple(filter(None, [session_options.get("window_manager")]))))
        if session_options.get("accessibility"):
            need(missing_accessibility_tools())
        with XSession(**session_options) as session:
            case(session, args)
        return 0
    return run


def run_on_weston(case, backend):
    def run(args):
        tools = ("weston",) + BUS_TOOLS
        if backend == "x11":
            tools += ("Xvfb", "xauth", "xdotool", "import")
        need(tools_missing(tools))
        if backend == "x11":
            need(missing_accessibility_tools())
            with XSession(accessibility=True) as x, WestonSession(x, backend="x11") as weston:
                case(weston, args)
        else:
            with PrivateSession() as session, WestonSession(session) as weston:
                case(weston, args)
        return 0
    return run


def run_without_display(case):
    def run(args):
        with PrivateSession(bus=False) as session:
            case(session, args)
        return 0
    return run


CASES = {
    "window": run_in_x(case_window),
    "road": run_in_x(case_road),
    "escape": run_in_x(case_escape),
    "undo": run_in_x(case_undo),
    "no_display": run_without_display(case_no_display),
    "about": run_in_x(case_about),
    "accessibility": run_in_x(case_accessibility, accessibility=True),
    "planner": run_in_x(case_planner, accessibility=True),
    "infer": run_in_x(case_infer, accessibility=True),
    "openbox_about": run_in_x(case_window_manager_about, window_manager="openbox"),
    "xfwm4_about": run_in_x(case_window_manager_about, window_manager="xfwm4"),
    "openbox_shift_f10": run_in_x(case_keyboard_menu_about, window_manager="openbox"),
    "window_closed": run_in_x(case_window_closed_from_outside),
    "display_option": run_in_x(case_display_option),
    "no_japanese_font": run_in_x(case_no_japanese_font),
    "openbox_keyboard_move": run_in_x(case_keyboard_move, window_manager="openbox"),
    "xfwm4_keyboard_move": run_in_x(case_keyboard_move, window_manager="xfwm4"),
    "minimise_without_wm": run_in_x(case_minimise_without_window_manager),
    "xfwm4_shift_f10": run_in_x(case_keyboard_menu_about, window_manager="xfwm4"),
    "wayland_start": run_on_weston(case_wayland_start, "headless"),
    "wayland_keys": run_on_weston(case_wayland_keys, "x11"),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built varnodel")
    parser.add_argument("--out", required=True, help="folder for screenshots")
    parser.add_argument("--desktop-entry", help="the built desktop entry (.desktop file)")
    parser.add_argument("--calc", help="the built varnodel-calc, for the planner's case")
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    os.makedirs(args.out, exist_ok=True)

    if not os.access(args.program, os.X_OK):
        print(f"FAIL: {args.program} is not an executable program", file=sys.stderr)
        return 1
    return run_case(args.case, lambda: CASES[args.case](args))


if __name__ == "__main__":
    sys.exit(main())
