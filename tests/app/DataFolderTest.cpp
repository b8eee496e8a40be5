/*
 * Checks where the game keeps its files, in two tables of cases. The first gives
 * DataFolder::Default the two environment values directly, so the results do not depend on the
 * machine's own environment. The second builds LaunchOptions by hand and asks DataFolder::For. In
 * both, an empty path means that nothing is kept on disk.
 */
#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct DefaultCase {
    std::string name;
    // Pointers rather than strings, because nullptr stands for an unset variable and "" for one
    // set to nothing; the table has a row for both.
    const char* xdgDataHome;
    const char* home;
    std::string expected;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the type. It
// makes a failure show the case's name instead of its raw bytes.
void PrintTo(const DefaultCase& value, std::ostream* out) { *out << value.name; }

class DefaultFolder : public testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultFolder, FollowsTheBaseDirectoryRules) {
    const DefaultCase& c = GetParam();
    EXPECT_EQ(DataFolder::Default(c.xdgDataHome, c.home), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultFolder,
    testing::Values(DefaultCase{"DataHomeWins", "/data", "/home/ann", "/data/statuefall"},
                    DefaultCase{"WithoutDataHomeTheHomeShare", nullptr, "/home/ann", "/home/ann/.local/share/statuefall"},
                    DefaultCase{"AnEmptyDataHomeIsUnset", "", "/home/ann", "/home/ann/.local/share/statuefall"},
                    DefaultCase{"ARelativeDataHomeIsIgnored", "data", "/home/ann", "/home/ann/.local/share/statuefall"},
                    DefaultCase{"NeitherKeepsNothing", nullptr, nullptr, ""},
                    DefaultCase{"ARelativeHomeKeepsNothing", nullptr, "ann", ""}),
    [](const testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

// An empty screenshot or dataDir means the flag was not given.
struct RunCase {
    std::string name;
    bool headless;
    std::string screenshot;
    std::string dataDir;
    std::string expected;
};

void PrintTo(const RunCase& value, std::ostream* out) { *out << value.name; }

class RunFolder : public testing::TestWithParam<RunCase> {};

// A window run without --data-dir takes the player's folder, which DefaultFolder covers.
TEST_P(RunFolder, ToolRunsKeepFilesOnlyInTheFolderGiven) {
    const RunCase& c = GetParam();
    LaunchOptions options;
    options.headless = c.headless;
    options.screenshot = c.screenshot;
    options.dataDir = c.dataDir;
    EXPECT_EQ(DataFolder::For(options), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Runs, RunFolder,
                         testing::Values(RunCase{"HeadlessWithoutDataDir", true, "", "", ""},
                                         RunCase{"ScreenshotWithoutDataDir", false, "a.png", "", ""},
                                         RunCase{"HeadlessWithDataDir", true, "", "/tmp/d", "/tmp/d"},
                                         RunCase{"ScreenshotWithDataDir", false, "a.png", "/tmp/d", "/tmp/d"},
                                         RunCase{"WindowWithDataDir", false, "", "/tmp/d", "/tmp/d"}),
                         [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
