"""What the table generators of tests/calc share: a value as the program's text shows it."""

from mpmath import mpf, floor, fabs


def rounded(v):
    """v rounded to two decimals as text, and the distance of v to the nearest tie."""
    hundredths = v * 100
    low = floor(hundredths)
    tie = (low + mpf("0.5")) / 100
    nearest = int(low) + (1 if hundredths - low >= mpf("0.5") else 0)
    return f"{nearest // 100}.{nearest % 100:02d}", fabs(v - tie)
