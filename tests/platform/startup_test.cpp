#include "platform/qt/startup.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupTest, NoDisplayWhenNothingNamesOne) {
  EXPECT_EQ(NoDisplayLine("varnodel", nullptr, nullptr, nullptr),
            "varnodel: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)");
  // Empty values count as unset.
  EXPECT_TRUE(NoDisplayLine("varnodel", "", "", "").has_value());
}

TEST(StartupTest, AnyOfTheThreeLetsQtTry) {
  EXPECT_FALSE(NoDisplayLine("varnodel", "offscreen", nullptr, nullptr).has_value());
  EXPECT_FALSE(NoDisplayLine("varnodel", nullptr, ":0", nullptr).has_value());
  EXPECT_FALSE(NoDisplayLine("varnodel", nullptr, nullptr, "wayland-0").has_value());
}

TEST(StartupTest, FailureNamesWhatCouldNotStart) {
  EXPECT_EQ(PlatformFailureLine("varnodel", "xcb", ":0", nullptr),
            "varnodel: cannot open a window: the Qt platform \"xcb\" cannot start");
  EXPECT_EQ(PlatformFailureLine("varnodel", nullptr, ":99", "wayland-0"),
            "varnodel: cannot open a window: cannot connect to the display \":99\"");
  EXPECT_EQ(PlatformFailureLine("varnodel", "", "", "wayland-0"),
            "varnodel: cannot open a window: cannot connect to the display \"wayland-0\"");
}

}  // namespace
