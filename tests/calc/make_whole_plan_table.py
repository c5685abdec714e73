#!/usr/bin/env python3
"""Writes whole_plan_table.h: the games' plans (hard pity, soft pity and its step, a count
carried in, a featured share with its guarantee, several wins) computed with mpmath at 50
significant digits, for the chance after whole draws, the fewest whole draws for a target and
the expected draws to the K-th win.

Independent of the program's method: the program convolves the waiting times of the top
wins and mixes over how many top wins the featured wins take; this walks the draws one by
one over the states (draws since the last top win, guarantee, featured wins so far), moving
the chance of each state by the draw's own chance, until every state has reached K wins.
The inputs are taken as the doubles the program reads, the chance p = n/d, the step and the
share as real numbers. A row is `decidable` when the nearest tie of two decimals (for the
inverse: the target, against the chance at the answer and one draw before it) lies farther
from the exact value than `bound`, the error the program states (calc/win_time.h) with a
margin. Run it again only to change the table:
    python3 tests/calc/make_whole_plan_table.py > tests/calc/whole_plan_table.h
"""

from mpmath import mp, mpf, nstr, fabs

from table_text import rounded

mp.dps = 50
U = mpf(2) ** -53

# (n, d, wins, hard pity, soft pity, step in points, current, featured share, guaranteed)
PLANS = [
    (3, 500, 1, 90, 74, "6", 0, None, False),
    (3, 500, 1, 90, 74, "6", 0, "50", False),
    (3, 500, 2, 90, 74, "6", 0, "50", False),
    (3, 500, 2, 90, 74, "6", 0, "50", True),
    (3, 500, 3, 90, 74, "6", 40, "50", False),
    (3, 500, 1, 90, 74, "6", 89, None, False),
    (3, 500, 2, 80, 66, "6", 0, "75", False),
    (1, 160, 1, 80, 66, "6.5", 20, "50", True),
    (1, 160, 2, 80, None, None, 0, "50", False),
    (1, 319, 1, 300, None, None, 0, None, False),
    (1, 319, 2, 300, None, None, 0, None, False),
    (1, 319, 3, 300, None, None, 150, None, False),
    (1, 319, 2, 300, None, None, 0, "50", False),
    (1, 100, 5, 120, None, None, 0, "37.5", False),
    (1, 100, 2, None, 50, "2", 0, None, False),
    (1, 100, 3, None, 50, "2", 30, "50", False),
    (1, 1000, 2, 200, 150, "0.5", 0, "50", False),
    (1, 2, 3, 4, None, None, 0, "50", False),
    (1, 10, 4, 10, 5, "10", 3, "0", False),
    (1, 10, 4, 10, 5, "10", 3, "100", False),
    (0, 1, 2, 50, 40, "5", 0, None, False),
    (0, 1, 3, 25, None, None, 10, "50", True),
    (1, 1, 3, 10, None, None, 0, "50", False),
    (7, 1000, 10, 90, 75, "7", 0, "50", False),
    (1, 65536, 2, 1000, None, None, 0, None, False),
    (1, 65536, 1, 1000, 900, "1", 0, "50", False),
]

TARGETS = ["0.01", "10", "25", "50", "63.21", "75", "90", "99", "99.9", "100"]


def chance_of_draw(p, pity, soft, step, i):
    if pity is not None and i >= pity:
        return mpf(1)
    if soft is not None and i >= soft:
        h = p + step * (i - soft + 1)
        return h if h < 1 else mpf(1)
    return p


def distribution(p, wins, pity, soft, step, current, share, guaranteed):
    """cdf[t]: the chance of `wins` (featured) wins within t draws, until it is 1."""
    states = {(current, 1 if guaranteed else 0, 0): mpf(1)}
    done = mpf(0)
    cdf = [mpf(0)]
    while states:
        moved = {}
        for (count, sure, got), mass in states.items():
            h = chance_of_draw(p, pity, soft, step, count + 1)
            if h < 1:
                key = (count + 1, sure, got)
                moved[key] = moved.get(key, 0) + mass * (1 - h)
            if h == 0:
                continue
            won = mass * h
            if share is None or sure:
                outcomes = [(won, got + 1, 0)]
            else:
                outcomes = [(won * share, got + 1, 0), (won * (1 - share), got, 1)]
            for part, count_after, sure_after in outcomes:
                if part == 0:
                    continue
                if count_after >= wins:
                    done += part
                else:
                    key = (0, sure_after, count_after)
                    moved[key] = moved.get(key, 0) + part
        states = moved
        cdf.append(done)
    cdf[-1] = mpf(1)
    return cdf


def number(x):
    return "std::nullopt" if x is None else repr(float(x))


def main():
    rows = []
    for n, d, wins, pity, soft, step, current, share, guaranteed in PLANS:
        p = mpf(n) / mpf(d)
        step_real = None if step is None else mpf(step) / 100
        share_real = None if share is None else mpf(share) / 100
        cdf = distribution(p, wins, pity, soft, step_real, current, share_real, guaranteed)
        last = len(cdf) - 1
        cycle = pity if pity is not None else last
        top_wins = wins * (2 if share is not None else 1)
        # The program's stated error with a margin of 4, in percent.
        bound = 100 * 16 * U * top_wins * cycle
        plan = (f"{n}, {d}, {wins}, {number(pity)}, {number(soft)}, "
                f"{float(step) if step else 0.0!r}, {current}, {number(share)}, "
                f"{'true' if guaranteed else 'false'}")
        draws = sorted({1, 2, cycle // 2, cycle - 1, cycle, cycle + 1, last // 3, last // 2,
                        (2 * last) // 3, last - 1, last, last + 5})
        for r in draws:
            if r < 0:
                continue
            value = 100 * (cdf[r] if r <= last else mpf(1))
            text, distance = rounded(value)
            rows.append(f"    {{{plan}, 0, {float(r)!r}, {nstr(value, 17)}, {nstr(bound, 3)}, "
                        f"\"{text}\", {'true' if distance > bound else 'false'}}},")
        for target in TARGETS:
            percent = mpf(float(target))
            answer = next(t for t, c in enumerate(cdf) if 100 * c >= percent)
            near = min(fabs(100 * cdf[answer] - percent),
                       fabs(100 * cdf[answer - 1] - percent) if answer > 0 else mpf(1))
            text = f"{answer}.00"
            rows.append(f"    {{{plan}, 1, {float(target)!r}, {answer}, {nstr(bound, 3)}, "
                        f"\"{text}\", {'true' if near > bound else 'false'}}},")
        expected = sum(t * (cdf[t] - cdf[t - 1]) for t in range(1, last + 1))
        text, distance = rounded(expected)
        expected_bound = expected * 16 * U * top_wins * cycle
        rows.append(f"    {{{plan}, 2, 0.0, {nstr(expected, 17)}, {nstr(expected_bound, 3)}, "
                    f"\"{text}\", {'true' if distance > expected_bound else 'false'}}},")
    print("#pragma once")
    print()
    print("#include <optional>")
    print()
    print("// Generated by tests/calc/make_whole_plan_table.py: do not edit. `exact` is the value")
    print("// computed at 50 digits by walking the draws over the states of the game, rounded to a")
    print("// double; `text` is it correctly rounded to two decimals, which the program must")
    print("// print when `decidable`: no tie of two decimals lies within `bound` of the exact value.")
    print()
    print("struct WholePlanRow {")
    print("  double n;")
    print("  double d;")
    print("  int wins;")
    print("  std::optional<double> pity;")
    print("  std::optional<double> softPity;")
    print("  double softStep;")
    print("  double current;")
    print("  std::optional<double> featured;")
    print("  bool guaranteed;")
    print("  int kind;      // 0: the chance after `given` draws; 1: the draws for `given` percent;")
    print("                 // 2: the expected draws")
    print("  double given;")
    print("  double exact;")
    print("  double bound;")
    print("  const char* text;")
    print("  bool decidable;")
    print("};")
    print()
    print("inline const WholePlanRow kWholePlanTable[] = {")
    for line in rows:
        print(line)
    print("};")


if __name__ == "__main__":
    main()
