/*
 * Checks the analytics log by sending events and reading back the files and the log lines they
 * leave. Accepted events are parsed from the folder as one JSON object per line, in the current
 * file or in the previous one that it becomes at its cap. Refused events and unusable files are
 * judged by the log as well, where the whole content is compared or counted so that extra messages
 * fail too. The parameterized suites run one body over a table of file kinds or of bad events.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "../CaseNames.h"
#include "../UnusableFiles.h"
#include "ServicesFixture.h"
#include "services/LocalAnalytics.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class Analytics : public ServicesTest {
protected:
    // Parses every line by itself; json::parse throws on a line that is not complete JSON, so a
    // torn or joined line fails the calling test.
    std::vector<json> Events(const std::string& name = LocalAnalytics::FILE_NAME) const {
        std::vector<json> events;
        for (const std::string& line : FileLines(name)) events.push_back(json::parse(line));
        return events;
    }
};

TEST_F(Analytics, EachEventIsOneLineOfJsonWithItsNameParametersAndTime) {
    Services::analytics().LogEvent("level_3_finish");
    Services::analytics().LogEvent("item_used", {{"item", "VORLASH_RAGE"}, {"gems", 12}, {"share", 0.25}});
    const std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "level_3_finish");
    EXPECT_FALSE(events[0].contains("parameters"));
    EXPECT_EQ(events[1]["parameters"], json({{"item", "VORLASH_RAGE"}, {"gems", 12}, {"share", 0.25}}));
    const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)");
    for (const json& event : events) EXPECT_TRUE(std::regex_match(event["time"].get<std::string>(), utc)) << event;
}

TEST_F(Analytics, ANewRunAddsToTheEventsOfTheLastOne) {
    Services::analytics().LogEvent("first_run");
    // Choosing the same folder again stands in for a new start of the game, which must append and
    // not truncate.
    Services::UseFolder(folder);
    Services::analytics().LogEvent("second_run");
    const std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "first_run");
    EXPECT_EQ(events[1]["event"], "second_run");
}

TEST_F(Analytics, AtItsCapTheFileMovesAsideAndANewOneStarts) {
    constexpr std::uintmax_t CAP = 400;
    // A separate instance with a tiny cap, so that a few short events are enough to reach it.
    LocalAnalytics analytics(folder, CAP);
    // A line takes at least 48 bytes with its name and 20-character time, so 30 events need over
    // 1400 bytes. Two files of 400 cannot hold them all, and the oldest events are expected to be
    // gone.
    for (int i = 0; i < 30; ++i) analytics.LogEvent("wave_" + std::to_string(i));
    EXPECT_LE(fs::file_size(folder / LocalAnalytics::FILE_NAME), CAP);
    EXPECT_LE(fs::file_size(folder / LocalAnalytics::PREVIOUS_FILE_NAME), CAP);
    const std::vector<json> current = Events();
    const std::vector<json> previous = Events(LocalAnalytics::PREVIOUS_FILE_NAME);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(previous.empty());
    EXPECT_EQ(current.back()["event"], "wave_29") << "the newest events are kept";
    // Dropping the five characters of "wave_" leaves the number. If the current file begins with
    // wave_24, the previous one must end with wave_23, which shows that no event fell between the
    // two files.
    const int firstCurrent = std::stoi(current.front()["event"].get<std::string>().substr(5));
    EXPECT_EQ(previous.back()["event"], "wave_" + std::to_string(firstCurrent - 1)) << "no event is lost at the move";
    EXPECT_TRUE(LinesWith("[ERROR]").empty());
}

TEST_F(Analytics, AFileAlreadyOverTheCapMovesAsideAtTheFirstEvent) {
    unusable::Make(unusable::Kind::OverLimit, folder / LocalAnalytics::FILE_NAME, LocalAnalytics::CAP_BYTES);
    Services::analytics().LogEvent("campaign_finish");
    ASSERT_EQ(Events().size(), 1u);
    // The old file is one byte over the cap, and its unchanged size shows that it was moved whole,
    // with the new event written elsewhere.
    EXPECT_EQ(fs::file_size(folder / LocalAnalytics::PREVIOUS_FILE_NAME), LocalAnalytics::CAP_BYTES + 1);
}

TEST_F(Analytics, WithoutAFolderNothingIsWrittenAnywhere) {
    const fs::path working = fs::current_path();
    // The working directory becomes the empty test folder, so that a file written by a relative
    // path would be caught here. It is put back before the checks.
    fs::current_path(folder);
    Services::UseFolder({});
    Services::analytics().LogEvent("level_1_finish");
    fs::current_path(working);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(log.Lines().empty());
}

class UnwritableAnalytics : public Analytics, public testing::WithParamInterface<unusable::Case> {};

TEST_P(UnwritableAnalytics, IsLoggedOnceAndTheEventsAreDroppedWithoutWaiting) {
    const fs::path file = folder / LocalAnalytics::FILE_NAME;
    unusable::Make(GetParam().kind, file, LocalAnalytics::CAP_BYTES);
    for (int i = 0; i < 3; ++i) Services::analytics().LogEvent("level_1_finish");
    const std::vector<std::string> lines = LinesWith("[ERROR][Analytics] " + file.string() + ": ");
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(log.Lines());
    EXPECT_NE(lines[0].find("; the events of this run are not kept"), std::string::npos) << lines[0];
    // Counts the whole log, so three failed events may leave just the one line found above.
    EXPECT_EQ(log.Lines().size(), 1u);
    // symlink_status looks at the link itself and not at its target, so a link replaced by a
    // regular file would be noticed.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file))) << "nothing was made in its place";
}

// A FIFO (opening it for writing would wait for a reader), a link to a device that takes
// every byte, a directory.
std::vector<unusable::Case> Unwritable() {
    std::vector<unusable::Case> cases;
    for (const unusable::Case& c : unusable::Cases())
        if (c.kind != unusable::Kind::OverLimit) cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableAnalytics, testing::ValuesIn(Unwritable()), unusable::Name);

struct RefusedCase {
    const char* name;
    std::string event;
    AnalyticsService::Parameters parameters;
    const char* problem;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedEvent : public Analytics, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEvent, IsDroppedWithALogLineSayingWhy) {
    Services::analytics().LogEvent(GetParam().event, GetParam().parameters);
    EXPECT_FALSE(fs::exists(folder / LocalAnalytics::FILE_NAME));
    // Comparing the complete log demands exactly one line, with the reason worded as in the table.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{std::string("[ERROR][Analytics] An event was dropped: ") + GetParam().problem});
}

// Numbered names keep the parameters distinct: a count of 26 gives p0 to p25, one more than the 25
// allowed.
AnalyticsService::Parameters ManyParameters(size_t count) {
    AnalyticsService::Parameters parameters;
    for (size_t i = 0; i < count; ++i) parameters["p" + std::to_string(i)] = std::int64_t(1);
    return parameters;
}

// The limit cases go over by exactly one: 41 characters for 40, 26 parameters for 25, 101 bytes
// for 100. An overlong name is quoted only in part, with dots after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedEvent,
    testing::Values(
        RefusedCase{"EmptyName", "", {}, "the name is empty"},
        RefusedCase{"NameBeginningWithADigit", "3rd_level", {}, "the name \"3rd_level\" does not begin with a letter"},
        RefusedCase{"NameWithADash", "level-3", {}, "the name \"level-3\" has a character other than a letter, a digit or '_'"},
        RefusedCase{"NameOverTheLimit", std::string(41, 'a'), {},
                    "the name \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"... is longer than 40 characters"},
        RefusedCase{"TooManyParameters", "wave_end", ManyParameters(26), "it has more than 25 parameters"},
        RefusedCase{"ParameterNameWithASpace", "wave_end", {{"wave number", std::int64_t(3)}},
                    "the parameter \"wave number\" has a character other than a letter, a digit or '_'"},
        RefusedCase{"TextParameterOverTheLimit", "wave_end", {{"note", std::string(101, 'x')}},
                    "the parameter \"note\" is longer than 100 bytes"}),
    casenames::ByName);

TEST_F(Analytics, ATextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    // The byte 0xFF never occurs in valid UTF-8. It must come back as U+FFFD, whose three bytes
    // are EF BF BD, in a line that still parses.
    Services::analytics().LogEvent("skin_bought", {{"skin", std::string("gold\xff")}});
    const std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["skin"], "gold\xEF\xBF\xBD");
}

}  // namespace
