// The core's pow and log are the C library's.

#include <cmath>

#include "calc/core_math.h"

double CorePow(double x, double y) noexcept { return std::pow(x, y); }

double CoreLog(double x) noexcept { return std::log(x); }
