/*
 * Plays campaign levels from their content and checks that each script goes through its steps and
 * ends as its rules demand. A test builds a ScriptedBattle for a level name, casts the current
 * level to its script class, and advances frames with RunUntil, RunSeconds or RunFixedSteps while
 * the autopilot's hands tap and press. Progress is read from the script's state, which holds the
 * address of one of the class's own members and can be compared with it directly. Tests that need
 * a certain course switch off handsOn or computerPlays, or change the level's clock and spawn
 * groups before going on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedBattle.h"
#include "app/core/DevMode.h"
#include "battle/Miner.h"
#include "battle/Statue.h"
#include "battle_ui/FadeOutIn.h"
#include "battle_ui/Hud.h"
#include "campaign/AmbushLevel.h"
#include "campaign/GiantBossLevel.h"
#include "campaign/Level4.h"
#include "campaign/Level7.h"
#include "campaign/Level9.h"
#include "campaign/LastAmbushLevel.h"
#include "battle_ui/TimerView.h"
#include "platform/ui/Text.h"
#include "campaign/ScriptPrompts.h"
#include "campaign/Tutorial.h"
#include "economy/core/ShopData.h"
#include "economy/core/SkinData.h"
#include "campaign/core/CampaignData.h"
#include "platform/Time.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/Skeleton.h"
#include "units/Valkyrie.h"
#include "storage/Save.h"

namespace {

TEST(IntroductionTaps, LevelFourNeedsSixTapsAndLevelNineThree) {
    for (const auto& [level, taps] : {std::pair{"Level4", 6}, std::pair{"Level9", 3}}) {
        ScriptedBattle battle(level);
        // The hands would tap through the messages themselves and spoil the count.
        battle.handsOn = false;
        auto& introduction = dynamic_cast<IntroductionLevel&>(battle.CurrentLevel());
        battle.RunFixedSteps(5);
        EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), introduction.welcomeTerms.front()) << level;
        // Stops one tap short of the number: for Level4 five taps must leave the introduction
        // open, and the sixth, made below, must close it. This catches both a message too many and
        // one too few.
        for (int tap = 1; tap < taps; ++tap) battle.TapOnce();
        EXPECT_FALSE(introduction.IsIntroductionOver()) << level << " after " << taps - 1 << " taps";
        battle.TapOnce();
        EXPECT_TRUE(introduction.IsIntroductionOver()) << level;
        EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), introduction.welcomeTerms.back()) << level;
    }
}

TEST(TutorialScript, RunsFromTheFirstMessageToTheWinThroughEveryLesson) {
    ScriptedBattle battle("Level1");
    auto& tutorial = dynamic_cast<Tutorial&>(battle.CurrentLevel());
    StepLog<Tutorial::State> log;
    EXPECT_FALSE(ScriptPrompts::IsSkipShown()) << "a first-time player sees no skip button at first";
    // The state is noted inside the condition, which RunUntil evaluates before each frame, so the
    // opening step is logged before anything moves. StepLog drops repeats, leaving one entry for a
    // step that lasts many frames. A step that began and ended within a single frame would not be
    // seen.
    const bool won = battle.RunUntil([&] { log.Note(tutorial.state); return battle.game->HasEnded(); }, 900);
    ASSERT_TRUE(won);
    EXPECT_TRUE(battle.FriendlyWon());
    const std::vector<Tutorial::State> lessons = {
        &Tutorial::WelcomeStart, &Tutorial::WelcomeMid1, &Tutorial::WelcomeMid2, &Tutorial::WelcomeMid3,
        &Tutorial::WelcomeMid4, &Tutorial::WelcomeEnd, &Tutorial::BuildMiner, &Tutorial::SelectMiner,
        &Tutorial::MineGold, &Tutorial::DeselectMiner, &Tutorial::BuildTwoVorlash, &Tutorial::Attack,
        &Tutorial::SwipeToMoveScreenAndLookAtEnemyCastle, &Tutorial::KillTheStatue,
        &Tutorial::WaitToShowTipForBuildingUnits};
    // Keeps std::equal below from reading past the end of a shorter log. The lessons are compared
    // as a prefix, so the script may pass through further steps after them.
    ASSERT_GE(log.steps.size(), lessons.size());
    EXPECT_TRUE(std::equal(lessons.begin(), lessons.end(), log.steps.begin()));
    EXPECT_EQ(Save::provider().GetInt(Tutorial::SEEN_KEY, 0), 1);
}

TEST(TutorialScript, TheMinerFillsItsBagInThreeHitsAndGetsItsOwnBack) {
    ScriptedBattle battle("Level1");
    auto& tutorial = dynamic_cast<Tutorial&>(battle.CurrentLevel());
    ASSERT_TRUE(battle.RunUntil([&] { return tutorial.state == &Tutorial::MineGold; }, 120));
    auto* miner = dynamic_cast<Miner*>(tutorial.minerSelected);
    ASSERT_NE(miner, nullptr);
    // The added 1 makes up for the remainder of the division. In whole numbers a bag of 100 gives
    // 33 + 1 = 34 per hit: two hits make 68 and three make 102, so the third one fills it.
    EXPECT_EQ(miner->amountMinedPerHit, miner->bagSize / 3 + 1);
    // RunUntil compares its limit with the engine's running clock, not with the time since the
    // call. The 240 therefore includes whatever the first wait has used.
    ASSERT_TRUE(battle.RunUntil([&] { return tutorial.state == &Tutorial::DeselectMiner; }, 240));
    EXPECT_EQ(miner->amountMinedPerHit, tutorial.originalAmountMinedPerHit);
}

TEST(TutorialScript, AReturningPlayerSeesTheSkipButtonAndSkips) {
    ScriptedBattle battle("Level1");
    // Has to come after the battle is constructed, since the constructor switches to fresh saves,
    // and before the first steps, in which the script decides about the button.
    Save::provider().SetInt(Tutorial::SEEN_KEY, 1);
    battle.handsOn = false;
    auto& tutorial = dynamic_cast<Tutorial&>(battle.CurrentLevel());
    battle.RunFixedSteps(3);
    ASSERT_TRUE(ScriptPrompts::IsSkipShown());
    const int miners = battle.Friendly().NumberOfUnitsOfType(UnitType::MINER);
    tutorial.SkipTutorial();
    // Read straight after the call with no frame between, so skipping must change the state, hide
    // the button and hand over the units at once.
    EXPECT_EQ(tutorial.state, &Tutorial::Finish);
    EXPECT_FALSE(ScriptPrompts::IsSkipShown());
    EXPECT_EQ(battle.Friendly().NumberOfUnitsOfType(UnitType::MINER), miners + 2);
    EXPECT_EQ(battle.Friendly().NumberOfUnitsOfType(UnitType::BERSERKER), 2);
}

TEST(AmbushScript, TeachesTheItemAndTheGarrisonThenIsWonAfterSunset) {
    ScriptedBattle battle("Level2");
    auto& ambush = dynamic_cast<AmbushLevel&>(battle.CurrentLevel());
    // Read before the first frame, while the script has not lent its item yet. Lending adds one
    // and casting uses one up, so the count must come out the same at the end.
    const int lentBefore = ShopData::GetNumberOfItemInInventory(AmbushLevel::LENT_ITEM);
    StepLog<AmbushLevel::State> log;
    ASSERT_TRUE(battle.RunUntil([&] { log.Note(ambush.state); return battle.game->HasEnded(); }, 900));
    EXPECT_TRUE(battle.FriendlyWon());
    const std::vector<AmbushLevel::State> lesson = {
        &AmbushLevel::WelcomeStart, &AmbushLevel::WelcomeMid, &AmbushLevel::WelcomeEnd,
        &AmbushLevel::LetsOpenInventory, &AmbushLevel::WhatIsTheInventory,
        &AmbushLevel::CastMinerHustleToGiveYourWorkersATemproraryBoost, &AmbushLevel::OhNoTheAmbushIsStarting,
        &AmbushLevel::GarrisonYourTroops, &AmbushLevel::WaitForArchersToKillTheOpponents,
        &AmbushLevel::EnterAmbush, &AmbushLevel::Ambush};
    // Compares the whole log, unlike the tutorial's prefix check: Ambush must be the last step and
    // stay the state until the battle ends.
    EXPECT_EQ(log.steps, lesson);
    EXPECT_GT(ambush.timeElapsed, ambush.timeForSunToSet);
    EXPECT_EQ(ambush.hustlesToSubtract, 0) << "the lent item was cast";
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(AmbushLevel::LENT_ITEM), lentBefore);
    EXPECT_EQ(Save::provider().GetInt(AmbushLevel::SEEN_KEY, 0), 1);
}

// Kills of units that no spawn group brought (here one built for the enemy on the side) once
// made the kill count pass the spawned count for good, and the level could never be won.
TEST(AmbushScript, IsWonThoughMoreEnemiesDiedThanTheSpawnGroupsBrought) {
    ScriptedBattle battle("Level2");
    auto& ambush = dynamic_cast<AmbushLevel&>(battle.CurrentLevel());
    // The extra enemy is added once the battle phase has begun, so the lesson's own steps are not
    // disturbed by it.
    ASSERT_TRUE(battle.RunUntil([&] { return ambush.state == &AmbushLevel::Ambush; }, 300));
    battle.Place(battle.Enemy(), UnitType::BERSERKER, {battle.game->RightFieldEdge() - 3, -3.5f});
    ASSERT_TRUE(battle.RunUntil([&] { return battle.game->HasEnded(); }, 900));
    EXPECT_TRUE(battle.FriendlyWon());
    // Proves that the situation really arose; without this check the test could pass with the
    // counts still in balance.
    EXPECT_GT(ambush.killedEnemiesCount, ambush.spawnedEnemyUnits);
}

TEST(AmbushScript, SkippingGivesGoldAndTwoSwordsAndStartsTheBattlePhaseAtOnce) {
    ScriptedBattle battle("Level2");
    battle.handsOn = false;
    auto& ambush = dynamic_cast<AmbushLevel&>(battle.CurrentLevel());
    // This tap makes the script lend its item, which is why one is still owed after the skip. Gold
    // and units are counted after it, so the differences below come from the skip alone.
    battle.TapOnce();
    const int gold = battle.Friendly().gold;
    const int swords = battle.Friendly().NumberOfUnitsOfType(UnitType::BERSERKER);
    ambush.SkipTutorial();
    EXPECT_EQ(ambush.state, &AmbushLevel::Ambush);
    EXPECT_EQ(battle.Friendly().gold, gold + AmbushLevel::SKIP_GOLD);
    EXPECT_EQ(battle.Friendly().NumberOfUnitsOfType(UnitType::BERSERKER), swords + 2);
    // The time to sunset counts from the start of the battle phase, not from the start of the
    // level.
    EXPECT_EQ(ambush.timeElapsed, 0);
    EXPECT_EQ(ambush.hustlesToSubtract, 1) << "the lent item is still to be taken back";
}

TEST(AmbushScript, TheLentItemIsTakenBackWhenTheLevelEndsUncast) {
    // The lambda gives the battle a scope of its own, so the level has ended before the inventory
    // is read again below. The check inside is an EXPECT because gtest's ASSERT macros return
    // without a value and do not compile in a function that returns an int.
    const int before = [] {
        ScriptedBattle battle("Level2");
        battle.handsOn = false;
        const int owned = ShopData::GetNumberOfItemInInventory(AmbushLevel::LENT_ITEM);
        battle.TapOnce();
        EXPECT_EQ(ShopData::GetNumberOfItemInInventory(AmbushLevel::LENT_ITEM), owned + 1);
        return owned;
    }();
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(AmbushLevel::LENT_ITEM), before);
}

// Level 7: the enemy holds back until hit or until the sun sets; beating its army wins and
// its statue does not matter.
class TimedLevel : public testing::Test {
protected:
    // Must stay declared before level, whose initialiser calls into it; members are built in order
    // of declaration. The cast to a reference throws std::bad_cast if the content names another
    // level class.
    ScriptedBattle battle{"Level7"};
    Level7& level = dynamic_cast<Level7&>(battle.CurrentLevel());
};

// The computer plays the friendly side here by default and attacks, which provokes the enemy
// before sunset. The win has to come with no enemy soldier left.
TEST_F(TimedLevel, IsWonByAttacking) {
    ASSERT_TRUE(battle.RunUntil([&] { return battle.game->HasEnded(); }, 900));
    EXPECT_TRUE(battle.FriendlyWon());
    EXPECT_TRUE(level.clock.hasBeenAgroed);
    EXPECT_EQ(battle.Enemy().militaryPopulation, 0);
}

TEST_F(TimedLevel, IsWonByWaitingBehindTheWallUntilSunset) {
    battle.computerPlays = false;
    // Set well above the 10 seconds run below, so the first checks fall at half time, while the
    // enemy should still be holding back.
    level.clock.timeForSunToSet = 20;
    // No further groups can join the enemy, so the twenty units placed below face a limited army.
    level.enemyTeam.spawnGroups.clear();
    const float wall = battle.game->LeftFieldEdge() + 9;
    for (UnitType type : {UnitType::GIANT, UnitType::ARCHER, UnitType::VALKYRIE, UnitType::BERSERKER})
        for (int i = 0; i < 5; ++i) battle.Place(battle.Friendly(), type, {wall, -3.5f});
    battle.RunSeconds(10);
    EXPECT_EQ(battle.Enemy().stance, Team::Stance::DEFEND) << "the enemy waits while nobody hits it";
    EXPECT_FALSE(level.clock.hasBeenAgroed);
    ASSERT_TRUE(battle.RunUntil([&] { return battle.game->HasEnded(); }, 600));
    EXPECT_TRUE(battle.FriendlyWon());
    // The standing statue shows that the win came from beating the army.
    EXPECT_FALSE(battle.game->enemyStatue->IsDead());
}

TEST_F(TimedLevel, TheTimerCountsDownAndGoesForGoodAtSunset) {
    battle.computerPlays = false;
    level.clock.timeForSunToSet = 5;
    battle.RunSeconds(2);
    TimerView& timer = *battle.hud().timerView;
    ASSERT_TRUE(timer.isShown());
    // The digit shows the remaining time cut to whole seconds. After slightly more than 2 of the 5
    // seconds about 2.9 are left, which reads as 2.
    EXPECT_EQ(timer.secondsSecondDigit->text(), "2") << "a little under 3 s left";
    battle.RunSeconds(4);
    EXPECT_FALSE(timer.isShown());
    // Winds the clock back to before sunset. A timer that looked at nothing but the remaining time
    // would show itself again here.
    level.clock.timeElapsed = 0;
    battle.RunSeconds(1);
    EXPECT_FALSE(timer.isShown()) << "it does not come back";
}

TEST_F(TimedLevel, TheEnemyStatueFallingWinsNothing) {
    // Sets the health directly, so the statue falls without a fight and the enemy army stays out
    // of the result.
    battle.game->enemyStatue->health = 0;
    battle.RunSeconds(1);
    EXPECT_FALSE(battle.game->HasEnded());
}

// Level 10: survive until sunset; an army beaten before then does not win.
TEST(SurvivalLevel, IsWonOnlyOnceTheSunHasSetWithNoEnemySoldierLeft) {
    ScriptedBattle battle("Level10");
    auto& level = dynamic_cast<LastAmbushLevel&>(battle.CurrentLevel());
    battle.computerPlays = false;
    battle.RunSeconds(25);
    // A copy, so the loop stays valid if a kill takes the unit out of the team's own list. The
    // statue is spared, because the case under test is a beaten army.
    const std::vector<Unit*> enemies = battle.Enemy().units;
    for (Unit* unit : enemies)
        if (unit->type != UnitType::STATUE) unit->Kill(false, 1, false);
    battle.RunSeconds(2);
    EXPECT_EQ(battle.Enemy().militaryPopulation, 0);
    EXPECT_FALSE(battle.game->HasEnded()) << "the sun has not set";
    // The groups go first and the clock jumps afterwards. In the other order a late group could
    // bring soldiers after sunset and hold up the win.
    level.enemyTeam.spawnGroups.clear();
    level.clock.timeElapsed = level.clock.timeForSunToSet;
    battle.RunSeconds(1);
    EXPECT_TRUE(battle.FriendlyWon());
}

// Level 13: the statue's fall releases the boss; beating it plays the ending, whose taps drive
// time on; the win comes once, from the ending.
class BossLevel : public testing::Test {
protected:
    // The fixture's members, the battle among them, are already built when this runs. Dev mode is
    // global and is needed for the H key, so TearDown switches it off again for the tests that
    // follow. With the computer's play off, the friendly side does not decide the fight by itself.
    void SetUp() override {
        DevMode::Set(true);
        battle.computerPlays = false;
    }
    void TearDown() override { DevMode::Set(false); }
    // Holds the key for one frame and releases it for the next, so a second call counts as a new
    // press. Both frames go through battle.Frame, which keeps the hands tapping meanwhile.
    void PressH() {
        battle.engine.input().SetKey(engine::Key::H, true);
        battle.Frame();
        battle.engine.input().SetKey(engine::Key::H, false);
        battle.Frame();
    }
    // The first press brings down the statue, which lets the boss out, and the second brings down
    // the boss. The wait between them matters: pressed before isGiantAlive is set, the second
    // press would find no boss. The helper returns void because gtest's ASSERT macros need that,
    // and a failed one ends the helper, not the calling test.
    void BeatTheStatueAndTheBoss() {
        ASSERT_TRUE(battle.RunUntil([&] { return boss.IsIntroductionOver(); }, 30));
        PressH();
        ASSERT_TRUE(battle.RunUntil([&] { return boss.isGiantAlive; }, 60));
        EXPECT_FALSE(battle.game->HasEnded()) << "the statue's fall alone wins nothing";
        PressH();
        ASSERT_TRUE(battle.RunUntil([&] { return boss.state == &GiantBossLevel::WaitForAnimationToPlayOut; }, 120));
    }

    ScriptedBattle battle{"Level13"};
    GiantBossLevel& boss = dynamic_cast<GiantBossLevel&>(battle.CurrentLevel());
};

TEST_F(BossLevel, WithTapsTheEndingPlaysEveryLineAndWinsOnce) {
    // CampaignData is static and knows nothing of the level name the battle was opened with, so
    // the campaign is put on its last level by hand for the win to finish it.
    CampaignData::level = CampaignData::LEVEL_COUNT;
    BeatTheStatueAndTheBoss();
    ASSERT_TRUE(battle.RunUntil([&] { return battle.game->HasEnded(); }, 300));
    EXPECT_TRUE(battle.FriendlyWon());
    EXPECT_EQ(battle.Enemy().units.size(), 1u) << "every enemy but the statue died";
    EXPECT_GE(boss.totalTaps, 4);
    // Higher than the 2 reached in the test without taps, since each line depends on the one
    // before it having been played.
    EXPECT_EQ(boss.endSequenceAudio, 6);
    // Runs past Game::WIN_DELAY, because the campaign's progress is checked after the win has been
    // declared and its delay has passed.
    battle.RunSeconds(Game::WIN_DELAY + 1);
    EXPECT_TRUE(CampaignData::isCampaignFinished) << "the finale's win finishes the campaign";
    EXPECT_EQ(CampaignData::level, CampaignData::LEVEL_COUNT);
}

TEST_F(BossLevel, WithoutTapsTimeNearlyStopsButTheFadeStillComes) {
    BeatTheStatueAndTheBoss();
    // Switched off only now, as the introduction needs the taps to get through. From here on no
    // tap drives time along.
    battle.handsOn = false;
    // Measured in unscaled time, because game time hardly advances in this window and would hide
    // how long it lasts.
    const double windowOpened = engine::Time::unscaledTime();
    ASSERT_TRUE(battle.RunUntil([&] { return boss.state != &GiantBossLevel::WaitForAnimationToPlayOut; }, 300));
    EXPECT_EQ(boss.totalTaps, 0);
    EXPECT_EQ(boss.endSequenceAudio, 2) << "a missed line blocks the later ones";
    EXPECT_GT(engine::Time::unscaledTime() - windowOpened, 20) << "the window lasted long in real time";
    ASSERT_TRUE(battle.RunUntil([&] { return battle.game->HasEnded(); }, 300));
    EXPECT_TRUE(battle.FriendlyWon());
}

TEST_F(BossLevel, TheBrokenStatueRaisesItsDustAndShowsTheGiantItHeld) {
    ASSERT_TRUE(battle.RunUntil([&] { return boss.IsIntroductionOver(); }, 30));
    Statue& statue = *battle.game->enemyStatue;
    const std::vector<Unit*> figures = GiantBossLevel::StoneGiants();
    // Null unless there is exactly one giant, so that none and several both fail the assertion
    // below instead of leading to a wrong figure.
    Unit* figure = figures.size() == 1 ? figures.front() : nullptr;
    // The dust is still hidden at this moment, as checked below, so the search has to include
    // inactive objects.
    auto* dust = statue.gameObject().GetComponentInChildren<engine::ParticleEmitter>(true);
    ASSERT_TRUE(figure && dust) << "the finale's statue holds one giant and its dust";
    EXPECT_FALSE(figure->gameObject().activeInHierarchy());
    EXPECT_FALSE(dust->gameObject().activeInHierarchy());
    engine::GameObject& carving = statue.skeletonAnimation->gameObject();
    // Noted while the carving still stands; the giant that replaces it must appear at the same
    // depth.
    const float carvingZ = carving.transform().position().z;
    PressH();
    ASSERT_TRUE(battle.RunUntil([&] { return dust->gameObject().activeInHierarchy(); }, 60));
    // One more frame after the dust is shown, so the emitter has run before its particles are
    // counted.
    battle.Frame();
    EXPECT_GT(dust->system().ParticleCount(), 0) << "the dust bursts as it is shown";
    EXPECT_FALSE(figure->gameObject().activeInHierarchy()) << "the carving still stands as the cracks open";
    ASSERT_TRUE(battle.RunUntil([&] { return figure->gameObject().activeInHierarchy(); }, 60));
    EXPECT_FALSE(carving.activeSelf()) << "the carving gives way to the giant";
    EXPECT_FLOAT_EQ(figure->transform().position().z, carvingZ);
    EXPECT_FALSE(figure->enabled()) << "a figure in no team runs none of a unit's rules";
    battle.RunSeconds(3);
    EXPECT_TRUE(figure->gameObject().activeInHierarchy()) << "it stands on the plinth a while";
    ASSERT_TRUE(battle.RunUntil([&] { return boss.isGiantAlive; }, 60));
    EXPECT_FALSE(figure->gameObject().activeInHierarchy()) << "the boss leaves the plinth empty";
}

TEST_F(BossLevel, TheLandDarkensBeforeTheBossComes) {
    ASSERT_TRUE(battle.RunUntil([&] { return boss.IsIntroductionOver(); }, 30));
    // Looked up by name under each layer. Both effects exist from the start but are switched off,
    // and the script only has to activate them.
    engine::GameObject* ash = boss.middlegroundObject->FindChild(GiantBossLevel::MIDDLEGROUND_TRIGGER);
    engine::GameObject* sky = boss.backgroundObject->FindChild(GiantBossLevel::BACKGROUND_TRIGGER);
    ASSERT_TRUE(ash && sky) << "the level hangs its effects on the middle-ground and the background";
    EXPECT_FALSE(ash->activeSelf());
    EXPECT_FALSE(sky->activeSelf());
    PressH();
    ASSERT_TRUE(battle.RunUntil([&] { return ash->activeSelf(); }, 60));
    EXPECT_TRUE(sky->activeSelf()) << "both layers change together";
    EXPECT_FALSE(boss.isGiantAlive) << "before the boss comes";
    EXPECT_TRUE(battle.RunUntil([&] { return boss.isGiantAlive; }, 60));
    // Uses activeInHierarchy, which also fails when a parent layer has been switched off,
    // something activeSelf would miss.
    EXPECT_TRUE(ash->activeInHierarchy() && sky->activeInHierarchy()) << "and they stay for the fight";
}

TEST_F(BossLevel, TheEndingsSpearSoldierWearsTheChosenSkinsGearOfItsUpgrades) {
    // The three levels differ, so a mix-up between the pieces shows: spear level 2 must give
    // spear2, helmet level 1 helm1 and shield level 3 shield3. They are set before the ending
    // creates its soldier.
    CampaignData::SetUpgradeLevel("quenrik_spear", 2);
    CampaignData::SetUpgradeLevel("quenrik_helmet", 1);
    CampaignData::SetUpgradeLevel("quenrik_shield", 3);
    ASSERT_TRUE(battle.RunUntil([&] { return boss.IsIntroductionOver(); }, 30));
    PressH();
    ASSERT_TRUE(battle.RunUntil([&] { return boss.isGiantAlive; }, 60));
    // Counted after the boss has come and before it falls, so a change in these numbers can be
    // laid to the soldier of the ending.
    const size_t friendlyUnits = battle.Friendly().units.size();
    const int military = battle.Friendly().militaryPopulation;
    const int built = battle.Friendly().unitsBuilt;
    PressH();
    ASSERT_TRUE(battle.RunUntil([&] { return boss.state == &GiantBossLevel::RunQuenrikTowardsGiant; }, 120));
    ASSERT_NE(boss.quenrik, nullptr);
    const Unit& soldier = *boss.quenrik;
    // Returns an empty name for a missing slot or a slot with nothing attached, so either case
    // fails as a plain mismatch and not on a null pointer.
    const auto shown = [&](const char* slot) {
        const engine::Slot* found = soldier.skeletonAnimation->skeleton().FindSlot(slot);
        return found && found->GetAttachment() ? found->GetAttachment()->Name() : std::string();
    };
    EXPECT_EQ(soldier.team, battle.game->friendlyTeam);
    EXPECT_EQ(soldier.GetCurrentSkin().name, SkinData::GetCurrentSkin(Kelvora::Skin::SkinableUnit::QUENRIK).name);
    EXPECT_EQ(soldier.skeletonAnimation->skeleton().GetSkin().Name(), GiantBossLevel::QUENRIK_SKIN);
    EXPECT_EQ(shown("weapon"), "spear2");
    EXPECT_EQ(shown("helm"), "helm1");
    EXPECT_EQ(shown("Arrow1"), "shield3");
    EXPECT_FALSE(dynamic_cast<const Valkyrie&>(soldier).madnessEffect->activeSelf());
    EXPECT_FALSE(soldier.enabled()) << "the ending moves it, not its own rules";
    EXPECT_EQ(battle.Friendly().units.size(), friendlyUnits) << "in no team list";
    EXPECT_EQ(battle.Friendly().militaryPopulation, military);
    EXPECT_EQ(battle.Friendly().unitsBuilt, built) << "the player built no soldier";
    // The upgrades are static and outlast this battle, so they go back to 0 for later tests.
    for (const char* upgrade : {"quenrik_spear", "quenrik_helmet", "quenrik_shield"}) CampaignData::SetUpgradeLevel(upgrade, 0);
}

TEST_F(BossLevel, TheCameraClosesInAndTheScreenFadesToBlackBeforeTheWinAndComesBackForIt) {
    BeatTheStatueAndTheBoss();
    // A reference to the live camera; the size and distance below are copies from before the
    // close-up to compare it with.
    const engine::CameraComponent& camera = *battle.game->mainCamera;
    const float sizeBefore = camera.orthographicSize;
    const float distanceBefore = std::fabs(camera.transform().position().x - boss.quenrik->X());
    ASSERT_TRUE(battle.RunUntil([&] { return boss.state == &GiantBossLevel::FadeOut; }, 300));
    EXPECT_LT(camera.orthographicSize, sizeBefore - 1) << "the camera closes in after the boss falls";
    EXPECT_GT(camera.orthographicSize, GiantBossLevel::CLOSE_UP_SIZE);
    // The small margin accepts a camera that was already level with the soldier and did not move,
    // but not one that drifts away.
    EXPECT_LT(std::fabs(camera.transform().position().x - boss.quenrik->X()), distanceBefore + 0.01f)
        << "towards the soldier";
    FadeOutIn* veil = GiantBossLevel::Veil();
    ASSERT_NE(veil, nullptr) << "the ending makes its veil";
    EXPECT_EQ(veil->Alpha(), 0);
    // Just under 3 seconds into FadeOut the veil must still be fully clear.
    battle.RunSeconds(2.9);
    EXPECT_EQ(veil->Alpha(), 0) << "the scene lingers before it darkens";
    ASSERT_TRUE(battle.RunUntil([&] { return battle.game->HasEnded(); }, 400));
    EXPECT_GT(veil->Alpha(), 0.9f) << "the win is declared in the dark";
    EXPECT_TRUE(battle.FriendlyWon());
    // The veil pointer from above must not be used after this wait, since Veil() returning null
    // means that the object is gone.
    ASSERT_TRUE(battle.RunUntil([&] { return GiantBossLevel::Veil() == nullptr; }, 420)) << "the veil lifts and goes";
}

TEST_F(BossLevel, TheDevelopmentKeyNeedsDevMode) {
    // Undoes what SetUp switched on, so the same key press that fells the statue in the other
    // tests must do nothing here.
    DevMode::Set(false);
    ASSERT_TRUE(battle.RunUntil([&] { return boss.IsIntroductionOver(); }, 30));
    PressH();
    battle.RunSeconds(1);
    EXPECT_FALSE(battle.game->enemyStatue->IsDead());
}

}  // namespace
