#!/usr/bin/env python3
"""End-to-end tests of the built varnodel.exe under Wine, as a person uses it.

The program runs in the private Wine session of the test run (tests/windows/wine_session.sh,
readied for windows by desktop_session.sh): its own prefix, HOME, runtime folder, a dead
session bus and its own Xvfb, no window manager (Wine draws the frames as Windows does). Keys
go in through xdotool, field texts come back through the clipboard, which Wine shares with X
(xclip), and screenshots of the calculator, its system menu and the About box land in --out.

Usage: varnodel_wine_e2e.py --session DIR --program PATH --out DIR [--locale LOCALE] CASE
(--locale: the program's locale under Wine, C.UTF-8 by default)
Cases: window, road, unreachable, escape, about, planner, infer.
Exit status: 0 passed, 1 failed.
"""

import argparse
import os
import sys
import time

# The shared X harness is imported from the source tree, which stays as it is.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from calculator_keys import CalculatorKeys  # noqa: E402
from e2e_harness import (  # noqa: E402
    enter_road_of_one_request, expect, expect_centred_over_calculator, run_case)
from x_session import HarnessError, XSession, clean_environment  # noqa: E402

CALCULATOR_TITLE = "Varnodel"
NOTICE_TITLE = "varnodel"  # the program's file name
ABOUT_TITLE = "バージョン情報 Varnodel"
PLANNER_TITLE = "当選計画 Varnodel"
INFER_TITLE = "設定判別 Varnodel"
COMPANY_KEY = "アプリケーション ウィザードで生成されたローカル アプリケーション"
WINE_RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows",
                        "wine_run.sh")


class WineSession(XSession):
    """The X tools of XSession on the display of an existing Wine session."""

    def __init__(self, session_dir, locale=None):
        super().__init__()
        self.session_dir = session_dir
        self.locale = locale

    def open(self, timeout=20.0):
        try:
            with open(os.path.join(self.session_dir, "display"), encoding="ascii") as f:
                number = f.readline().strip()
        except OSError as error:
            raise HarnessError(f"no Wine session in {self.session_dir}: {error}") from error
        self.display = ":" + number
        self.env = dict(clean_environment(), DISPLAY=self.display)
        if self.locale:
            self.env["WINE_RUN_LC_ALL"] = self.locale
        return self

    def start_program(self, program):
        return self.start([WINE_RUN, self.session_dir, program], "varnodel")

    def screenshot_area(self, left, top, right, bottom, path):
        """Saves the part of the screen from (left, top) to (right, bottom) (PNG)."""
        geometry = f"{right - left}x{bottom - top}+{left}+{top}"
        self.tool("import", "-window", "root", "-crop", geometry, "+repage", path,
                  timeout=30.0)


class Calculator(CalculatorKeys):
    """The running varnodel.exe and its calculator window, driven from the keyboard."""

    program_name = "varnodel.exe"

    def __init__(self, session, program):
        self.session = session
        self.process = session.start_program(program)
        self.window = session.find_window(CALCULATOR_TITLE, timeout=30.0, process=self.process)
        self.session.focus(self.window)
        self.focus_index = 0


def case_window(session, args):
    """The calculator's title, its place in the middle of the screen and its fixed size."""
    calculator = Calculator(session, args.program)
    window = calculator.window
    expect(session.title(window) == CALCULATOR_TITLE,
           f"the title is {session.title(window)!r}, expected {CALCULATOR_TITLE!r}")
    x, y, width, height = session.geometry(window)
    # No task bar: the work area is the whole screen.
    screen_width, screen_height = session.screen_size()
    expect(abs(2 * x + width - screen_width) <= 2 and abs(2 * y + height - screen_height) <= 2,
           f"the window at {x}, {y} ({width} x {height}) is not centred on the "
           f"{screen_width} x {screen_height} screen")
    time.sleep(0.3)
    session.screenshot(window, os.path.join(args.out, "calculator-start.png"))

    # A drag of the frame's corner, which resizes a window with a sizing border.
    corner = (x + width - 2, y + height - 2)
    session.tool("xdotool", "mousemove", str(corner[0]), str(corner[1]), "mousedown", "1",
                 "mousemove", str(corner[0] + 80), str(corner[1] + 60), "mouseup", "1")
    time.sleep(0.3)
    after = session.geometry(window)
    expect(after[2:] == (width, height),
           f"a drag of the corner resized the window from {width} x {height} to "
           f"{after[2]} x {after[3]}")
    calculator.expect_running()


def case_road(session, args):
    """The road of one request, Enter never closing the window; then the inverse question
    from the percentage just written."""
    calculator = Calculator(session, args.program)
    enter_road_of_one_request(calculator)
    calculator.clear("repetitions")
    calculator.session.keys("Return")
    fields = calculator.read_fields()
    wanted = {"numerator": "1", "denominator": "319", "repetitions": "319.00",
              "percentage": "63.27"}
    expect(fields == wanted, f"after the inverse question the fields read {fields}, "
           f"expected {wanted}")
    # Enter on "enter" itself computes again and leaves the window open.
    calculator.focus_field("enter")
    calculator.session.keys("Return")
    time.sleep(0.5)
    calculator.expect_running()
    session.screenshot(calculator.window, os.path.join(args.out, "calculator.png"))


def case_unreachable(session, args):
    """A target of 100 % writes 確率99%まで into the draws field; a second press reads the
    message back from the field as the very CP932 bytes written, so it is no number of draws,
    and answers the percentage again instead of overwriting it."""
    calculator = Calculator(session, args.program)
    calculator.focus_field("numerator")
    session.type("1")
    calculator.focus_field("denominator")
    session.type("319")
    calculator.focus_field("percentage")
    session.type("100")
    for press in ("first", "second"):
        session.keys("Return")
        fields = calculator.read_fields()
        wanted = {"numerator": "1", "denominator": "319", "repetitions": "確率99%まで",
                  "percentage": "100"}
        expect(fields == wanted, f"after the {press} press the fields read {fields}, "
               f"expected {wanted}")
    session.screenshot(calculator.window, os.path.join(args.out, "calculator-unreachable.png"))
    calculator.expect_running()


def case_escape(session, args):
    """Escape, with the focus in a field holding text, ends the program with status 0. The
    company key of the per-user settings was only recorded: no such key exists afterwards."""
    calculator = Calculator(session, args.program)
    calculator.focus_field("numerator")
    session.type("1")
    session.keys("Escape")
    status = calculator.wait_exit()
    expect(status == 0, f"varnodel.exe ended with status {status}, expected 0")
    expect(session.window_gone(calculator.window), "the calculator window is still mapped")
    for key in (rf"HKCU\Software\{COMPANY_KEY}", rf"HKCU\Software\{COMPANY_KEY}\varnodel"):
        found, _ = session.tool(WINE_RUN, session.session_dir, "reg.exe", "query", key,
                                check=False, timeout=30.0)
        expect(found != 0, f"the registry holds {key}: the program wrote its settings key")


def program_windows(session, calculator):
    status, out = session.tool("xdotool", "search", "--onlyvisible", "--pid",
                               str(calculator.process.pid), check=False)
    return set(out.split()) if status == 0 else set()


def open_about_box(calculator, menu_picture=None):
    """Alt+Space opens the system menu; Up goes to its last entry, the program's own (Wine
    puts entries of its own above it), and Enter chooses it. Returns the About box's window."""
    return open_system_menu_entry(calculator, 1, ABOUT_TITLE, menu_picture)


def open_system_menu_entry(calculator, from_end, title, menu_picture=None):
    """Alt+Space opens the system menu; Up `from_end` times goes to that entry counted from the
    end (separators are passed over), and Enter chooses it. Returns the window `title`."""
    session = calculator.session
    before = program_windows(session, calculator)
    session.keys("alt+space")
    deadline = time.monotonic() + 10
    while not (program_windows(session, calculator) - before):
        calculator.expect_running()
        if time.monotonic() > deadline:
            raise HarnessError("Alt+Space opened no system menu within 10 s")
        time.sleep(0.1)
    time.sleep(0.3)
    if menu_picture is not None:
        menu = min(program_windows(session, calculator) - before)
        mx, my, mw, mh = session.geometry(int(menu))
        x, y, width, height = session.geometry(calculator.window)
        session.screenshot_area(min(x, mx), min(y, my), max(x + width, mx + mw),
                                max(y + height, my + mh), menu_picture)
    session.keys(*(["Up"] * from_end), "Return")
    return session.find_window(title, process=calculator.process)


def expect_closed_by_escape(calculator, dialog, what, fields, focus_index):
    """Escape closes `dialog` (`what`, for the messages), and the calculator runs on with
    `fields` and its focus at `focus_index`."""
    session = calculator.session
    session.keys("Escape")
    expect(session.window_gone(dialog), f"Escape did not close {what}")
    calculator.expect_running()

    session.focus(calculator.window)
    calculator.focus_index = focus_index
    after = calculator.read_fields()
    expect(after == fields, f"after {what} the fields read {after}, expected {fields}")


def case_about(session, args):
    """The system menu's About entry opens the About box over the calculator; Escape closes
    it, and the calculator keeps running with its fields as they were."""
    calculator = Calculator(session, args.program)
    enter_road_of_one_request(calculator)
    fields = {"numerator": "1", "denominator": "319", "repetitions": "319",
              "percentage": "63.27"}
    focus_before = calculator.focus_index

    about = open_about_box(calculator, os.path.join(args.out, "system-menu.png"))
    expect(session.title(about) == ABOUT_TITLE,
           f"the program's entry opened {session.title(about)!r}, expected {ABOUT_TITLE!r}")
    (ax, ay, aw, ah), (cx, cy, cw, ch) = expect_centred_over_calculator(calculator, about,
                                                                        "the About box")
    time.sleep(0.3)
    session.screenshot_area(min(ax, cx), min(ay, cy), max(ax + aw, cx + cw),
                            max(ay + ah, cy + ch), os.path.join(args.out, "about.png"))
    session.focus(about)
    expect_closed_by_escape(calculator, about, "the About box", fields, focus_before)


def case_planner(session, args):
    """The system menu's planner entry, the one before 設定判別's and the About entry, opens the
    planner over the calculator; Escape closes it, and the calculator's fields are as they
    were."""
    calculator = Calculator(session, args.program)
    enter_road_of_one_request(calculator)
    fields = {"numerator": "1", "denominator": "319", "repetitions": "319",
              "percentage": "63.27"}
    focus_before = calculator.focus_index

    planner = open_system_menu_entry(calculator, 3, PLANNER_TITLE)
    (px, py, pw, ph), _ = expect_centred_over_calculator(calculator, planner, "the planner")
    session.focus(planner)
    # The focus starts in "at least k": two wins, computed with Enter.
    session.type("2")
    session.keys("Return")
    time.sleep(0.5)
    expect(session.title(planner) == PLANNER_TITLE, "Enter closed the planner")
    session.screenshot_area(px, py, px + pw, py + ph, os.path.join(args.out, "planner.png"))
    expect_closed_by_escape(calculator, planner, "the planner", fields, focus_before)


def case_infer(session, args):
    """The system menu's 設定判別 entry, the one before the About entry, opens it over the
    calculator with its example computed; Enter computes again and keeps it open; Escape closes
    it, and the calculator's fields are as they were."""
    calculator = Calculator(session, args.program)
    enter_road_of_one_request(calculator)
    fields = {"numerator": "1", "denominator": "319", "repetitions": "319",
              "percentage": "63.27"}
    focus_before = calculator.focus_index

    infer = open_system_menu_entry(calculator, 2, INFER_TITLE)
    (ix, iy, iw, ih), _ = expect_centred_over_calculator(calculator, infer, "設定判別")
    session.focus(infer)
    time.sleep(0.5)
    session.screenshot_area(ix, iy, ix + iw, iy + ih, os.path.join(args.out, "infer.png"))
    # From the first field to the hits of BIG: 20 of them, computed with Enter.
    session.keys(*(["Tab"] * 28), "ctrl+a")
    session.type("20")
    session.keys("Return")
    time.sleep(0.5)
    expect(session.title(infer) == INFER_TITLE, "Enter closed 設定判別")
    session.screenshot_area(ix, iy, ix + iw, iy + ih, os.path.join(args.out, "infer-20-big.png"))
    expect_closed_by_escape(calculator, infer, "設定判別", fields, focus_before)


def case_no_japanese_font(session, args):
    """With no Japanese font at all: before the calculator opens, a message box titled with the
    program's name says which fonts to install; once it is closed the calculator runs."""
    process = session.start_program(args.program)
    notice = session.find_window(NOTICE_TITLE, timeout=30.0, process=process)
    _, out = session.tool("xdotool", "search", "--onlyvisible", "--name", CALCULATOR_TITLE,
                          check=False)
    expect(not any(session.title(int(w)) == CALCULATOR_TITLE for w in out.split()),
           "the calculator opened before the message about the fonts")
    time.sleep(0.3)
    session.screenshot(notice, os.path.join(args.out, "no-japanese-font.png"))
    session.focus(notice)
    session.keys("Return")
    expect(session.window_gone(notice), "Enter did not close the message")
    window = session.find_window(CALCULATOR_TITLE, timeout=30.0, process=process)
    time.sleep(0.3)
    session.screenshot(window, os.path.join(args.out, "calculator-no-japanese-font.png"))
    session.focus(window)
    session.keys("Escape")
    deadline = time.monotonic() + 15.0
    while process.poll() is None and time.monotonic() < deadline:
        time.sleep(0.1)
    expect(process.poll() == 0, f"varnodel.exe ended with {process.poll()}, expected 0")


CASES = {
    "window": case_window,
    "road": case_road,
    "unreachable": case_unreachable,
    "escape": case_escape,
    "about": case_about,
    "planner": case_planner,
    "infer": case_infer,
    "no_japanese_font": case_no_japanese_font,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--session", required=True, help="the Wine session's folder")
    parser.add_argument("--program", required=True, help="the built varnodel.exe")
    parser.add_argument("--out", required=True, help="folder for screenshots")
    parser.add_argument("--locale", help="the program's locale under Wine")
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    os.makedirs(args.out, exist_ok=True)

    def body():
        with WineSession(args.session, args.locale) as session:
            CASES[args.case](session, args)

    return run_case(args.case, body)


if __name__ == "__main__":
    sys.exit(main())
