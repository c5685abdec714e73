"""The calculator window driven from the keyboard, shared by the end-to-end tests of the Linux
program and of the Windows program under Wine: the keyboard focus is tracked along the tab
order (the first focus is on "enter"), field texts are read back through the clipboard.

A subclass sets `session` (an XSession), `process` (the running program), `program_name` (for
messages) and `focus_index` (0 once the window has the focus).
"""

import time

from x_session import HarnessError


class CalculatorKeys:
    TAB_ORDER = ("enter", "numerator", "denominator", "repetitions", "percentage")
    program_name = "varnodel"

    def expect_running(self):
        if self.process.poll() is not None:
            _, err = self.session.output(self.process)
            raise HarnessError(
                f"{self.program_name} ended with status {self.process.returncode}: {err}")

    def wait_exit(self, timeout=15.0):
        """Waits for the program to end; returns its exit status."""
        deadline = time.monotonic() + timeout
        while self.process.poll() is None:
            if time.monotonic() > deadline:
                raise HarnessError(f"{self.program_name} still runs {timeout:.0f} s later")
            time.sleep(0.1)
        return self.process.returncode

    def tab(self, count=1):
        """Moves the focus `count` steps along the tab order (backwards when negative)."""
        key = "Tab" if count > 0 else "shift+Tab"
        self.session.keys(*([key] * abs(count)))
        self.focus_index = (self.focus_index + count) % len(self.TAB_ORDER)

    def focus_field(self, name):
        steps = self.TAB_ORDER.index(name) - self.focus_index
        if steps:
            self.tab(steps)

    def read(self, name):
        self.focus_field(name)
        return self.session.copy_focused_field()

    def read_fields(self):
        return {name: self.read(name) for name in self.TAB_ORDER[1:]}

    def clear(self, name):
        self.focus_field(name)
        self.session.keys("ctrl+a", "BackSpace")
