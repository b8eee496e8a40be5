/*
 * Plays battles through BattleRunner without a window and judges them by the JSON summary that
 * Run() returns. The whole-battle cases demand a winner, a fallen statue and mining on both sides.
 * The others pin down repeatability by seed, the shape of the summary, the spending of held items
 * and the error for a missing level. The resource root and the shop inventory are shared by the
 * whole process, so the fixture sets the root before a battle is built, and the item test puts the
 * inventory back to empty.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BattleFixture.h"
#include "app/BattleRunner.h"
#include "economy/core/ShopData.h"
#include "platform/ContentError.h"

namespace {

// A battle whose winner is decided well within this much game time counts as ending.
constexpr double GAME_SECONDS_BOUND = 900;

class BattleRunnerTest : public testing::Test {
protected:
    BattleRunnerTest() { engine::Resources::SetRoot(CONTENT_ROOT); }

    static nlohmann::json Run(const std::string& level, std::uint64_t seed, bool autopilot,
                              std::optional<double> maxSeconds = std::nullopt) {
        return BattleRunner({level, seed, autopilot, maxSeconds}).Run();
    }
    // The summary without the wall-clock figures, which differ from run to run.
    static nlohmann::json Repeatable(nlohmann::json summary) {
        // Erasing a key that is absent does nothing, so this also works on a summary without these
        // figures.
        for (const char* key : {"wallSeconds", "stepsPerWallSecond", "gameSecondsPerWallSecond"}) summary.erase(key);
        return summary;
    }
};

struct LevelCase {
    const char* level;
    bool autopilot;
};

class WholeBattle : public BattleRunnerTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(WholeBattle, EndsWithAWinnerAndARunningEconomy) {
    const nlohmann::json summary = Run(GetParam().level, 3, GetParam().autopilot);
    // An assertion that stops the test, because the loser below is worked out from the winner's
    // name: a null winner would be taken for an enemy victory.
    ASSERT_TRUE(summary["winner"].is_string()) << summary.dump();
    EXPECT_LT(summary["gameSeconds"].get<double>(), GAME_SECONDS_BOUND);
    const std::string loser = summary["winner"] == "friendly" ? "enemy" : "friendly";
    EXPECT_EQ(summary[loser]["statueHealth"], 0.0) << "decided by a fallen statue";
    for (const char* side : {"friendly", "enemy"}) {
        EXPECT_GT(summary[side]["goldMined"].get<int>(), 0) << side << " miners mined";
        EXPECT_GT(summary[side]["built"].get<int>(), 0) << side;
    }
    EXPECT_GT(summary["enemy"]["built"].get<int>(), 4) << "the opponent bought beyond its starting units";
    if (GetParam().autopilot) {
        EXPECT_GT(summary["friendly"]["built"].get<int>(), 6) << "so did the autopilot";
    }
    // A fixed step lasts 0.02 s, so a battle of 300 game seconds should count 15000 steps. The
    // tolerance of 2 allows for the steps at the ends and for rounding.
    const double expectedSteps = summary["gameSeconds"].get<double>() / 0.02;
    EXPECT_NEAR(summary["fixedSteps"].get<double>(), expectedSteps, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeBattle,
                         testing::Values(LevelCase{"Test/Standard", true}, LevelCase{"Test/Limited", true},
                                         LevelCase{"Test/GoldRush", true}, LevelCase{"Test/Standard", false}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             // Drops the five characters of "Test/", since a test name may not
                             // hold a slash: "Test/Standard" with the autopilot becomes
                             // "StandardAutopilot". The suffix keeps the two Standard cases apart,
                             // as names must be unique within a suite.
                             std::string name = std::string(info.param.level).substr(5);
                             return name + (info.param.autopilot ? "Autopilot" : "Alone");
                         });

// An arena level has no opponent for the player's side: left alone, a side that beat the
// enemy's army would stand at home for ever (seed 1 did).
TEST_F(BattleRunnerTest, TheAutopilotPlaysAnArenaLevelToTheEnd) {
    const nlohmann::json summary = Run("Test/Skirmish", 1, true);
    ASSERT_TRUE(summary["winner"].is_string()) << summary.dump();
    EXPECT_LT(summary["gameSeconds"].get<double>(), GAME_SECONDS_BOUND);
}

TEST_F(BattleRunnerTest, OneSeedGivesTheSameBattleAndAnotherSeedAnother) {
    const nlohmann::json first = Repeatable(Run("Test/Standard", 11, true));
    EXPECT_EQ(first, Repeatable(Run("Test/Standard", 11, true)));
    EXPECT_NE(first, Repeatable(Run("Test/Standard", 12, true)));
}

TEST_F(BattleRunnerTest, TheSummaryHasEveryFieldAndAnUndecidedBattleHasNoWinner) {
    // The cap of 20 game seconds stops the battle long before a statue can fall, which gives the
    // null winner. The time reached may differ from the cap by one fixed step.
    const nlohmann::json summary = Run("Test/Standard", 5, true, 20);
    EXPECT_TRUE(summary["winner"].is_null());
    EXPECT_EQ(summary["level"], "Test/Standard");
    EXPECT_EQ(summary["seed"], 5);
    EXPECT_EQ(summary["autopilot"], true);
    EXPECT_NEAR(summary["gameSeconds"].get<double>(), 20, 0.02);
    EXPECT_GE(summary["wallSeconds"].get<double>(), 0);
    for (const char* key : {"fixedSteps", "frames", "stepsPerWallSecond", "gameSecondsPerWallSecond"})
        EXPECT_TRUE(summary[key].is_number()) << key;
    for (const char* side : {"friendly", "enemy"})
        for (const char* key : {"built", "lost", "goldMined", "finalPopulation", "finalGold", "statueHealth"})
            EXPECT_TRUE(summary[side][key].is_number()) << side << "." << key;
    EXPECT_GE(summary["friendly"]["built"].get<int>(), 4) << "the starting units";
}

// The autopilot spends what the player holds; the opponent, and a battle nobody flies, spend
// nothing.
TEST_F(BattleRunnerTest, TheAutopilotCastsTheItemsItHolds) {
    // The baseline has to come first, while the inventory is still empty; the two later autopilot
    // runs are measured against it.
    const nlohmann::json plain = Repeatable(Run("Test/Standard", 2, true, 30));
    ShopData::SetInventory({{ShopData::Item::THE_ELITE, 1}});
    // Same seed and length but without the autopilot, so the item must still be held afterwards
    // and is there for the next run to cast.
    Run("Test/Standard", 2, false, 30);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopData::Item::THE_ELITE), 1) << "nobody cast it";
    const nlohmann::json flown = Repeatable(Run("Test/Standard", 2, true, 30));
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(ShopData::Item::THE_ELITE), 0);
    EXPECT_GE(flown["friendly"]["built"].get<int>(), plain["friendly"]["built"].get<int>() + 8)
        << "four spear units and four archers more";
    // The inventory outlives a battle, so it is emptied here, both for the comparison below and
    // for the tests that run later in this process.
    ShopData::SetInventory({});
    EXPECT_EQ(Repeatable(Run("Test/Standard", 2, true, 30)), plain) << "without items, the battle of before";
}

TEST_F(BattleRunnerTest, AnUnknownLevelIsAContentErrorNamingTheFile) {
    // Caught by hand rather than with a throw assertion, so that the message can be searched for
    // the path of the file.
    try {
        Run("Test/NoSuchLevel", 1, false);
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Levels/Test/NoSuchLevel.json"), std::string::npos) << error.what();
    }
}

}  // namespace
