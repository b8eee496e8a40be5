/*
 * Exercises the local leaderboard through Services: when an answer arrives, which score is kept as
 * the best, and what is refused. SetUp signs in, so a test starts ready to report unless it makes
 * the services afresh. Report sends a score, runs one engine frame so the answer can arrive, and
 * returns it; Best then reads what was kept. The sign-in belongs to the service and the bests to
 * the shared Save provider, so replacing one leaves the other as it was.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../CaseNames.h"
#include "ServicesFixture.h"
#include "platform/Engine.h"
#include "services/LocalLeaderboard.h"
#include "services/RemoteTuningVariables.h"
#include "storage/Save.h"

namespace {

const std::string BOARD = "siege";

// What a report's callback was told, and when.
struct Answer {
    // Empty until the callback runs, which tells a missing answer from a failed one.
    std::optional<bool> succeeded;
    // The callback keeps a pointer to this Answer, so the Answer must stay alive and in place
    // until the frame that delivers the value has run.
    LeaderboardService::Done Callback() {
        return [this](bool value) { succeeded = value; };
    }
};

class Leaderboard : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Answer signIn;
        Services::leaderboard().SignIn(signIn.Callback());
        // The frame has to run before SetUp returns, because the callback writes into the local
        // signIn.
        engine.RunFrames(1);
    }
    // Reports and lets the frame of the answer run.
    bool Report(const std::string& board, std::int32_t score) {
        Answer answer;
        Services::leaderboard().ReportScore(board, score, answer.Callback());
        engine.RunFrames(1);
        // A missing answer fails the test here and is returned as false, so silence cannot pass
        // for success.
        EXPECT_TRUE(answer.succeeded.has_value());
        return answer.succeeded.value_or(false);
    }
    // nullopt means that no best is kept, which is not the same as a best of 0.
    std::optional<std::int32_t> Best(const std::string& board = BOARD) const { return Services::leaderboard().BestScore(board); }

    engine::Engine engine;
};

TEST_F(Leaderboard, EveryAnswerComesOnTheNextFrameNeverInsideTheCall) {
    // New services have not signed in, so this undoes the sign-in of SetUp and lets the test watch
    // one from its start.
    Services::UseFolder(folder);
    Answer signIn;
    Services::leaderboard().SignIn(signIn.Callback());
    EXPECT_FALSE(signIn.succeeded.has_value());
    engine.RunFrames(1);
    EXPECT_EQ(signIn.succeeded, true);
    EXPECT_TRUE(Services::leaderboard().IsSignedIn());

    Answer report;
    Services::leaderboard().ReportScore(BOARD, 12, report.Callback());
    EXPECT_FALSE(report.succeeded.has_value());
    engine.RunFrames(1);
    EXPECT_EQ(report.succeeded, true);
    EXPECT_EQ(Best(), 12);
}

struct BestCase {
    const char* name;
    // nullopt leaves the board without a best before the score under test is reported.
    std::optional<std::int32_t> before;
    std::int32_t reported;
    std::int32_t after;
};

void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }

class LocalBest : public Leaderboard, public testing::WithParamInterface<BestCase> {};

TEST_P(LocalBest, IsKeptOnlyWhenBeaten) {
    if (GetParam().before) {
        ASSERT_TRUE(Report(BOARD, *GetParam().before));
    }
    // Success means the report was accepted, not that it became the best: with 5 kept, reporting 3
    // answers true and Best stays 5.
    EXPECT_TRUE(Report(BOARD, GetParam().reported)) << "a score that is not a best is still reported";
    EXPECT_EQ(Best(), GetParam().after);
    EXPECT_EQ(Best("other_board"), std::nullopt) << "each board keeps its own";
}

// FirstScoreZero shows that 0 counts as a real best on an empty board, and Largest that the top of
// the 32-bit range is kept unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, LocalBest,
                         testing::Values(BestCase{"FirstScore", std::nullopt, 5, 5}, BestCase{"FirstScoreZero", std::nullopt, 0, 0},
                                         BestCase{"Lower", 5, 3, 5}, BestCase{"Equal", 5, 5, 5}, BestCase{"Higher", 5, 8, 8},
                                         BestCase{"Largest", 5, INT32_MAX, INT32_MAX}),
                         casenames::ByName);

TEST_F(Leaderboard, TheBestOutlivesTheRun) {
    fresh_saves::Use(folder);
    ASSERT_TRUE(Report(BOARD, 21));
    // Opening the store on the same folder again stands for a new run, so 21 can only come from
    // what the report saved. Best needs no sign-in, as the services made next have none.
    fresh_saves::Use(folder);
    Services::UseFolder(folder);
    EXPECT_EQ(Best(), 21);
}

struct DamagedCase {
    const char* name;
    std::function<void(SaveProvider&, const std::string& key)> store;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedBest : public Leaderboard, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedBest, CountsAsNoneAndTheNextReportReplacesIt) {
    // Writes under the leaderboard's own key, past its checks. The report of 4 is lower than the
    // stored text "999" and the float 1e9, so it could not become the best if either were taken as
    // a number. The stored -7 must read as no best rather than as a low one.
    GetParam().store(Save::provider(), LocalLeaderboard::BEST_KEY_PREFIX + BOARD);
    EXPECT_EQ(Best(), std::nullopt);
    EXPECT_TRUE(Report(BOARD, 4));
    EXPECT_EQ(Best(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBest,
    testing::Values(DamagedCase{"Negative", [](SaveProvider& s, const std::string& key) { s.SetInt(key, -7); }},
                    DamagedCase{"Text", [](SaveProvider& s, const std::string& key) { s.SetString(key, "999"); }},
                    DamagedCase{"AFloat", [](SaveProvider& s, const std::string& key) { s.SetFloat(key, 1e9f); }}),
    casenames::ByName);

// A store whose saves never become durable, as on a full disk.
class UnsavableStore : public SaveProvider {
public:
    using SaveProvider::GetFloat;
    using SaveProvider::GetInt;
    using SaveProvider::GetString;
    // Reads hand back the caller's default and writes are dropped, so the store looks empty
    // whatever was set before.
    int32_t GetInt(const std::string&, int32_t defaultValue) const override { return defaultValue; }
    void SetInt(const std::string&, int32_t) override {}
    float GetFloat(const std::string&, float defaultValue) const override { return defaultValue; }
    void SetFloat(const std::string&, float) override {}
    std::string GetString(const std::string&, const std::string& defaultValue) const override { return defaultValue; }
    void SetString(const std::string&, const std::string&) override {}
    bool HasKey(const std::string&) const override { return false; }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    // This false is what turns an otherwise valid report into a failure.
    bool Save() override { return false; }
};

struct FailureCase {
    const char* name;
    std::string board;
    std::int32_t score;
    const char* problem;
    // The defaults describe a signed-in player and a working store, so a case spells these out
    // only to depart from them. Reaching unsavable means giving signIn as well, since the fields
    // are filled in order.
    bool signIn = true;
    bool unsavable = false;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailingReport : public Leaderboard, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailingReport, IsLoggedAnswersFailureAndKeepsNothing) {
    const FailureCase& c = GetParam();
    if (!c.signIn) Services::UseFolder(folder);
    // Swapped in after SetUp has signed in, so the report gets past the sign-in check and fails at
    // saving. TearDown puts a fresh store back.
    if (c.unsavable) Save::UseProvider(std::make_unique<UnsavableStore>());
    EXPECT_FALSE(Report(c.board, c.score));
    // Comparing the whole list demands exactly one error line. The log shows at most 100
    // characters of the board id: the id of 101 letters appears without its last one.
    EXPECT_EQ(LinesWith("[ERROR][Leaderboard]"),
              std::vector<std::string>{"[ERROR][Leaderboard] The score " + std::to_string(c.score) + " on \"" + c.board.substr(0, 100) +
                                       "\" was not reported: " + c.problem});
    EXPECT_EQ(Best(), std::nullopt);
}

// Each case breaks one rule and keeps the others, so the logged problem can have one cause. 101 is
// the shortest length over the limit of 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingReport,
    testing::Values(FailureCase{"BeforeSigningIn", BOARD, 3, "the player has not signed in", false},
                    FailureCase{"NegativeScore", BOARD, -1, "a score is never negative"},
                    FailureCase{"EmptyBoardId", "", 3, "the board id is empty"},
                    FailureCase{"BoardIdWithAPath", "../prefs", 3, "the board id has a character other than a letter, a digit, '_', '-' or '.'"},
                    FailureCase{"BoardIdOverTheLimit", std::string(101, 'b'), 3, "the board id is longer than 100 characters"},
                    FailureCase{"StoreThatCannotSave", BOARD, 3, "the store could not be saved", true, true}),
    casenames::ByName);

// Uses plain TEST because the Leaderboard fixture owns an engine, and here none may exist. With no
// frame to answer on, the callback is never run, not even inside the call, and the log holds a
// single line about it.
TEST(LeaderboardWithoutAnEngine, DropsTheAnswerAndSaysSo) {
    ASSERT_FALSE(engine::Engine::HasCurrent());
    fresh_saves::Use();
    Services::UseFolder({});
    engine::LogCapture log;
    bool called = false;
    Services::leaderboard().SignIn([&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[ERROR][Leaderboard] No frame loop runs to answer on; the answer is dropped"});
}

TEST_F(Leaderboard, TheWavesBoardIdIsASetting) {
    EXPECT_EQ(RemoteTuningVariables::values().siegeLeaderboardId, "siege");
    // The file is in place before UseFolder makes the services that read it; until then the id is
    // the default "siege".
    WriteFile("remote-settings.json", R"({"siegeLeaderboardId": "CgkIwaves"})");
    Services::UseFolder(folder);
    EXPECT_EQ(RemoteTuningVariables::values().siegeLeaderboardId, "CgkIwaves");
}

}  // namespace
