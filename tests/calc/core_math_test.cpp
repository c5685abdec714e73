// The core's pow and log, whichever the build chose, against exactly computed values.

#include "calc/core_math.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/calc/pow_log_table.h"
#include "tests/calc/ulp.h"

namespace {

TEST(CoreMathTest, PowIsWithinOneUlpOfTheExactValue) {
  for (const PowRow& row : kPowTable) {
    // Hexfloat prints the operands to the bit, so a failing row can be repeated exactly.
    SCOPED_TRACE(testing::Message() << std::hexfloat << "pow(" << row.x << ", " << row.y << ")");
    // A distance of one admits the stored value and its direct neighbours. EXPECT lets the loop go
    // on, so one run reports every row that is off.
    EXPECT_LE(UlpDistance(CorePow(row.x, row.y), row.expected), 1u)
        << std::hexfloat << CorePow(row.x, row.y) << " against " << row.expected;
  }
}

TEST(CoreMathTest, LogIsWithinOneUlpOfTheExactValue) {
  for (const LogRow& row : kLogTable) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << "log(" << row.x << ")");
    EXPECT_LE(UlpDistance(CoreLog(row.x), row.expected), 1u)
        << std::hexfloat << CoreLog(row.x) << " against " << row.expected;
  }
}

}  // namespace
