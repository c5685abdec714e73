#pragma once

#include <optional>

#include "calc/fields.h"

// The text a repetitions field receives when the target percentage is unreachable:
// "確率99%まで" in CP932.
inline constexpr char kUnreachableText[] =
    "\x8a\x6d\x97\xa6"
    "99%\x82\xdc\x82\xc5";

// Which field one press of "enter" fills, from which texts are filled: none (nothing changes)
// when the numerator or the denominator is empty; else the percentage (CalcField::kWinPercent)
// when the repetitions are filled, whether or not the percentage is; else the repetitions
// (CalcField::kRepetitions) when the percentage is filled; else none. A repetitions text that
// is exactly kUnreachableText, byte for byte, is the calculator's own answer and no number of
// draws: it counts as not filled. Nothing is read as a number.
std::optional<CalcField> FieldPressFills(const CalcFieldTexts& texts) noexcept;

// Decides what one press of "enter" does with the four field texts:
//   1. all four texts are read as numbers n, d, r and p;
//   2. numerator or denominator empty: no update;
//   3. repetitions filled: the percentage receives FormatResult(WinPercent(n, d, r)),
//      whether or not the percentage is filled;
//   4. otherwise percentage filled: the repetitions receive kUnreachableText when
//      RepetitionsFor(n, d, p) has no value, else FormatResult of it;
//   5. otherwise no update.
// A repetitions text that is exactly kUnreachableText, byte for byte, is this function's own
// answer and no number of draws: it counts as not filled, so a second press answers the
// percentage again (the same kUnreachableText for the same percentage) instead of reading the
// message as 0 draws. Any other text, blanks, letters or the message with anything around it
// included, is filled as usual.
// Pure: no side effects, no allocation beyond the update's text, never fails.
std::optional<FieldUpdate> ResolveEnter(const CalcFieldTexts& texts);
