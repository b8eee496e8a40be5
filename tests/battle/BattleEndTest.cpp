/*
 * Tests how a battle is decided and what follows: the winning team, the delay until time stops,
 * the cheering, the pause menu, the statue's fall and the silence after quitting. Tests deal a
 * fatal blow or call Win, Lose or Quit directly, advance the battle through BattleFixture and then
 * read the game, the HUD, the audio device or engine::Time. After a fatal blow the result is
 * looked for one fixed step later.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Statue.h"
#include "app/core/SoundManager.h"
#include "battle_ui/Hud.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/AudioService.h"
#include "platform/Time.h"

namespace {

// The fixture level "LastManStanding": one sword on each side, no statues in play.
class BattleEnd : public testing::Test {
protected:
    BattleEnd() : battle("LastManStanding") {
        // The HUD gets a bare pause menu, switched off before the battle starts, so that the
        // Escape test has an object to toggle.
        Hud::instance->pauseMenu = &battle.engine.world().Create("PauseMenu");
        Hud::instance->pauseMenu->SetActive(false);
        battle.Start();
        battle.RunFixedSteps(1);
    }
    // Returns the first military unit, which is the only one with a single sword on each side.
    // Throwing makes a missing unit fail the test instead of leaving no valid reference to return.
    Unit& Only(Team& team) {
        for (Unit* u : team.units)
            if (u->IsMilitaryUnit()) return *u;
        throw std::logic_error("no unit");
    }
    BattleFixture battle;
};

TEST_F(BattleEnd, StatuesAreOutOfPlayOnALastManStandingLevel) {
    EXPECT_FALSE(battle.game->friendlyStatue->gameObject().activeSelf());
    EXPECT_FALSE(battle.game->enemyStatue->gameObject().activeSelf());
    for (const Unit* unit : battle.Enemy().units) EXPECT_NE(unit->type, UnitType::STATUE) << "nobody attacks it";
}

TEST_F(BattleEnd, TheSideThatLosesItsLastUnitLosesAndTimeStopsFourSecondsAfterAWin) {
    battle.RunSeconds(1.5f);
    EXPECT_EQ(battle.game->winningTeam, nullptr);
    Only(battle.Enemy()).TakeDamage(5000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.RunFixedSteps(1);
    EXPECT_EQ(battle.game->winningTeam, &battle.Friendly());
    EXPECT_TRUE(battle.game->HasEnded());
    // 3.8 seconds and then 0.4 more bracket the 4 second delay: time still runs at 3.8 and stands
    // still at 4.2.
    battle.RunSeconds(3.8f);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the battle runs on while the winners cheer";
    battle.RunSeconds(0.4f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(BattleEnd, AQueuedUnitKeepsATeamAlive) {
    battle.RunSeconds(1.5f);
    // Queued before the last unit dies, so the team is never without both a living and a coming
    // unit.
    battle.Enemy().QueueUnit(UnitType::BERSERKER);
    Only(battle.Enemy()).TakeDamage(5000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.RunFixedSteps(1);
    EXPECT_EQ(battle.game->winningTeam, nullptr);
}

TEST_F(BattleEnd, ALossIsKeptWhenAWinFollowsWithinTheDelay) {
    battle.game->Lose();
    battle.RunSeconds(1);
    battle.game->Win();
    EXPECT_EQ(battle.game->winningTeam, &battle.Enemy());
    // This reaches 3.5 seconds after the loss but only 2.5 after Win, so time has stopped by the
    // loss's delay and not by the win's 4 seconds.
    battle.RunSeconds(2.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the loss screen comes after 3 s";
}

TEST_F(BattleEnd, WinnersCheerAndTheirBehaviourStops) {
    Unit& winner = Only(battle.Friendly());
    battle.game->Win();
    battle.RunSeconds(0.5f);
    EXPECT_EQ(battle.Friendly().mostForwardUnit, nullptr);
    ASSERT_NE(winner.skeletonAnimation, nullptr);
    // A null result means the request was turned down, which serves as the sign that this
    // animation is already playing.
    EXPECT_EQ(winner.PlayAnimation("Berserker-Control-Unit1", true, 1, 0), nullptr) << "already cheering";
}

TEST_F(BattleEnd, EscapeTogglesThePauseMenuOnlyWhileTheBattleIsUndecided) {
    engine::Input& input = battle.engine.input();
    input.SetKey(engine::Key::ESCAPE, true);
    battle.RunFixedSteps(1);
    // Releasing the key between steps makes the next press a new one, which closes the menu again.
    input.SetKey(engine::Key::ESCAPE, false);
    EXPECT_TRUE(Hud::instance->pauseMenu->activeSelf());
    input.SetKey(engine::Key::ESCAPE, true);
    battle.RunFixedSteps(1);
    input.SetKey(engine::Key::ESCAPE, false);
    EXPECT_FALSE(Hud::instance->pauseMenu->activeSelf());
    battle.game->Win();
    input.SetKey(engine::Key::ESCAPE, true);
    battle.RunFixedSteps(1);
    EXPECT_FALSE(Hud::instance->pauseMenu->activeSelf());
}

TEST(UnseenBattle, RunsToItsEndWithoutAView) {
    BattleFixture battle("LastManStanding");
    // Taken away before Start, so the whole battle runs without a view.
    battle.game->view = nullptr;
    battle.Start();
    battle.RunSeconds(1.5f);
    // No gold forces the refusal, a path that would otherwise have something to tell the player.
    battle.Friendly().gold = 0;
    EXPECT_FALSE(battle.Friendly().QueueUnit(UnitType::BERSERKER)) << "refused, with nobody to tell";
    engine::Input& input = battle.engine.input();
    input.SetKey(engine::Key::ESCAPE, true);
    battle.RunFixedSteps(1);
    input.SetKey(engine::Key::ESCAPE, false);
    for (Unit* unit : battle.Enemy().units)
        if (unit->IsMilitaryUnit()) unit->TakeDamage(5000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.RunFixedSteps(1);
    EXPECT_EQ(battle.game->winningTeam, &battle.Friendly());
    battle.RunSeconds(4.2f);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the battle still ends";
    // The screen must exist for its being inactive to mean anything.
    ASSERT_NE(Hud::instance->winScreen, nullptr);
    EXPECT_FALSE(Hud::instance->winScreen->activeSelf()) << "a HUD the battle was not given shows nothing";
}

TEST(BattleEndStatue, TheBeatenStatueFallsWithTheEffect) {
    BattleFixture battle("Plain");
    battle.Start();
    Statue& statue = *battle.game->enemyStatue;
    const float y = statue.Y();
    statue.TakeDamage(5000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.RunFixedSteps(1);
    ASSERT_EQ(battle.game->winningTeam, &battle.Friendly());
    // The beaten statue hangs under a parent object, and its own height is expected to drop along
    // with it.
    ASSERT_NE(statue.gameObject().parent(), nullptr);
    EXPECT_EQ(statue.gameObject().parent()->name, "statueParent");
    // Three seconds stay within the four before time stops after a win, so the fall is still
    // moving.
    battle.RunSeconds(3);
    EXPECT_LT(statue.Y(), y - 1) << "it sinks with the effect";
}

TEST(BattleEndStatue, ADefenceLevelHasNoEnemyStatue) {
    BattleFixture battle("Test/Defence", CONTENT_ROOT);
    EXPECT_EQ(battle.game->enemyStatue, nullptr);
    EXPECT_EQ(battle.Enemy().statue, nullptr);
    EXPECT_TRUE(battle.Enemy().units.empty());
    EXPECT_EQ(battle.game->mines.size(), 2u) << "limited gold, friendly mines only";
    battle.Start();
    // Long enough for the first spawn group to arrive; until the start the enemy has no units at
    // all.
    battle.RunSeconds(11);
    EXPECT_EQ(battle.Enemy().NumberOfUnitsOfType(UnitType::BERSERKER), 2) << "the first spawn group";
}

// Leaving a battle silences it: its music and every sound still ringing.
TEST(BattleExit, QuitStopsTheMusicAndEverySound) {
    auto device = std::make_unique<engine::SilentAudioDevice>(engine::AudioEngine::DEFAULT_CHANNELS);
    // Taken before the device moves into the engine. Only the pointer moves, so the reference
    // stays valid while audio lives.
    const engine::SilentAudioDevice& speaker = *device;
    engine::AudioEngine audio(std::move(device));
    audio.LoadRecipes(CONTENT_ROOT + "/sounds");
    // Declared before the battle, so it is destroyed after it and the audio service covers the
    // battle's whole life.
    engine::AudioService::Scope scope(audio);
    BattleFixture battle("Test/Standard", CONTENT_ROOT);
    battle.Start();
    battle.RunSeconds(1);
    SoundManager::PlayRandomSound("BattleMusic", {}, 1, false, 0, SoundManager::MIXER_GROUP::DEFAULT);
    auto ringing = [&speaker] {
        int count = 0;
        for (int channel = 0; channel < speaker.ChannelCount(); ++channel) count += speaker.IsChannelPlaying(channel);
        return count;
    };
    // Without music and at least one ringing channel beforehand, the silence after Quit would
    // prove nothing.
    ASSERT_TRUE(speaker.IsMusicPlaying());
    ASSERT_GT(ringing(), 0);

    battle.game->Quit();
    EXPECT_FALSE(speaker.IsMusicPlaying());
    EXPECT_EQ(ringing(), 0);
    // A few more frames would reveal music that is started again after Quit.
    battle.engine.RunFrames(3);
    EXPECT_FALSE(speaker.IsMusicPlaying()) << "and it does not come back";
}

}  // namespace
