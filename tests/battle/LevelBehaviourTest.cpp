/*
 * Plays battles on small fixture levels and checks the rules a level applies over time and space:
 * spawn groups, tips, the decision, and the layout and scrolling of the scenery. A test builds a
 * battle from a level name, may change the level's fields, calls Start() and then moves the clock
 * by seconds or fixed steps. Tests that never call Start() check what loading alone has already
 * set up. The campaign flags are static and outlive a battle, so the fixture clears them after
 * each test.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Statue.h"
#include "battle/TeamAi.h"
#include "battle_ui/Hud.h"
#include "campaign/core/CampaignData.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

// Holds no battle itself: each test builds its own, because the level name differs and some
// settings must be in place before the battle is built or started.
class LevelBehaviour : public testing::Test {
protected:
    // Runs after every test, also after a failed one. A flag left set would silence a tip, or
    // unlock all unit kinds, in whichever test came next.
    ~LevelBehaviour() override {
        CampaignData::isCampaignFinished = false;
        CampaignData::hasShownAttackTip = false;
        CampaignData::hasShownDefendTip = false;
    }
    static const engine::Text& TipText(const BattleFixture& battle) {
        return *battle.game->tutorialMessage->GetComponentInChildren<engine::Text>(true);
    }
    static bool TipShown(const BattleFixture& battle) { return battle.game->tutorialMessage->activeSelf(); }
};

// Start() is not called, so the opponent, the gold and the stances must all be in place once the
// battle is built. Only the enemy gets an AI; the friendly side has none.
TEST_F(LevelBehaviour, LoadAiInstallsTheEnemysOpponentAndTheStartingGold) {
    BattleFixture battle("Scenery");
    EXPECT_TRUE(battle.CurrentLevel().enemyAi);
    EXPECT_EQ(battle.CurrentLevel().enemyAi->team, &battle.Enemy());
    EXPECT_FALSE(battle.CurrentLevel().friendlyAi);
    EXPECT_EQ(battle.Friendly().gold, 100);
    EXPECT_EQ(battle.Enemy().gold, 200);
    EXPECT_EQ(battle.Enemy().stance, Team::Stance::ATTACK);
    EXPECT_EQ(battle.Friendly().stance, Team::Stance::DEFEND);
}

TEST_F(LevelBehaviour, ASpawnGroupFiresOnTheFirstFrameAfterItsTime) {
    BattleFixture battle("Plain");
    // Replaces the level's groups between loading and starting, so that exactly one group of two
    // is due at 30 s.
    battle.CurrentLevel().enemyTeam.spawnGroups = {{false, 30, {UnitType::BERSERKER, UnitType::BERSERKER}}};
    battle.Start();
    // The two runs end at 29.95 s and 30.05 s, close on either side of the due time.
    battle.RunSeconds(29.95f);
    EXPECT_EQ(battle.Enemy().NumberOfUnitsOfType(UnitType::BERSERKER), 0);
    battle.RunSeconds(0.1f);
    EXPECT_EQ(battle.Enemy().NumberOfUnitsOfType(UnitType::BERSERKER), 2);
    EXPECT_EQ(battle.CurrentLevel().spawnedEnemyUnits, 2);
    EXPECT_EQ(battle.Enemy().population, 2) << "spawned with population";
    // Brings the clock to about 61 s, beyond a second span of 30 s, so a group that repeated would
    // show up in unitsBuilt.
    battle.RunSeconds(31);
    EXPECT_EQ(battle.Enemy().unitsBuilt, 2) << "once";
}

TEST_F(LevelBehaviour, PausedSpawnGroupsStopTheirClock) {
    BattleFixture battle("Plain");
    battle.CurrentLevel().enemyTeam.spawnGroups = {{false, 30, {UnitType::BERSERKER}}};
    battle.Start();
    battle.RunSeconds(10);
    battle.CurrentLevel().SetPauseSpawnGroups(true);
    const float clock = battle.CurrentLevel().SpawnGroupTimer();
    // With the first 10 s this makes 50 s of battle, well past the group's 30 s. The group's timer
    // must stand still, not just hold back the units.
    battle.RunSeconds(40);
    EXPECT_FLOAT_EQ(battle.CurrentLevel().SpawnGroupTimer(), clock);
    EXPECT_EQ(battle.Enemy().unitsBuilt, 0);
}

TEST_F(LevelBehaviour, ADamagedEnemyStatueReleasesTheDesperationGroupOnce) {
    BattleFixture battle("Plain");
    battle.CurrentLevel().desperationSpawnGroup = {false, 0, {UnitType::BERSERKER, UnitType::BERSERKER, UnitType::MINER}};
    battle.Start();
    Statue& statue = *battle.game->enemyStatue;
    // The limit is strict: 1000 - 700 leaves 300, exactly 0.3 of the full health, and nothing
    // happens. One more point leaves 299 and releases the three units.
    statue.TakeDamage(700, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.RunFixedSteps(2);
    EXPECT_EQ(battle.Enemy().unitsBuilt, 0) << "300 of 1000 is not below 0.3";
    statue.TakeDamage(1, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.RunFixedSteps(2);
    EXPECT_EQ(battle.Enemy().unitsBuilt, 3);
    EXPECT_EQ(battle.CurrentLevel().spawnedEnemyUnits, 0) << "not counted with the timed groups";
    // At 199 the statue is still below the limit, so a group that was not marked as used would be
    // released again here.
    statue.TakeDamage(100, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.RunFixedSteps(2);
    EXPECT_EQ(battle.Enemy().unitsBuilt, 3);
}

TEST_F(LevelBehaviour, NobodyLosesTheLastManStandingInTheFirstSecond) {
    BattleFixture battle("LastManStanding");
    battle.Start();
    // Walks a copy of the list, so that units leaving the team during the loop cannot upset the
    // iteration.
    for (Unit* unit : std::vector<Unit*>(battle.Enemy().units)) unit->RemoveWithoutKilling();
    // The enemy has no units from the start, yet the battle is undecided at 0.9 s and won at 1.1
    // s. The grace second keeps a side from losing before its units are there.
    battle.RunSeconds(0.9f);
    EXPECT_EQ(battle.game->winningTeam, nullptr);
    battle.RunSeconds(0.2f);
    EXPECT_EQ(battle.game->winningTeam, &battle.Friendly());
}

TEST_F(LevelBehaviour, AFinishedCampaignOffersEveryKind) {
    // Must be set before the battle is built, because the unit kinds are checked straight after
    // loading, without Start(). The comparison covers the order of the kinds as well.
    CampaignData::isCampaignFinished = true;
    BattleFixture battle("Plain");
    EXPECT_EQ(battle.CurrentLevel().friendlyTeam.unitTypes,
              (std::vector<UnitType>{UnitType::MINER, UnitType::BERSERKER, UnitType::ARCHER, UnitType::VALKYRIE,
                                     UnitType::DRUID, UnitType::GIANT}));
}

TEST_F(LevelBehaviour, TheSameTipIsShownOnlyOnceEvenAfterItWasHidden) {
    BattleFixture battle("Plain");
    Level& level = battle.CurrentLevel();
    level.ShowTutorialMessage("tip_poison");
    EXPECT_TRUE(TipShown(battle));
    // The label shows the translation, while CurrentMessage() returns the key.
    EXPECT_EQ(TipText(battle).text(), engine::Localization::GetTranslation("tip_poison"));
    level.HideTutorialMessage();
    // The repeated key is ignored although the message is hidden by now. Another key still gets
    // through, so the level remembers which tip it showed and is not simply closed to further
    // tips.
    level.ShowTutorialMessage("tip_poison");
    EXPECT_FALSE(TipShown(battle));
    level.ShowTutorialMessage("tip_attack");
    EXPECT_TRUE(TipShown(battle));
    EXPECT_EQ(level.CurrentMessage(), "tip_attack");
}

TEST_F(LevelBehaviour, ADelayedHideWaitsFourSecondsOfGameTime) {
    BattleFixture battle("Plain");
    battle.Start();
    battle.CurrentLevel().ShowTutorialMessage("tip_defend");
    battle.CurrentLevel().DelayedHideTutorialMessage();
    // The samples at 3.9 s and 4.1 s lie on either side of the four seconds.
    battle.RunSeconds(3.9f);
    EXPECT_TRUE(TipShown(battle));
    battle.RunSeconds(0.2f);
    EXPECT_FALSE(TipShown(battle));
}

TEST_F(LevelBehaviour, TheAttackTipComesOncePerRecordAfterAMinuteOfStrongDefence) {
    // The second round builds a new battle and a new level but keeps the static campaign flag from
    // the first, which is what must hold the tip back.
    for (int battleNumber = 0; battleNumber < 2; ++battleNumber) {
        BattleFixture battle("Plain");
        battle.Start();
        // Eleven is the smallest army that counts as strong here; the quiet cases below show that
        // ten is not enough.
        for (int i = 0; i < 11; ++i) battle.Friendly().BuildUnit(UnitType::BERSERKER, true);
        battle.RunSeconds(59);
        EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), "");
        // The clock goes from 59 s to 60.5 s and so crosses the minute.
        battle.RunSeconds(1.5f);
        if (battleNumber == 0) {
            EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), "tip_attack");
            EXPECT_TRUE(CampaignData::hasShownAttackTip);
            battle.RunSeconds(4.1f);
            EXPECT_FALSE(TipShown(battle)) << "hidden after 4 s";
        } else {
            EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), "") << "once per campaign record";
        }
    }
}

// A battle in which the attack tip must stay away. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct QuietCase {
    const char* name;
    Level::LEVEL_TYPE levelType;
    int swords;
};

class NoAttackTip : public LevelBehaviour, public testing::WithParamInterface<QuietCase> {};

TEST_P(NoAttackTip, WithoutAStrongEnoughArmyOrOnADefenceLevel) {
    BattleFixture battle("Plain");
    battle.CurrentLevel().levelType = GetParam().levelType;
    battle.Start();
    for (int i = 0; i < GetParam().swords; ++i) battle.Friendly().BuildUnit(UnitType::BERSERKER, true);
    // One second past the minute, at which the tip would have come if both conditions were met.
    battle.RunSeconds(61);
    EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), "");
    EXPECT_FALSE(CampaignData::hasShownAttackTip);
}

// Each case breaks just one condition: the first has eleven units but is a defence level, the
// second is a standard level with one unit too few.
INSTANTIATE_TEST_SUITE_P(Cases, NoAttackTip,
                         testing::Values(QuietCase{"Defence", Level::LEVEL_TYPE::DEFENCE, 11},
                                         QuietCase{"TenUnits", Level::LEVEL_TYPE::STANDARD, 10}),
                         [](const testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.name); });

TEST_F(LevelBehaviour, TheDefendTipComesAfterHalfAMinuteInTheCastle) {
    BattleFixture battle("Plain");
    battle.Start();
    battle.Friendly().Garrison();
    // The garrison order is given at the start, so the samples fall at 29.9 s and 30.2 s, around
    // the half minute.
    battle.RunSeconds(29.9f);
    EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), "");
    battle.RunSeconds(0.3f);
    EXPECT_EQ(battle.CurrentLevel().CurrentMessage(), "tip_defend");
    EXPECT_TRUE(CampaignData::hasShownDefendTip);
}

TEST_F(LevelBehaviour, InteractionsAreLockedAndUnlockedTogether) {
    BattleFixture battle("Plain");
    Hud& hud = *Hud::instance;
    engine::World& world = battle.engine.world();
    // The test makes its own controls and puts them into the HUD's fields, so it knows exactly
    // which ones the level should reach. The battle's world owns them; the HUD holds plain
    // pointers.
    hud.defendButton = &world.Create("Defend").AddComponent<engine::Button>();
    hud.attackButton = &world.Create("Attack").AddComponent<engine::Button>();
    hud.garrisonButton = &world.Create("Garrison").AddComponent<engine::Button>();
    hud.unitBuildButtons = {&world.Create("Build").AddComponent<engine::Button>()};
    hud.inventoryToggle = &world.Create("Items").AddComponent<engine::Toggle>();
    // Buttons and the toggle share the base class Selectable, so one loop can check them all.
    const std::vector<engine::Selectable*> controls = {hud.defendButton, hud.attackButton, hud.garrisonButton,
                                                       hud.unitBuildButtons[0], hud.inventoryToggle};
    battle.CurrentLevel().DisableAllInteractions();
    for (const engine::Selectable* control : controls) EXPECT_FALSE(control->interactable) << control->gameObject().name;
    // Being enabled and being interactable are separate switches. Turning the component off here
    // proves that EnableAllInteractions() sets both for the build buttons.
    hud.unitBuildButtons[0]->SetEnabled(false);
    battle.CurrentLevel().EnableAllInteractions();
    for (const engine::Selectable* control : controls) EXPECT_TRUE(control->interactable) << control->gameObject().name;
    EXPECT_TRUE(hud.unitBuildButtons[0]->enabled()) << "build buttons are switched back on";
}

TEST_F(LevelBehaviour, TheForegroundSetsTheLengthOfTheField) {
    BattleFixture battle("Scenery");
    Game& game = *battle.game;
    EXPECT_FLOAT_EQ(game.LeftFieldEdge(), 0);
    EXPECT_FLOAT_EQ(game.RightFieldEdge(), 60) << "the piece tagged NotInBounds does not count";
    // Both statues stand 7 units inside their end of the field: 0 + 7 on the left and 60 - 7 = 53
    // on the right. If the foreground's width changes, the right statue and the wall move with it.
    EXPECT_FLOAT_EQ(game.friendlyStatue->X(), 7);
    EXPECT_FLOAT_EQ(game.enemyStatue->X(), 53);
    EXPECT_FLOAT_EQ(game.enemyWall->transform().position().x, 58.3f);
    ASSERT_NE(battle.engine.world().FindWithTag("Foreground"), nullptr);
    EXPECT_EQ(game.backgroundMusic->clipName, "Tune");
}

TEST_F(LevelBehaviour, TheBackgroundScrollsWithTheCameraCentredOnItsWidePieces) {
    BattleFixture battle("Scenery");
    engine::GameObject* background = battle.engine.world().FindWithTag("Background");
    ASSERT_NE(background, nullptr);
    // The background scrolls because it is a child of the camera's object, so its offset has to be
    // read from the local position; the world position changes with the camera.
    EXPECT_EQ(background->parent(), &battle.game->mainCamera->gameObject());
    EXPECT_FLOAT_EQ(background->transform().localPosition.x, -2) << "half the wide piece's centre; the bird is not measured";
}

// Both levels must give the same field and the same travel for the middle layer, since they name
// the same scenery. Only the background differs: -2 with the shared sky and -4 with the level's
// own.
TEST_F(LevelBehaviour, ANamedSceneryLaysOutTheFieldAsTheSameLayersWrittenInline) {
    // The level's own sky is centred on its own wide piece.
    for (const auto& [level, backgroundX] : {std::pair{"NamedScenery", -2.f}, std::pair{"OwnSky", -4.f}}) {
        BattleFixture battle(level);
        EXPECT_FLOAT_EQ(battle.game->RightFieldEdge(), 60) << level;
        EXPECT_FLOAT_EQ(battle.CurrentLevel().MiddlegroundMovingArea().width, 60 - 35 + 0.1f) << level;
        const engine::GameObject* background = battle.engine.world().FindWithTag("Background");
        ASSERT_NE(background, nullptr) << level;
        EXPECT_FLOAT_EQ(background->transform().localPosition.x, backgroundX) << level;
    }
}

TEST_F(LevelBehaviour, TheMiddleLayerTravelsItsAreaAsTheCameraCrossesTheField) {
    BattleFixture battle("Scenery");
    Game& game = *battle.game;
    Level& level = battle.CurrentLevel();
    const engine::Rect area = level.MiddlegroundMovingArea();
    EXPECT_FLOAT_EQ(area.x, -0.05f);
    EXPECT_FLOAT_EQ(area.width, 60 - 35 + 0.1f);
    engine::GameObject& middle = *battle.engine.world().FindWithTag("Middleground");
    // Positions far outside the field push the camera to its limits, and with it the middle layer
    // to the ends of its area: -0.05 on the left and -0.05 + 25.1 = 25.05 on the right. The layer
    // follows in the next fixed step, not in the call itself.
    game.SetCameraPosition(-100, 1);
    battle.RunFixedSteps(1);
    EXPECT_NEAR(middle.transform().position().x, area.x, 1e-4f);
    game.SetCameraPosition(1000, 1);
    battle.RunFixedSteps(1);
    EXPECT_NEAR(middle.transform().position().x, area.x + area.width, 1e-4f);
}

TEST_F(LevelBehaviour, AfterTheDecisionTheCameraGlidesToTheBeatenStatue) {
    BattleFixture battle("Scenery");
    battle.Start();
    Game& game = *battle.game;
    const float start = Game::CameraPosition().x;
    // The camera cannot centre on a statue close to the edge without showing what lies beyond the
    // field, so the target stops half a screen short of the right end.
    const float target = std::min(game.enemyStatue->X(), game.RightFieldEdge() - Game::ScreenWidth() / 2);
    game.Win();
    battle.RunFixedSteps(1);
    const float afterOne = Game::CameraPosition().x;
    // One fixed step covers a tenth of the way. Such a glide slows down as it nears the target, so
    // the final position is compared with a tolerance.
    EXPECT_NEAR(afterOne - start, 0.1f * (target - start), 0.01f);
    battle.RunSeconds(3);
    EXPECT_NEAR(Game::CameraPosition().x, target, 0.01f);
}

}  // namespace
