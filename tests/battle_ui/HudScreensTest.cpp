/*
 * Plays the battle's pause, win and defeat screens by pressing their buttons and keys, and checks
 * what they show, what they do to game time and which scene follows. A test brings the battle to a
 * state with Pause, Win or Lose, lets frames or seconds pass so the screen appears and fills in,
 * then acts on it. Tests that leave the battle register the scenes first and run past the loading
 * screen's minimum time, after which Game::instance leads to the new battle, or is null in the
 * main menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "app/BattleScene.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MenuKeys.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/HudPopIn.h"
#include "battle_ui/HudPressFeedback.h"
#include "battle_ui/HudStyle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "storage/Save.h"
#include "storage/SoundSettingsData.h"

namespace {

TEST(HudPause, ThePauseButtonStopsTheGameUntilResume) {
    HudBattle battle;
    battle.ButtonAt("Pause").Press();
    battle.Frame();
    EXPECT_TRUE(battle.hud().pauseMenu->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // At time scale 0 the game's clock must not move at all, so the two readings are compared for
    // exact equality even though a second is run between them.
    const double frozen = engine::Time::time();
    battle.RunSeconds(1);
    EXPECT_EQ(engine::Time::time(), frozen) << "the game stands still behind the menu";
    battle.ButtonAt("Pause Menu/Panel/Resume").Press();
    // No frame is run after the press: Resume has to close the menu and restore the time scale
    // within the press itself.
    EXPECT_FALSE(battle.hud().pauseMenu->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The settings may change elsewhere (the main menu) between two pauses: both switches follow.
TEST(HudPause, BothSoundSwitchesShowTheStoredSettingsEachTimeTheMenuIsShown) {
    HudBattle battle;
    const auto toggle = [&battle](const char* name) {
        return battle.hud().pauseMenu->FindChild(std::string("Panel/") + name)->GetComponent<engine::Toggle>();
    };
    // Both are switched off before the first pause, so switches that merely kept an initial "on"
    // would fail.
    SoundSettingsData::SetMusicEnabled(false);
    SoundSettingsData::SetEffectsEnabled(false);
    battle.hud().Pause();
    battle.Frame();
    EXPECT_FALSE(toggle("Music")->isOn());
    EXPECT_FALSE(toggle("Effects")->isOn());
    battle.ButtonAt("Pause Menu/Panel/Resume").Press();
    // Only the effects change between the pauses. Music must stay off, which shows that each
    // switch reads its own setting.
    SoundSettingsData::SetEffectsEnabled(true);
    battle.hud().Pause();
    battle.Frame();
    EXPECT_FALSE(toggle("Music")->isOn());
    EXPECT_TRUE(toggle("Effects")->isOn());
    toggle("Music")->SetIsOn(true);
    // The fallback of -1 tells a missing entry from a stored 0 or 1.
    EXPECT_EQ(Save::provider().GetInt(SoundSettingsData::MUSIC_KEY, -1), 1) << "a change is stored at once";
}

TEST(HudPause, ABuildTapBehindThePauseMenuBuildsNothing) {
    HudBattle battle;
    battle.hud().Pause();
    battle.Frame();
    // The press goes to the button directly, not through a pointer the menu could block, so the
    // pause itself has to stop the order. With no sound recorded, the tap is refused before any
    // feedback.
    battle.BuildButton(0).Press();
    EXPECT_TRUE(battle.Friendly().buildQueue.empty());
    EXPECT_FALSE(battle.sounds.Contains("unitBuildButton"));
}

TEST(HudPause, RestartPlaysTheLevelAgainFromThePauseMenuAfterTheLoadingScreen) {
    HudBattle battle("MinersAndSwords");
    // Restart loads the battle scene by way of the scene list, so the scene has to be registered
    // before the press.
    BattleScene::Register(battle.engine.scenes());
    const int first = battle.game->gameObject().instanceId();
    battle.hud().Pause();
    battle.Frame();
    battle.ButtonAt("Pause Menu/Panel/Restart").Press();
    // Three frames are far shorter than the loading screen's minimum time, so the first battle
    // must still be in place.
    battle.engine.RunFrames(3);
    ASSERT_NE(Game::instance, nullptr);
    EXPECT_EQ(Game::instance->gameObject().instanceId(), first) << "the loading screen shows for its minimum time first";
    EXPECT_TRUE(LoadingScreen::IsLoading());
    // The extra 0.1 s carries the run past the minimum time, so the check doesn't fall on the very
    // moment of the switch.
    battle.engine.RunSeconds(LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f);
    ASSERT_NE(Game::instance, nullptr);
    EXPECT_NE(Game::instance->gameObject().instanceId(), first);
    EXPECT_EQ(Game::levelToLoad, "MinersAndSwords");
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The menu is the layout UI/PauseMenu; it must look and answer like the screens built in code.
TEST(HudPause, TheLayoutsButtonsHaveTheHudsLook) {
    HudBattle battle;
    EXPECT_NE(battle.Part("Pause Menu/Panel").GetComponent<HudPopIn>(), nullptr);
    for (const char* name : {"Resume", "Restart", "Quit"}) {
        // Part throws when the path doesn't exist, so a button renamed in the layout fails here by
        // its path.
        engine::GameObject& button = battle.Part(std::string("Pause Menu/Panel/") + name);
        EXPECT_NE(button.GetComponent<HudPressFeedback>(), nullptr) << name;
        EXPECT_EQ(button.GetComponent<engine::Button>()->colors.pressed, HudStyle::PRESSED_TINT) << name;
    }
    EXPECT_EQ(battle.Part("Pause Menu/Panel/Quit/Glyph").GetComponent<engine::Image>()->vectorShape, HudIcons::Quit());
}

TEST(HudPause, ThereIsNoPauseOnceTheBattleIsDecided) {
    HudBattle battle;
    // Lose decides the battle at once, while the defeat screen waits for LOSE_DELAY. Pause is
    // tried in that gap, when no end screen is up yet to stand in its way.
    battle.game->Lose();
    battle.hud().Pause();
    EXPECT_FALSE(battle.hud().pauseMenu->activeSelf());
}

// The reward's gems fly into the win screen's counter first (on the paused screen's real time).
constexpr float GEMS_LANDED = 4;

TEST(HudEndScreens, TheWinScreenShowsTheGemsTheBattleGrants) {
    HudBattle battle;
    battle.game->Win();
    battle.RunSeconds(Game::WIN_DELAY + 0.1f);
    ASSERT_TRUE(battle.hud().winScreen->activeSelf());
    EXPECT_FALSE(battle.hud().gameObject().FindChild("Build 0")->activeSelf()) << "the rest of the HUD is cleared";
    // The battle settles the reward once the screen is up; the screen follows it.
    battle.game->gemReward = 17;
    // The reward was changed with the screen already up, so a count read just once on opening
    // would not end at 17.
    battle.RunSeconds(GEMS_LANDED);
    EXPECT_EQ(battle.Part("Win Screen/Panel/Gems/Count").GetComponent<engine::Text>()->text(), "+17");
    EXPECT_EQ(battle.Part("Win Screen/Panel/Time/Value").GetComponent<engine::Text>()->text(), "00:04");
}

// The fixture battle stands in for the first level of a new campaign on Normal.
void PlayAsANewCampaignsFirstLevel() {
    // Called on a battle already built: the field stays the fixture's, and only the campaign's
    // state and the level's name change. It has to come before Win or Lose, as the reward is
    // worked out from them.
    CampaignData::StartCampaign(CampaignData::NORMAL);
    Game::levelToLoad = "Level1";
}

TEST(HudEndScreens, ALostCampaignBattlesGemsLandOnTheDefeatScreen) {
    HudBattle battle;
    PlayAsANewCampaignsFirstLevel();
    battle.game->Lose();
    battle.RunSeconds(Game::LOSE_DELAY + 0.1f);
    ASSERT_TRUE(battle.hud().defeatScreen->activeSelf());
    battle.RunSeconds(GEMS_LANDED);
    // A fifth of level 1's win on Normal: floor(0.2 x (3 x 1 + 5 - 3)).
    EXPECT_EQ(battle.game->gemReward, 1);
    EXPECT_EQ(battle.Part("Defeat Screen/Panel/Gems/Count").GetComponent<engine::Text>()->text(), "+1");
    // The player had no gems before, so the total equals this one reward.
    EXPECT_EQ(ShopData::gems, 1);
}

TEST(HudEndScreens, AWonCampaignBattlePaysItsRewardAndTheWinScreenShowsIt) {
    HudBattle battle;
    PlayAsANewCampaignsFirstLevel();
    battle.game->Win();
    battle.RunSeconds(Game::WIN_DELAY + 0.1f);
    battle.RunSeconds(GEMS_LANDED);
    // Level 1 won on Normal moves the campaign to level 2, whose reward is 3 x 2 + 5 - 3.
    EXPECT_EQ(battle.Part("Win Screen/Panel/Gems/Count").GetComponent<engine::Text>()->text(), "+8");
    // 3 x 2 + 5 - 3 = 8. Both the total in memory and the stored record are checked, since a
    // reward that was only counted in memory would be lost with the next load.
    EXPECT_EQ(ShopData::gems, 8);
    EXPECT_EQ(ShopData::StoredRecord()["gems"], 8);
}

TEST(HudEndScreens, TheDefeatScreenGivesTheLevelsTip) {
    HudBattle battle;
    // Set before the loss, so it is in place when the defeat screen takes its message.
    battle.CurrentLevel().tip = "Build more miners";
    battle.game->Lose();
    battle.RunSeconds(Game::LOSE_DELAY + 0.1f);
    ASSERT_TRUE(battle.hud().defeatScreen->activeSelf());
    battle.Frame();
    EXPECT_EQ(battle.Part("Defeat Screen/Panel/Message").GetComponent<engine::Text>()->text(), "Build more miners");
}

TEST(HudEndScreens, RestartPlaysTheSameLevelAgainAfterTheLoadingScreen) {
    HudBattle battle("MinersAndSwords");
    BattleScene::Register(battle.engine.scenes());
    // By id, not address: the new battle may be built where the old one was freed.
    const int first = battle.game->gameObject().instanceId();
    battle.game->Lose();
    battle.RunSeconds(Game::LOSE_DELAY + 0.1f);
    battle.ButtonAt("Defeat Screen/Panel/Restart").Press();
    battle.engine.RunFrames(3);
    EXPECT_EQ(Game::instance->gameObject().instanceId(), first) << "the loading screen shows for its minimum time first";
    battle.engine.RunSeconds(LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f);
    ASSERT_NE(Game::instance, nullptr);
    EXPECT_NE(Game::instance->gameObject().instanceId(), first);
    EXPECT_EQ(Game::levelToLoad, "MinersAndSwords");
    EXPECT_TRUE(Game::instance->hasStarted) << "no start-of-level scroll holds it";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Left up, the flag would carry over and start the battle after this one without its opening
    // wait too.
    EXPECT_FALSE(Hud::startNextBattleAtOnce);
}

TEST(HudEndScreens, QuitLeavesForTheMainMenuAfterTheLoadingScreen) {
    HudBattle battle("MinersAndSwords");
    BattleScene::Register(battle.engine.scenes());
    // An empty scene is enough: the test asks only for the active scene's name and that no game is
    // left in it.
    battle.engine.scenes().Register("MainMenu", [](engine::World&) {});
    battle.hud().Pause();
    battle.Frame();
    battle.ButtonAt("Pause Menu/Panel/Quit").Press();
    battle.engine.RunFrames(3);
    EXPECT_NE(battle.engine.scenes().activeScene(), "MainMenu") << "the loading screen shows for its minimum time first";
    battle.engine.RunSeconds(LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f);
    // An ASSERT, because the checks below mean nothing while the battle is still the active scene.
    ASSERT_EQ(battle.engine.scenes().activeScene(), "MainMenu");
    EXPECT_EQ(Game::instance, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "every scene load ends unpaused";
}

// Holds the key for one frame and releases it for another, so the screen sees a full press and a
// second call with the same key counts as a new one.
void PressKey(HudBattle& battle, engine::Key key) {
    battle.engine.input().SetKey(key, true);
    battle.Frame();
    battle.engine.input().SetKey(key, false);
    battle.Frame();
}

// The keyboard alone finishes a battle's screens: Enter takes the default button.
TEST(HudKeys, EnterResumesFromThePauseMenu) {
    HudBattle battle;
    battle.hud().Pause();
    battle.Frame();
    // No control is chosen first: Enter alone has to find Resume.
    PressKey(battle, engine::Key::RETURN);
    EXPECT_FALSE(battle.hud().pauseMenu->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(HudKeys, EnterOnTheDefeatScreenPlaysAgainAndTabReachesBothButtons) {
    HudBattle battle("MinersAndSwords");
    BattleScene::Register(battle.engine.scenes());
    const int first = battle.game->gameObject().instanceId();
    battle.game->Lose();
    battle.RunSeconds(Game::LOSE_DELAY + 0.1f);
    // Belongs to the first battle's screen, so it is read before Enter brings the next battle.
    const auto& keys = *battle.hud().defeatScreen->GetComponent<MenuKeys>();
    EXPECT_EQ(keys.Controls().size(), 2u);
    // Enter must do what the Restart button does, so a battle with a new id has to follow once
    // loading is over.
    PressKey(battle, engine::Key::RETURN);
    battle.engine.RunSeconds(LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f);
    ASSERT_NE(Game::instance, nullptr);
    EXPECT_NE(Game::instance->gameObject().instanceId(), first);
}

}  // namespace
