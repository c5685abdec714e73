/*
 * Checks the messages for a start without a usable display or font, and how the command line is
 * read. Program name, platform and displays go in as arguments, so a test can state a whole
 * environment without changing the real one. NoDisplayLine and MissingJapaneseFontLine give no
 * value when there is nothing to report; ReadCommandLine runs over a table of argument lists.
 */
#include "platform/qt/startup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(StartupTest, NoDisplayWhenNothingNamesOne) {
  // After the program name come the platform, the X display and the Wayland display.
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
  // A named platform outranks a display: with "xcb" and ":0" the line names xcb.
  EXPECT_EQ(PlatformFailureLine("varnodel", "xcb", ":0", nullptr),
            "varnodel: cannot open a window: the Qt platform \"xcb\" cannot start");
  // Without a platform the display is named, and ":99" comes before "wayland-0".
  EXPECT_EQ(PlatformFailureLine("varnodel", nullptr, ":99", "wayland-0"),
            "varnodel: cannot open a window: cannot connect to the display \":99\"");
  // Empty strings are passed over, which leaves the Wayland display to be named.
  EXPECT_EQ(PlatformFailureLine("varnodel", "", "", "wayland-0"),
            "varnodel: cannot open a window: cannot connect to the display \"wayland-0\"");
}

struct CommandLineCase {
  std::string name;
  // Holds no program name: the row for a bare start has an empty list.
  std::vector<const char*> arguments;
  CommandLine::Request request;
  // nullptr here and in `display` means that the arguments must yield no value.
  const char* platform;
  const char* display;
};

// PrintToStringParamName builds the test name from this text, so names must be unique and use only
// letters, digits and underscores.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsTheRequestAndQtsPlatformAndDisplay) {
  const CommandLineCase& c = GetParam();
  const CommandLine line = ReadCommandLine(c.arguments);
  EXPECT_EQ(line.request, c.request);
  // EXPECT_STREQ accepts nullptr: two null pointers match, nullptr and an empty string do not.
  EXPECT_STREQ(line.platform, c.platform);
  EXPECT_STREQ(line.display, c.display);
}

using Request = CommandLine::Request;

// The first of several requests wins, "--" ends the options, and "-platform" with nothing behind
// it yields nullptr.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(
        CommandLineCase{"nothing", {}, Request::kOpenWindow, nullptr, nullptr},
        CommandLineCase{"help", {"--help"}, Request::kHelp, nullptr, nullptr},
        CommandLineCase{"version", {"--version"}, Request::kVersion, nullptr, nullptr},
        CommandLineCase{
            "first_request_counts", {"--version", "--help"}, Request::kVersion, nullptr, nullptr},
        CommandLineCase{
            "after_qt_options", {"-style", "Fusion", "--help"}, Request::kHelp, nullptr, nullptr},
        CommandLineCase{
            "after_double_dash", {"--", "--help"}, Request::kOpenWindow, nullptr, nullptr},
        CommandLineCase{
            "single_dash_help_is_no_request", {"-help"}, Request::kOpenWindow, nullptr, nullptr},
        CommandLineCase{
            "platform", {"-platform", "offscreen"}, Request::kOpenWindow, "offscreen", nullptr},
        CommandLineCase{"platform_two_dashes",
                        {"--platform", "wayland"},
                        Request::kOpenWindow,
                        "wayland",
                        nullptr},
        CommandLineCase{"display",
                        {"-display", ":7", "-style", "Windows"},
                        Request::kOpenWindow,
                        nullptr,
                        ":7"},
        CommandLineCase{
            "platform_without_value", {"-platform"}, Request::kOpenWindow, nullptr, nullptr},
        CommandLineCase{"other_arguments_left_alone",
                        {"--unknown", "file"},
                        Request::kOpenWindow,
                        nullptr,
                        nullptr}),
    testing::PrintToStringParamName());

TEST(StartupTest, HelpAndVersionTexts) {
  const std::string help = HelpText("varnodel");
  EXPECT_TRUE(help.starts_with("Usage: varnodel ")) << help;
  for (const char* option : {"--help", "--version", "-platform", "-style"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // The text brings its own line end, as the version text does; the font line below must not
  // contain one.
  EXPECT_TRUE(help.ends_with("\n"));
  EXPECT_EQ(VersionText("varnodel", "1.0.0.1"), "varnodel 1.0.0.1\n");
}

TEST(StartupTest, MissingJapaneseFontNamesThePackages) {
  EXPECT_FALSE(MissingJapaneseFontLine("varnodel", true).has_value());
  const auto line = MissingJapaneseFontLine("varnodel", false);
  // The checks below dereference the result, so an empty one has to stop the test here.
  ASSERT_TRUE(line.has_value());
  EXPECT_TRUE(line->starts_with("varnodel: ")) << *line;
  EXPECT_NE(line->find("fonts-ipafont-mincho"), std::string::npos) << *line;
  EXPECT_NE(line->find("fonts-ipafont-gothic"), std::string::npos) << *line;
  EXPECT_EQ(line->find('\n'), std::string::npos);
}

}  // namespace
