#!/usr/bin/env python3
"""Writes inference_table.h: posteriors over settings and exact (Clopper-Pearson) intervals of a
rate, computed with mpmath at 50 significant digits or more, each row with the text the program must
print when it can be decided.

Posteriors: machines of six settings with two kinds of hit (and one with three), draws from 100
to 1e7, the hits of each kind near what one of the settings would give and a few far from any;
a uniform prior and a few weighted ones. The exact values take the chances as the doubles the
program reads (numerator and denominator) and p = n/d as real numbers; the likelihood is
    prod_k p_k^K_k (1 - sum_k p_k)^(N - sum_k K_k)
in mpmath's arbitrary precision, normalised with the prior.

Intervals: for N of 1 to 1,500 every K from 0 to N at 95 %, a few other levels, and draws up to
1e7. The bounds solve the binomial tail equations P(X >= K) = alpha/2 (lower) and
P(X <= K) = alpha/2 (upper), each tail summed from its binomial terms outwards from K (the
terms from mpmath's loggamma, at 60 digits), by Newton's method in ln p (ln(1 - p) for the upper
bound) kept inside a bracket, to 45 digits: no incomplete beta at all, unlike the program.

The text of a bound is the odds 1/X, X = 1/bound, correctly rounded to two decimals; it is
decidable when the nearest tie of two decimals lies farther from the exact value than a
relative 1e-12 (the program's bound is some 1e-14; the gap is a margin). Run it again only to
change the table (python3-mpmath, Debian's):
    python3 tests/calc/make_inference_table.py > tests/calc/inference_table.h
"""

from mpmath import mp, mpf, loggamma, log, exp, fabs

from table_text import rounded

mp.dps = 60
MARGIN = mpf("1e-12")

# The settings of a made-up machine: BIG and REG, odds per setting as the program reads them.
SIX_BIG_REG = [
    [(1, 287.4), (1, 431.2)],
    [(1, 278.1), (1, 390.1)],
    [(1, 269.7), (1, 341.3)],
    [(1, 259.0), (1, 299.3)],
    [(1, 248.2), (1, 268.6)],
    [(1, 240.9), (1, 240.9)],
]
# A machine with a small role beside them, whose rate tells the settings apart too.
SIX_THREE_KINDS = [
    [(1, 299.3), (1, 455.1), (1, 6.49)],
    [(1, 292.6), (1, 420.1), (1, 6.18)],
    [(1, 284.9), (1, 368.2), (1, 6.01)],
    [(1, 273.1), (1, 321.3), (1, 5.86)],
    [(1, 262.1), (1, 287.4), (1, 5.70)],
    [(1, 252.1), (1, 252.1), (1, 5.49)],
]
# Two settings far apart and one between, with whole odds.
THREE_WHOLE = [
    [(1, 319)],
    [(1, 199)],
    [(1, 99)],
]
PRIORS = {
    "uniform": None,
    "weighted": [40, 25, 15, 10, 6, 4],
    "zero": [1, 1, 1, 0, 1, 1],
}


def chance(pair):
    n, d = pair
    return mpf(float(n)) / mpf(float(d))


def posterior(draws, hits, settings, prior):
    logs = []
    for row in settings:
        ps = [chance(pair) for pair in row]
        value = sum(k * log(p) for k, p in zip(hits, ps) if k)
        misses = draws - sum(hits)
        if misses:
            value += misses * log(1 - sum(ps))
        logs.append(value)
    weights = prior or [1] * len(settings)
    top = max(logs)
    terms = [w * exp(v - top) for w, v in zip(weights, logs)]
    total = sum(terms)
    return [t / total for t in terms]


def decide(v):
    text, distance = rounded(v)
    return text, bool(distance > MARGIN * max(1, fabs(v)))


def binomial_term(k, n, p):
    return exp(loggamma(n + 1) - loggamma(k + 1) - loggamma(n - k + 1) + k * log(p)
               + (n - k) * log(1 - p))


def far_tail(k, n, p, upward):
    """P(X >= k) (upward) or P(X <= k) for X ~ Bin(n, p), with k on the far side of the mean,
    as the sum of the binomial terms from k outwards until they no longer count; and the
    derivative of that tail in p."""
    term = binomial_term(k, n, p)
    q = 1 - p
    total = term
    j = k
    while True:
        if upward:
            if j == n:
                break
            term *= (n - j) * p / ((j + 1) * q)
            j += 1
        else:
            if j == 0:
                break
            term *= j * q / ((n - j + 1) * p)
            j -= 1
        total += term
        if term < total * mpf(10) ** -60:
            break
    first = binomial_term(k, n, p)
    slope = first * k / p if upward else -first * (n - k) / q
    return total, slope


def bound(k, n, tail, lower):
    """The lower bound (P(X >= k) = tail, below k/n) or the upper one (P(X <= k) = tail,
    above k/n), by Newton's method in ln p (ln(1 - p) for the upper one) inside a bracket."""
    def g(v):  # increasing in v; with its derivative
        if lower:
            p = exp(v)
            t, slope = far_tail(k, n, p, True)
            return log(t) - log(tail), slope * p / t
        p = 1 - exp(v)
        t, slope = far_tail(k, n, p, False)
        return log(t) - log(tail), -slope * (1 - p) / t

    high = log(mpf(k) / n) if lower else log(1 - mpf(k) / n)
    low = high - 1
    while g(low)[0] > 0:
        high, low = low, 2 * low - high
    v = (low + high) / 2
    for _ in range(200):
        value, slope = g(v)
        if value > 0:
            high = v
        else:
            low = v
        step = value / slope
        nxt = v - step
        if not (low < nxt < high):
            nxt = (low + high) / 2
        if fabs(nxt - v) < mpf(10) ** -45:
            v = nxt
            break
        v = nxt
    return exp(v) if lower else 1 - exp(v)


def interval(k, n, level):
    tail = (100 - mpf(float(level))) / 200  # the level as the double the program reads
    lower = mpf(0) if k == 0 else bound(k, n, tail, True)
    upper = mpf(1) if k == n else bound(k, n, tail, False)
    return lower, upper


def posterior_rows():
    rows = []
    machines = [("kSixBigReg", SIX_BIG_REG), ("kSixThreeKinds", SIX_THREE_KINDS),
                ("kThreeWhole", THREE_WHOLE)]
    for name, settings in machines:
        for draws in [100, 1000, 3000, 8000, 30000, 100000, 1000000, 10000000]:
            targets = list(range(len(settings)))
            for s in targets:
                for shift in (-1.5, 0.0, 1.0):
                    hits = []
                    for pair in settings[s]:
                        p = float(chance(pair))
                        mean = draws * p
                        hits.append(max(0, int(round(mean + shift * mean ** 0.5))))
                    priors = ["uniform"]
                    if len(settings) == 6 and shift == 0.0 and draws in (3000, 30000):
                        priors += ["weighted", "zero"]
                    for prior_name in priors:
                        rows.append((name, draws, hits, prior_name,
                                     posterior(draws, hits, settings, PRIORS[prior_name])))
            # Hits that no setting would give: far out on both sides.
            far = [0 for _ in settings[0]]
            rows.append((name, draws, far, "uniform", posterior(draws, far, settings, None)))
            far = [int(draws * float(chance(pair)) * 2) for pair in settings[-1]]
            rows.append((name, draws, far, "uniform", posterior(draws, far, settings, None)))
    return rows


def interval_rows():
    rows = []
    for n in [1, 2, 3, 5, 10, 30, 100, 319, 1500]:
        for k in range(n + 1):
            rows.append((k, n, "95"))
    for level in ["50", "90", "99", "99.9", "99.99"]:
        for k in range(0, 31):
            rows.append((k, 30, level))
    for n in [3000, 10000, 100000, 1000000, 10000000]:
        for k in sorted({0, 1, 2, 3, 10, n // 319, n // 100, n // 10, n // 2, n - 10, n - 1, n}):
            rows.append((k, n, "95"))
    return rows


def num(v):
    if fabs(v) < mpf("1e-300"):  # below the doubles' range (posteriors of e^-10000 and less)
        return "0.0"
    return mp.nstr(v, 20, min_fixed=-30, max_fixed=30)


def main():
    out = []
    out.append("#pragma once\n")
    out.append("// Generated by tests/calc/make_inference_table.py: do not edit. `exact` values are")
    out.append("// computed at 50 digits and rounded to doubles; `text` is the percentage (or the odds")
    out.append("// X of 1/X) correctly rounded to two decimals, which the program must print when")
    out.append("// `decidable`: the nearest tie of two decimals lies farther than 1e-12 (relative).\n")
    out.append("#include <cstddef>\n")
    out.append("struct TableChance {\n  double numerator;\n  double denominator;\n};\n")
    for name, settings in [("kSixBigReg", SIX_BIG_REG), ("kSixThreeKinds", SIX_THREE_KINDS),
                           ("kThreeWhole", THREE_WHOLE)]:
        kinds = len(settings[0])
        out.append(f"inline constexpr TableChance {name}[{len(settings)}][{kinds}] = {{")
        for row in settings:
            cells = ", ".join(f"{{{float(n)!r}, {float(d)!r}}}" for n, d in row)
            out.append(f"    {{{cells}}},")
        out.append("};")
    out.append("")
    out.append("struct PosteriorRow {")
    out.append("  const char* machine;  // kSixBigReg, kSixThreeKinds or kThreeWhole")
    out.append("  double draws;")
    out.append("  double hits[3];")
    out.append("  const char* prior;  // uniform, weighted (40 25 15 10 6 4) or zero (the 4th 0)")
    out.append("  double exact[6];    // the posteriors in percent")
    out.append("  const char* text[6];")
    out.append("  bool decidable[6];")
    out.append("};\n")
    out.append("inline constexpr PosteriorRow kPosteriorTable[] = {")
    for name, draws, hits, prior, post in posterior_rows():
        percents = [100 * p for p in post]
        decided = [decide(v) for v in percents]
        pad = 6 - len(percents)
        hits3 = hits + [0] * (3 - len(hits))
        exact = ", ".join(num(v) for v in percents) + ", 0.0" * pad
        texts = ", ".join(f'"{t}"' for t, _ in decided) + ', ""' * pad
        flags = ", ".join("true" if d else "false" for _, d in decided) + ", false" * pad
        out.append(f'    {{"{name}", {draws}, {{{", ".join(str(h) for h in hits3)}}}, "{prior}",')
        out.append(f"     {{{exact}}},")
        out.append(f"     {{{texts}}},")
        out.append(f"     {{{flags}}}}},")
    out.append("};\n")
    out.append("struct IntervalRow {")
    out.append("  double hits;")
    out.append("  double draws;")
    out.append("  double level;")
    out.append("  double lower;  // the bounds of the chance")
    out.append("  double upper;")
    out.append("  const char* lowerOdds;  // X of 1/X, \"inf\" for a lower bound of 0")
    out.append("  const char* upperOdds;")
    out.append("  bool lowerDecidable;")
    out.append("  bool upperDecidable;")
    out.append("};\n")
    out.append("inline constexpr IntervalRow kIntervalTable[] = {")
    for k, n, level in interval_rows():
        lower, upper = interval(k, n, level)
        if lower == 0:
            low_text, low_ok = "inf", True
        else:
            low_text, low_ok = decide(1 / lower)
        up_text, up_ok = decide(1 / upper)
        out.append(f'    {{{k}, {n}, {level}, {num(lower)}, {num(upper)}, "{low_text}", '
                   f'"{up_text}", {str(low_ok).lower()}, {str(up_ok).lower()}}},')
    out.append("};")
    print("\n".join(out))


if __name__ == "__main__":
    main()
