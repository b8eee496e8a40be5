/*
 * Plays siege battles inside the test process and checks wave timing, kill counting, scoring,
 * rewards, the stored best result and the wave panel. The battle tests build a SiegeBattle, then
 * let simulated time pass with RunSeconds or write straight into the level, a team or a statue to
 * reach a state quickly, and read the outcome from the game, the HUD or the log. The HUD, the
 * saves and the wave cursor are reached through statics, so the best-result tests reset the saves
 * around themselves. The last test loads a different level, which has no waves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SiegeFixture.h"
#include "app/core/SoundManager.h"
#include "battle/Statue.h"
#include "battle_ui/Hud.h"
#include "battle_ui/TimerView.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "siege/SiegeHud.h"
#include "siege/SiegeModeReward.h"
#include "siege/SiegeRecord.h"
#include "siege/TestMode.h"
#include "services/RemoteTuningVariables.h"
#include "services/Services.h"

namespace {

std::string Shown(const engine::GameObject* menu, const std::string& line) {
    return menu->FindChild("Panel/" + line + "/Value")->GetComponent<engine::Text>()->text();
}

TEST(Siege, StartsAtOnceWithTheConfiguredSideAndTheFirstWavesOwnWait) {
    SiegeBattle siege;
    Game& game = *siege.battle.game;
    EXPECT_TRUE(game.hasStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(siege.Level().waveDelaySeconds, 5) << "not the initial 10";
    // Some frames may already have run, so this is a lower bound and not an equality.
    EXPECT_GT(siege.Level().timeTillWaveSeconds, 4.9f);
    EXPECT_EQ(game.friendlyTeam->gold, 300);
    EXPECT_FLOAT_EQ(game.friendlyStatue->maxHealth, 900);
    EXPECT_FLOAT_EQ(game.friendlyStatue->health, 700);
    EXPECT_EQ(game.friendlyTeam->NumberOfUnitsOfType(UnitType::MINER), 2);
    EXPECT_EQ(game.friendlyTeam->NumberOfUnitsOfType(UnitType::BERSERKER), 1);
    EXPECT_TRUE(Hud::instance->siegeHud->activeSelf());
    EXPECT_TRUE(Hud::instance->timerView->isShown());
}

TEST(Siege, StartingUnitsStandOnWholeOffsetsAroundTheStatue) {
    SiegeBattle siege;
    const engine::Vec3 statue = siege.battle.game->friendlyStatue->transform().position();
    for (Unit* unit : siege.battle.Friendly().units) {
        if (unit->type == UnitType::STATUE) continue;
        const engine::Vec3 at = unit->transform().position();
        const float right = at.x - statue.x;
        EXPECT_GE(right, -2.05f);
        EXPECT_LE(right, 3.05f);
        // Rounding finds the nearest whole offset: 2.97 lies 0.03 from 3 and passes, while 2.5
        // lies half a unit from both neighbours and fails.
        EXPECT_NEAR(right, std::round(right), 0.05f) << "a whole number of units to the right";
        // Up or down by as much, then kept inside the band like every unit.
        EXPECT_GE(at.y, Game::BATTLEFIELD_BOTTOM - 0.01f);
        EXPECT_LE(at.y, Game::BATTLEFIELD_TOP + 0.01f);
    }
}

TEST(Siege, AWaveTricklesInWithinTwoSecondsAndTheNextWaitCountsFromItsSending) {
    SiegeBattle siege;
    Team& enemy = siege.battle.Enemy();
    siege.battle.RunSeconds(4.8f);
    EXPECT_EQ(enemy.unitsBuilt, 0);
    EXPECT_EQ(siege.Level().GetWaveNumber(), 0);
    siege.battle.RunSeconds(0.4f);
    EXPECT_EQ(siege.Level().GetWaveNumber(), 1);
    EXPECT_FLOAT_EQ(siege.Level().waveDelaySeconds, 6);
    // This is 7.3 seconds in, about 2.3 after the sending at 5. Counted from the sending, a 6
    // second wait has about 3.7 left; counted from the last arrival it could still have up to 5.7.
    siege.battle.RunSeconds(2.1f);
    EXPECT_EQ(enemy.unitsBuilt, 2);
    EXPECT_LT(siege.Level().timeTillWaveSeconds, 4) << "the wait ran while the units arrived";
}

TEST(Siege, APostponementLengthensOnlyTheCurrentWait) {
    SiegeBattle siege;
    Hud& hud = *Hud::instance;
    hud.waweDelay = 30;
    const float before = siege.Level().timeTillWaveSeconds;
    hud.PostponeWave();
    EXPECT_FLOAT_EQ(siege.Level().timeTillWaveSeconds, before + 30);
    EXPECT_FLOAT_EQ(siege.Level().waveDelaySeconds, 5);
    // Crosses the end of the lengthened wait by a tenth of a second. The extra 30 seconds are then
    // used up, and the next delay is 6, not 36.
    siege.battle.RunSeconds(before + 30.1f);
    EXPECT_EQ(siege.Level().GetWaveNumber(), 1);
    EXPECT_FLOAT_EQ(siege.Level().waveDelaySeconds, 6) << "the next wave waits its own delay";
}

TEST(Siege, OnlyEnemyDeathsCountAsKills) {
    SiegeBattle siege;
    Unit& own = siege.battle.Place(siege.battle.Friendly(), UnitType::BERSERKER, {12, -3.5f});
    Unit& enemy = siege.battle.Place(siege.battle.Enemy(), UnitType::BERSERKER, {30, -3.5f});
    own.Kill(false, 1, false);
    EXPECT_EQ(siege.Level().killed, 0) << "losing one's own units scores nothing";
    enemy.Kill(false, -1, false);
    // Two units have died by now, so a count that ignored the team would read 2.
    EXPECT_EQ(siege.Level().killed, 1);
}

// The fields are waves, kills and gold, in that order. The figures fit 10 points a wave, 0.7 a
// kill and one for 400 gold: 3 waves give 30, 20 kills give 14, and 1000 gold gives 2.5, cut to 2.
TEST(Siege, ScoreAddsTruncatedPartsOfKillsWavesAndGold) {
    const Siege::Score score{3, 20, 1000};
    EXPECT_EQ(score.PointsForWaves(), 30);
    EXPECT_EQ(score.PointsForKills(), 14);
    EXPECT_EQ(score.PointsForGold(), 2);
    EXPECT_EQ(score.Total(), 46);
    // One kill is worth 0.7 and 399 gold 0.9975. Cut one by one they give 0, whereas cutting only
    // their sum of about 1.7 would give 1.
    EXPECT_EQ((Siege::Score{0, 1, 399}).Total(), 0);
    EXPECT_EQ((Siege::Score{1000000, 1000000, 1000000000}).Total(), 13200000) << "no overflow";
}

TEST(Siege, TheRewardPaysTheSurvivedWavesAndAGemForEveryFiveKills) {
    SiegeBattle siege;
    // Takes the kills first, then the number of waves that pay. Two waves pay the first two
    // entries of the reward list, and 20 kills pay 20 / 5 = 4.
    const SiegeMode::Reward third(20, 2);
    EXPECT_EQ(third.GetRewardForWaves(), 5 + 8);
    EXPECT_EQ(third.GetRewardForDefeatedUnits(), 4);
    EXPECT_EQ(third.GetTotalReward(), 17);
    // Below zero no wave pays, and 12 / 5 gives 2 gems with the remainder dropped.
    EXPECT_EQ(SiegeMode::Reward(12, -1).GetTotalReward(), 2) << "before the first wave, only the kills pay";
    EXPECT_EQ(SiegeMode::Reward(0, 5).GetRewardForWaves(), 5 + 8 + 12 + 12 + 12) << "past the list, like the last";
}

TEST(Siege, TheStatuesFallScoresKeepsTheBestPaysAndShowsTheBreakdown) {
    SiegeBattle siege;
    Game& game = *siege.battle.game;
    ShopData::Load();
    const int gems = ShopData::gems;
    Services::leaderboard().SignIn({});
    engine::LogCapture log;
    // Three waves sent score 3 times 10 points, but only the two survived ones are paid: 5 + 8 for
    // waves and 4 for kills make the 17 gems expected below.
    for (int i = 0; i < 3; ++i) Waves::Next();
    siege.Level().killed = 20;
    game.friendlyTeam->gold = 1000;
    game.friendlyStatue->health = 0;
    siege.Level().UpdateWinCondition();
    EXPECT_TRUE(game.HasEnded());
    EXPECT_EQ(game.winningTeam, game.enemyTeam);
    // Despite the method's name, the stored best is the total score of 46, not the wave number 3.
    EXPECT_EQ(SiegeRecord::GetBestWave(), 46);
    EXPECT_EQ(ShopData::gems, gems + 17);
    EXPECT_EQ(Services::leaderboard().BestScore(RemoteTuningVariables::values().siegeLeaderboardId), 46)
        << "reported to the board";
    siege.battle.RunSeconds(0.1f);
    EXPECT_TRUE(log.Contains("Score 46 was reported successfully"));
    const engine::GameObject* menu = Hud::instance->siegeDefeatMenu;
    ASSERT_TRUE(menu->activeSelf());
    EXPECT_EQ(Shown(menu, "Waves"), "3 (30 Points)");
    EXPECT_EQ(Shown(menu, "Killed"), "20 (14 Points)");
    EXPECT_EQ(Shown(menu, "Gold"), "1000 (2 Points)");
    EXPECT_EQ(Shown(menu, "Result"), "46");
    // The statue is still at zero health, so the losing condition holds again; a second pass must
    // not pay another 17 gems.
    siege.Level().UpdateWinCondition();
    EXPECT_EQ(ShopData::gems, gems + 17) << "scored once";
}

TEST(Siege, ABattleEndsOnlyWithTheFriendlyStatue) {
    SiegeBattle siege;
    siege.battle.Place(siege.battle.Enemy(), UnitType::BERSERKER, {30, -3.5f}).Kill(false, -1, false);
    siege.battle.RunSeconds(1);
    EXPECT_FALSE(siege.battle.game->HasEnded()) << "there is no enemy statue to take and no win";
    // Here the running frames must notice the fallen statue; the scoring test above calls
    // UpdateWinCondition itself.
    siege.battle.game->friendlyStatue->health = 0;
    siege.battle.RunSeconds(0.1f);
    EXPECT_TRUE(siege.battle.game->HasEnded());
    EXPECT_TRUE(siege.Level().HasBeenScored());
}

// ---- the best result ----

struct BestCase {
    const char* name;
    std::optional<int> stored;
    int score;
    int bestAfter;
    bool stores;
};

// Each case starts without a record and leaves none behind; otherwise a best of 46 from one case
// would decide the next.
class BestResult : public testing::TestWithParam<BestCase> {
protected:
    void SetUp() override { fresh_saves::Use(); }
    void TearDown() override { fresh_saves::Use(); }
};

TEST_P(BestResult, IsKeptOnlyWhenBeaten) {
    // Written straight to the provider, because StoreIfBeaten would turn down a start such as -7.
    if (GetParam().stored) Save::provider().SetInt(SiegeRecord::KEY, *GetParam().stored);
    const bool beaten = SiegeRecord::StoreIfBeaten(GetParam().score);
    EXPECT_EQ(SiegeRecord::GetBestWave(), GetParam().bestAfter);
    EXPECT_EQ(beaten, GetParam().stores);
}

// The comparison is strict: 46 against 46 stores nothing, and neither does 0 on a fresh device. A
// stored -7 counts as 0, which a score of 3 beats.
INSTANTIATE_TEST_SUITE_P(Cases, BestResult,
                         testing::Values(BestCase{"FirstResult", std::nullopt, 46, 46, true}, BestCase{"Higher", 40, 46, 46, true},
                                         BestCase{"EqualIsNotBeaten", 46, 46, 46, false},
                                         BestCase{"Lower", 50, 46, 50, false},
                                         BestCase{"ZeroOnAFreshDevice", std::nullopt, 0, 0, false},
                                         BestCase{"NegativeStoredReadsAsZero", -7, 3, 3, true}),
                         [](const testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST(BestResultRecord, AValueOfAnotherTypeReadsAsNone) {
    fresh_saves::Use();
    Save::provider().SetString(SiegeRecord::KEY, "lots");
    EXPECT_EQ(SiegeRecord::GetBestWave(), 0);
    EXPECT_TRUE(SiegeRecord::StoreIfBeaten(4));
    EXPECT_EQ(SiegeRecord::GetBestWave(), 4);
    fresh_saves::Use();
}

// ---- the wave panel ----

TEST(SiegeHud, TheHornSoundsOnceAWaveEvenAcrossAPostponement) {
    SiegeBattle siege;
    SoundManager::Recording sounds;
    auto horns = [&] {
        const std::vector<std::string> names = sounds.Names();
        return std::count(names.begin(), names.end(), "Wave");
    };
    // With 5 of 1000 seconds left the wait is 99.5% through, past the 0.99 at which TickingVolume
    // goes silent under the horn.
    siege.Level().waveDelaySeconds = 1000;
    siege.Level().timeTillWaveSeconds = 5;
    siege.battle.RunSeconds(1);
    EXPECT_EQ(horns(), 1) << "a second of frames at the end of the wait";
    Hud::instance->waweDelay = 30;
    Hud::instance->PostponeWave();
    siege.battle.RunSeconds(0.5f);
    const SiegeHud& panel = *Hud::instance->siegeHud->GetComponent<SiegeHud>();
    EXPECT_GE(panel.timerAudioSource->volume, 0) << "the ticking is silent, not negative";
    // Brings the same wait back to 99.8%, where a horn tied to progress alone would sound a second
    // time.
    siege.Level().timeTillWaveSeconds = 2;
    siege.battle.RunSeconds(1);
    EXPECT_EQ(horns(), 1) << "the same wave, the horn already sounded";
    // About 1 second of the old wait is left. The 1.5 covers it with some slack, and 0.995 of the
    // next wave's 6 seconds carries that wait past the horn's 0.99.
    siege.battle.RunSeconds(1.5f + 6 * 0.995f);
    EXPECT_EQ(horns(), 2) << "the next wave's own horn";
}

TEST(SiegeHud, ShowsTheComingWaveItsDifficultyAndTheCountdown) {
    SiegeBattle siege;
    siege.battle.RunSeconds(5.2f);
    const SiegeHud& panel = *Hud::instance->siegeHud->GetComponent<SiegeHud>();
    EXPECT_EQ(panel.waveNumberView->text(), "2");
    EXPECT_EQ(panel.iconView->vectorShape, panel.easy);
    EXPECT_EQ(Hud::instance->timerView->minutesSecondDigit->text(), "0");
    // The 6 second wait has run for about 0.2, and the 5.8 left is rounded down.
    EXPECT_EQ(Hud::instance->timerView->secondsSecondDigit->text(), "5");
}

struct VolumeCase {
    const char* name;
    // The share of the wait that has passed. It falls below 0 when a postponement leaves more time
    // than the wave's own delay: 12.5 seconds left of a 5 second delay gives 1 - 2.5 = -1.5.
    float progress;
    float volume;
};

class TickingVolume : public testing::TestWithParam<VolumeCase> {};

TEST_P(TickingVolume, SwellsAsTheWaveNears) {
    EXPECT_NEAR(SiegeHud::TickingVolume(GetParam().progress), GetParam().volume, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickingVolume,
                         testing::Values(VolumeCase{"JustAfterAWave", 0, 0}, VolumeCase{"Soft", 0.69f, 0.207f},
                                         VolumeCase{"Louder", 0.75f, 0.45f}, VolumeCase{"Full", 0.8f, 0.8f},
                                         VolumeCase{"NearlyDue", 0.98f, 0.98f}, VolumeCase{"UnderTheHorn", 0.99f, 0},
                                         VolumeCase{"Overdue", 1.2f, 0},
                                         VolumeCase{"PostponedIsSilentNotNegative", -1.5f, 0}),
                         [](const testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.name); });

// ---- the development level ----

TEST(TestMode, ButtonsBuildWithoutGoldAndNoStatueEndsTheBattle) {
    SiegeBattle test("Siege/TestMode");
    Game& game = *test.battle.game;
    test.battle.Start();
    // A cast to a reference throws if another kind of level was loaded, so the test cannot go on
    // with the wrong one.
    auto& level = dynamic_cast<TestMode&>(*Level::instance);
    game.friendlyTeam->gold = 0;
    // The third button of the player's row, and the enemy's last.
    auto press = [](const char* button) {
        Hud::instance->gameObject().FindChild(std::string("Test Mode/") + button)->GetComponent<engine::Button>()->onClick.Invoke();
    };
    press("Friendly 2");
    press("Enemy 5");
    EXPECT_EQ(game.friendlyTeam->NumberOfUnitsOfType(UnitType::ARCHER), 1);
    EXPECT_EQ(game.enemyTeam->NumberOfUnitsOfType(UnitType::GIANT), 1);
    // Both statues fall, so neither a win nor a loss may be declared in the second that follows.
    game.enemyStatue->health = 0;
    game.friendlyStatue->health = 0;
    test.battle.RunSeconds(1);
    EXPECT_FALSE(game.HasEnded());
    // This call has nothing to lengthen here; it only has to return without failing.
    level.SetTimeTillWavePlusseconds(30);
    EXPECT_EQ(Siege::GetInstance(), nullptr) << "no waves to postpone";
}

}  // namespace
