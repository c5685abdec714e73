// The core's pow and log are those of calc/extended_math.h.

#include "calc/core_math.h"
#include "calc/extended_math.h"

double CorePow(double x, double y) noexcept { return ExtendedPow(x, y); }

double CoreLog(double x) noexcept { return ExtendedLog(x); }
