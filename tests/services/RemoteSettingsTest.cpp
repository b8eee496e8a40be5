/*
 * Exercises the settings read from a JSON file in the data folder and the typed tuning values
 * built on them. A test writes the file, calls UseFolder to make services that read it, then
 * compares RemoteTuningVariables::values() with a default Values and checks the log. Bad content
 * never stops a read: the affected key, or the whole file, falls back to defaults with one log
 * line. The UpdateEvent tests also run an engine, since changes to the file are noticed by polling
 * over game time.
 */
#include <gtest/gtest.h>

#include "../CaseNames.h"
#include "../UnusableFiles.h"
#include "ServicesFixture.h"
#include "platform/CheckedFile.h"
#include "platform/Engine.h"
#include "services/LocalRemoteSettings.h"
#include "services/RemoteTuningVariables.h"

namespace {

namespace fs = std::filesystem;
using Values = RemoteTuningVariables::Values;

class RemoteSettings : public ServicesTest {
protected:
    fs::path File() const { return folder / LocalRemoteSettings::FILE_NAME; }
    void WriteSettings(const std::string& text) { WriteFile(LocalRemoteSettings::FILE_NAME, text); }
    // Rewrites the file as an editor would, later than the last time it was read.
    void ChangeSettings(const std::string& text) {
        // The new time is set by hand, one second after the old one, because two quick writes may
        // get the same time from the file system and the change would go unseen. A file that does
        // not exist yet counts from the clock's zero time.
        const fs::file_time_type before = fs::exists(File()) ? fs::last_write_time(File()) : fs::file_time_type();
        WriteSettings(text);
        fs::last_write_time(File(), before + std::chrono::seconds(1));
    }
};

TEST_F(RemoteSettings, WithoutAFileEveryKeyHasItsDefault) {
    EXPECT_EQ(RemoteTuningVariables::values(), Values());
    // Comparing with Values() alone would still pass if a default changed, so a few are spelled
    // out. A missing file is normal and logs nothing.
    EXPECT_EQ(RemoteTuningVariables::values().endessGravokAdFrequency, 2);
    EXPECT_TRUE(RemoteTuningVariables::values().isForcingsUsersThroughShopInCampaign);
    EXPECT_EQ(RemoteTuningVariables::values().amazonLink, "None");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RemoteSettings, EveryKeyIsReadWithItsType) {
    WriteSettings(R"({"endessGravokAdFrequency": 5, "isChristmas": true, "gravokThemeOnMainMenu": true,
        "isShowingPellumiFullScreenAd": true, "isShowingPellumiPopupAd": true,
        "isForcingsUsersThroughShopInCampaign": false, "amazonLink": "https://example.com/statuefall",
        "siegeLeaderboardId": "waves", "someOtherGamesKey": [1, 2]})");
    Services::UseFolder(folder);
    // The values fill the fields of Values in order. They include 5 where the default is 2 and
    // false where it is true, so those cannot pass as defaults. The unknown key in the file is
    // ignored without a log line.
    const Values expected{5, true, true, true, true, false, "https://example.com/statuefall", "waves"};
    EXPECT_EQ(RemoteTuningVariables::values(), expected);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RemoteSettings, WithoutAFolderNothingIsRead) {
    WriteSettings(R"({"isChristmas": true})");
    const fs::path working = fs::current_path();
    // With the working directory moved to where the file is, an empty folder that was treated as a
    // relative path would find it and give true.
    fs::current_path(folder);
    Services::UseFolder({});
    const bool christmas = RemoteTuningVariables::values().isChristmas;
    // Restored before the check, so the later steps and tests run where they started.
    fs::current_path(working);
    EXPECT_FALSE(christmas);
}

// A number outside the range gives the default, not the nearest bound: -3 in 0 to 10 reads as 1,
// not 0, and 1e39, which is also beyond a float, reads as 1, not 10. A missing key gives the
// default silently, so two lines are logged for four keys.
TEST_F(RemoteSettings, ANumberIsHeldToTheRangeItsReaderGives) {
    WriteSettings(R"({"speed": 2.5, "huge": 1e39, "low": -3})");
    Services::UseFolder(folder);
    const RemoteSettingsService& settings = Services::remoteSettings();
    EXPECT_EQ(settings.GetFloat("speed", 1, 0, 10), 2.5f);
    EXPECT_EQ(settings.GetFloat("huge", 1, 0, 10), 1);
    EXPECT_EQ(settings.GetFloat("low", 1, 0, 10), 1);
    EXPECT_EQ(settings.GetFloat("missing", 1, 0, 10), 1);
    EXPECT_EQ(LinesWith(File().string() + ": huge: ").size(), 1u);
    EXPECT_EQ(LinesWith(File().string() + ": low: must be between 0 and 10; the default is used").size(), 1u);
    EXPECT_EQ(log.Lines().size(), 2u);
}

// A file that is there but cannot serve a value: what the log says after the file's name, and
// how the line ends (a key's default, or every key's).
struct HostileCase {
    const char* name;
    std::string text;
    std::string problem;
    const char* ending;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// The ending tells how far the damage reaches: one bad value costs its own key, while a file that
// cannot be read as an object of settings costs them all.
const char* const KEY_DEFAULT = "; the default is used";
const char* const EVERY_DEFAULT = "; every setting keeps its default";

class HostileSettings : public RemoteSettings, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSettings, FallBackToTheDefaultWithOneLineNamingTheFileAndKey) {
    WriteSettings(GetParam().text);
    Services::UseFolder(folder);
    // This first read is the one that logs. The reads after it must not repeat the line.
    EXPECT_EQ(RemoteTuningVariables::values(), Values());
    RemoteTuningVariables::Start();  // reads every key once more
    EXPECT_EQ(RemoteTuningVariables::values(), Values());
    ASSERT_EQ(log.Lines().size(), 1u) << "once, however often the value is read: " << testing::PrintToString(log.Lines());
    const std::string& line = log.Lines()[0];
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with the text.
    EXPECT_EQ(line.rfind("[RemoteSettings] " + File().string() + ": " + GetParam().problem, 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(GetParam().ending)) << line;
}

// Where it matters, the bad value differs from the default it must not replace: 0 for a flag that
// defaults to true, "3" for a number that defaults to 2. NotJson ends after 19 characters, so the
// error is at column 20. TooDeep has 100 nested lists against a limit of 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSettings,
    testing::Values(
        HostileCase{"BoolAsText", R"({"isChristmas": "yes"})", "isChristmas: expected true or false, got string", KEY_DEFAULT},
        HostileCase{"BoolAsNumber", R"({"isForcingsUsersThroughShopInCampaign": 0})",
                    "isForcingsUsersThroughShopInCampaign: expected true or false, got number", KEY_DEFAULT},
        HostileCase{"IntAsText", R"({"endessGravokAdFrequency": "3"})", "endessGravokAdFrequency: expected an integer, got string",
                    KEY_DEFAULT},
        HostileCase{"IntWithAFraction", R"({"endessGravokAdFrequency": 2.5})", "endessGravokAdFrequency: expected an integer, got 2.5",
                    KEY_DEFAULT},
        HostileCase{"HugeInt", R"({"endessGravokAdFrequency": 1e300})", "endessGravokAdFrequency: integer 1e+300 is out of range",
                    KEY_DEFAULT},
        HostileCase{"IntOverItsRange", R"({"endessGravokAdFrequency": 5000})", "endessGravokAdFrequency: must be between 0 and 1000",
                    KEY_DEFAULT},
        HostileCase{"NegativeInt", R"({"endessGravokAdFrequency": -1})", "endessGravokAdFrequency: must be between 0 and 1000",
                    KEY_DEFAULT},
        HostileCase{"TextAsNumber", R"({"amazonLink": 7})", "amazonLink: expected a string, got number", KEY_DEFAULT},
        HostileCase{"TextAsNull", R"({"siegeLeaderboardId": null})", "siegeLeaderboardId: expected a string, got null", KEY_DEFAULT},
        HostileCase{"TextOverTheLimit", R"({"amazonLink": ")" + std::string(3000, 'x') + R"("})",
                    "amazonLink: longer than the limit of 2048 bytes", KEY_DEFAULT},
        HostileCase{"NotJson", R"({"isChristmas": tru)", "invalid JSON at line 1, column 20", EVERY_DEFAULT},
        HostileCase{"Empty", "", "invalid JSON", EVERY_DEFAULT},
        HostileCase{"AList", "[true]", "expected an object of settings, got array", EVERY_DEFAULT},
        HostileCase{"ANumber", "12", "expected an object of settings, got number", EVERY_DEFAULT},
        HostileCase{"TooDeep", R"({"isChristmas": )" + std::string(100, '[') + std::string(100, ']') + "}",
                    "arrays and objects nested deeper than 64", EVERY_DEFAULT}),
    casenames::ByName);

class UnreadableSettings : public RemoteSettings, public testing::WithParamInterface<unusable::Case> {};

TEST_P(UnreadableSettings, AreRefusedAtOnceAndEveryKeyKeepsItsDefault) {
    // Puts a file of the case's kind at the settings path, given the size limit of CheckedFile.
    // Such a file yields no keys, hence the ending for every default.
    unusable::Make(GetParam().kind, File(), engine::CheckedFile::OVERRIDE_LIMIT);
    Services::UseFolder(folder);
    EXPECT_EQ(RemoteTuningVariables::values(), Values());
    const std::string start = "[RemoteSettings] " + File().string() + ": " + GetParam().problem;
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind(start, 0), 0u) << log.Lines()[0];
    EXPECT_TRUE(log.Lines()[0].ends_with(EVERY_DEFAULT)) << log.Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSettings, testing::ValuesIn(unusable::Cases()), unusable::Name);

class UpdateEvent : public RemoteSettings {
protected:
    // Starts the tuning on the folder's file, with a listener that notes what each update saw.
    void StartTuning(const std::string& text) {
        // The order matters: the file must exist before the services are made, and the listener
        // must be added before Start to hear the update that Start itself sends.
        WriteSettings(text);
        Services::UseFolder(folder);
        RemoteTuningVariables::AddListener([this] { christmas.push_back(RemoteTuningVariables::values().isChristmas); });
        RemoteTuningVariables::Start();
    }
    engine::Engine engine;
    // One entry for each update, holding the value the listener saw at that moment.
    std::vector<bool> christmas;
};

TEST_F(UpdateEvent, ComesAfterStartUpAndWhenTheFileChanges) {
    StartTuning(R"({"isChristmas": false})");
    EXPECT_EQ(christmas.size(), 1u) << "the tuning applies once as it starts";
    engine.RunFrames(1);
    EXPECT_EQ(christmas.size(), 2u) << "the service's update after start-up";
    // Three polling periods pass without a change, so polling alone must not announce anything.
    engine.RunSeconds(LocalRemoteSettings::POLL_SECONDS * 3);
    EXPECT_EQ(christmas.size(), 2u) << "an unchanged file is no update";
    ChangeSettings(R"({"isChristmas": true})");
    // The extra 0.1 s makes sure a poll falls within the wait.
    engine.RunSeconds(LocalRemoteSettings::POLL_SECONDS + 0.1f);
    EXPECT_EQ(christmas.size(), 3u);
    // Removing the file is a change too, and brings the default false back as the fourth update.
    fs::remove(File());
    engine.RunSeconds(LocalRemoteSettings::POLL_SECONDS + 0.1f);
    EXPECT_EQ(christmas, (std::vector<bool>{false, false, true, false}));
}

TEST_F(UpdateEvent, AFileThatBecomesHostileIsAnnouncedWithItsDefaults) {
    StartTuning(R"({"isChristmas": true})");
    engine.RunFrames(1);
    ChangeSettings(R"({"isChristmas": "no"})");
    engine.RunSeconds(LocalRemoteSettings::POLL_SECONDS + 0.1f);
    // The first true comes from Start and the second from the service's first frame. The bad text
    // then reads as the default false, and the change is still announced.
    EXPECT_EQ(christmas, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(LinesWith("isChristmas: expected true or false").size(), 1u);
}

TEST_F(UpdateEvent, AReplacedServiceIsNoLongerWatched) {
    Services::UseFolder(folder);
    int calls = 0;
    // This listener is added to the service itself, not to RemoteTuningVariables, so it goes with
    // that service when UseFolder replaces it. A change in the same folder must then leave calls
    // at 1.
    Services::remoteSettings().AddUpdateListener([&] { ++calls; });
    engine.RunFrames(1);
    EXPECT_EQ(calls, 1);
    Services::UseFolder(folder);
    ChangeSettings(R"({"isChristmas": true})");
    engine.RunSeconds(LocalRemoteSettings::POLL_SECONDS * 2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
