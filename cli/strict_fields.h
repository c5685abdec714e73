#pragma once

#include <optional>
#include <string_view>

#include "calc/fields.h"

// Whether the field text `text` (CP932) is wholly one number: a number as ScanNumber reads
// it, with nothing but white space (blank, \t, \n, \v, \f, \r) before and after it.
bool IsWhollyOneNumber(std::string_view text) noexcept;

// The first field of `texts` that --strict refuses: filled, yet not wholly one number. An
// empty field is no number to misread, and a draws field of exactly kUnreachableText is the
// calculator's own answer, no number of draws (see ResolveEnter): neither is refused.
std::optional<CalcField> FirstFieldNotANumber(const CalcFieldTexts& texts) noexcept;

// The text of `field` in `texts`.
std::string_view TextOf(const CalcFieldTexts& texts, CalcField field) noexcept;
