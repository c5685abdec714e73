"""What the end-to-end runners of the Linux program and of the Windows program under Wine
share: the check that fails a case, the road of one request, the check of a dialog centred
over the calculator, and the run of one case with its time limit and its handling of signals.
Each runner brings its own session (XSession, WestonSession or a Wine session) and its own
cases.
"""

import signal
import sys

from x_session import HarnessError

CASE_TIMEOUT = 100  # seconds; below the CTest timeout, so the harness cleans up itself


def expect(condition, message):
    if not condition:
        raise HarnessError(message)


def enter_road_of_one_request(calculator):
    """1 over 319 with 319 draws, Enter: the percentage field receives 63.27."""
    calculator.focus_field("numerator")
    calculator.session.type("1")
    calculator.focus_field("denominator")
    calculator.session.type("319")
    calculator.focus_field("repetitions")
    calculator.session.type("319")
    calculator.session.keys("Return")
    percentage = calculator.read("percentage")
    expect(percentage == "63.27", f"the percentage field reads {percentage!r}, expected 63.27")
    calculator.expect_running()


def expect_centred_over_calculator(calculator, dialog, what):
    """Fails unless the window `dialog` (`what`, for the message) is centred, within a pixel,
    over the calculator's window. Returns both geometries, the dialog's first, as x, y, width,
    height."""
    dx, dy, dw, dh = calculator.session.geometry(dialog)
    cx, cy, cw, ch = calculator.session.geometry(calculator.window)
    expect(abs((2 * dx + dw) - (2 * cx + cw)) <= 2 and abs((2 * dy + dh) - (2 * cy + ch)) <= 2,
           f"{what} at {dx}, {dy} ({dw} x {dh}) is not centred over the calculator at "
           f"{cx}, {cy} ({cw} x {ch})")
    return (dx, dy, dw, dh), (cx, cy, cw, ch)


def _on_alarm(_signum, _frame):
    raise HarnessError(f"the case did not finish within {CASE_TIMEOUT} s")


def _on_termination(signum, _frame):
    # Turns CTest's or a person's interruption into a normal exit, so the session is closed.
    raise SystemExit(128 + signum)


def run_case(name, body):
    """Runs `body()` as the case `name` within CASE_TIMEOUT seconds; prints PASS or FAIL.

    Returns the exit status: 0 passed, 1 failed (a HarnessError), or the non-zero status
    `body` returned (such as 77, skipped).
    """
    signal.signal(signal.SIGALRM, _on_alarm)
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, _on_termination)
    signal.alarm(CASE_TIMEOUT)
    try:
        status = body()
        if status:
            return status
    except HarnessError as error:
        print(f"FAIL: {name}: {error}", file=sys.stderr)
        return 1
    print(f"PASS: {name}")
    return 0
