/*
 * Checks the battle HUD against a running battle: what its labels, build buttons, queue rings,
 * stance toggles and unit panels show, and where they sit on screens of different shapes. A test
 * usually builds a HudBattle, changes the friendly team or presses a control, advances the battle,
 * then compares the team, the recorded sounds and the widgets. A press changes the team at once,
 * while rings, badges, toggles and the tip box are read after Frame(), so a check made too early
 * sees the old picture. The parameterized suites keep their rules in the case tables, so a new
 * rule is often just a new row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../CaseNames.h"
#include "HudFixture.h"
#include "battle/BattleContentNames.h"
#include "battle_ui/Controls.h"
#include "battle_ui/HudBuilder.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiCanvas.h"

namespace {

// Positions in the HUD's row of build buttons, passed to BuildButton() and UnitButton() and listed
// in the LockCase sets. They are not UnitType values: SWORD, for instance, queues
// UnitType::BERSERKER. Positions 3 and 4 exist too but have no button in the levels used here.
constexpr int MINER = 0, SWORD = 1, ARCHER = 2, GIANT = 5;

// ---- counters ----

struct CounterCase {
    int gold;
    int population;
    std::string goldText;
    std::string populationText;
};

class Counters : public testing::TestWithParam<CounterCase> {};

// The values are written straight into the team, and one fixed step is enough for the labels to
// pick them up. The limit after the slash is 40 in each row.
TEST_P(Counters, ShowTheFriendlyGoldAndPopulationOutOfTheLimit) {
    const CounterCase& c = GetParam();
    HudBattle battle;
    battle.Friendly().gold = c.gold;
    battle.Friendly().population = c.population;
    battle.RunFixedSteps(1);
    EXPECT_EQ(battle.hud().gold->text(), c.goldText);
    EXPECT_EQ(battle.hud().population->text(), c.populationText);
}

// The last row goes over the limit on purpose: 43 of 40 must read "43/40", so the label neither
// clamps the count nor hides it. The 12000 row pins down that gold is printed without a thousands
// separator.
INSTANTIATE_TEST_SUITE_P(Cases, Counters,
                         testing::Values(CounterCase{0, 0, "0", "0/40"}, CounterCase{345, 12, "345", "12/40"},
                                         CounterCase{12000, 40, "12000", "40/40"}, CounterCase{7, 43, "7", "43/40"}),
                         [](const auto& info) {
                             return casenames::CaseName("Gold", info.param.gold, "Population", info.param.population);
                         });

// ---- building ----

struct SpeedCase {
    std::string name;
    float timeScale;
    // True when a press at this time scale is expected to buy the unit.
    bool builds;
};

class BuildTap : public testing::TestWithParam<SpeedCase> {};

// Buying is tied to a time scale of exactly 1, not merely to the game being unpaused: 0.5 and 2
// are refused just like 0. A refused press must leave no trace, so queue, gold and sound are
// checked together.
TEST_P(BuildTap, QueuesAndSoundsOnlyAtNormalSpeed) {
    HudBattle battle;
    engine::Time::SetTimeScale(GetParam().timeScale);
    battle.BuildButton(SWORD).Press();
    EXPECT_EQ(battle.Friendly().buildQueue.size(), GetParam().builds ? 1u : 0u);
    // The fixture's team starts with 1000 gold and a sword costs 150, so a successful press leaves
    // 850.
    EXPECT_EQ(battle.Friendly().gold, GetParam().builds ? 1000 - 150 : 1000);
    EXPECT_EQ(battle.sounds.Contains("unitBuildButton"), GetParam().builds);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildTap,
                         testing::Values(SpeedCase{"Running", 1, true}, SpeedCase{"Paused", 0, false},
                                         SpeedCase{"SlowMotion", 0.5f, false}, SpeedCase{"FastForward", 2, false}),
                         [](const auto& info) { return info.param.name; });

// Pressing four different buttons and reading the queue back in order proves both the
// button-to-kind mapping and that entries are appended at the end. The starting gold has to cover
// all four, or a kind would be missing from the list.
TEST(HudBuilding, EachButtonQueuesItsOwnKind) {
    HudBattle battle;
    for (int index : {MINER, SWORD, ARCHER, GIANT}) battle.BuildButton(index).Press();
    std::vector<UnitType> queued;
    for (const Team::UnitBuildQueue& entry : battle.Friendly().buildQueue) queued.push_back(entry.type);
    EXPECT_EQ(queued, (std::vector<UnitType>{UnitType::MINER, UnitType::BERSERKER, UnitType::ARCHER, UnitType::GIANT}));
}

TEST(HudBuilding, TooLittleGoldSoundsTheTapQueuesNothingAndShakesTheGold) {
    HudBattle battle;
    // Less than the sword's price of 150, while the population still has room, so gold is the only
    // possible reason for the refusal.
    battle.Friendly().gold = 100;
    battle.BuildButton(SWORD).Press();
    EXPECT_TRUE(battle.Friendly().buildQueue.empty());
    EXPECT_EQ(battle.Friendly().gold, 100);
    EXPECT_TRUE(battle.sounds.Contains("unitBuildButton")) << "the tap sounds whether or not it bought";
    EXPECT_TRUE(battle.hud().goldAnimator->IsTriggerSet("NotEnough"));
    // Only the counter that caused the refusal may shake, since that is how the player learns what
    // is lacking.
    EXPECT_FALSE(battle.hud().populationAnimator->IsTriggerSet("NotEnough"));
    // Setting the trigger only asks for the shake; the animator moves to the state when a frame
    // runs.
    battle.Frame();
    EXPECT_EQ(battle.hud().goldAnimator->CurrentState(), "Shake") << "the shake shows";
}

TEST(HudBuilding, AFullArmyShakesThePopulation) {
    HudBattle battle;
    // The gold stays at 1000, far above a miner's 50, which leaves the full population as the only
    // thing that can stop the order.
    battle.Friendly().population = Game::POPULATION_LIMIT;
    battle.BuildButton(MINER).Press();
    EXPECT_TRUE(battle.Friendly().buildQueue.empty());
    EXPECT_TRUE(battle.hud().populationAnimator->IsTriggerSet("NotEnough"));
    EXPECT_FALSE(battle.hud().goldAnimator->IsTriggerSet("NotEnough"));
}

// BuildMinerAds() goes round the whole buying path: the two miners stand on the field without a
// queue entry, a price or any passing of time. That is why it works at time scale 0, where a
// normal press is refused, as BuildTap shows. The miners still count towards the population.
TEST(HudBuilding, TheRewardedMinersAreFreeInstantAndCountedEvenWhilePaused) {
    HudBattle battle;
    engine::Time::SetTimeScale(0);
    battle.hud().BuildMinerAds();
    EXPECT_EQ(battle.Friendly().NumberOfUnitsOfType(UnitType::MINER), 2);
    EXPECT_EQ(battle.Friendly().population, 2);
    EXPECT_EQ(battle.Friendly().gold, 1000);
    EXPECT_TRUE(battle.Friendly().buildQueue.empty());
    EXPECT_TRUE(battle.sounds.Contains("unitBuildButton"));
}

// ---- which buttons exist ----

struct LockCase {
    std::string level;
    // Button positions expected to be visible; the remaining ones must be both inactive and not
    // interactable.
    std::set<int> shown;
};

class LockedUnits : public testing::TestWithParam<LockCase> {};

TEST_P(LockedUnits, OnlyTheLevelsKindsHaveButtonsClosedUpFromTheLeft) {
    HudBattle battle(GetParam().level);
    const Hud& hud = battle.hud();
    // Counts the visible buttons only, so it falls behind i as soon as a button is hidden. In the
    // "Battle" level positions 0, 1, 2 and 5 are shown and must occupy slots 0, 1, 2 and 3, which
    // leaves no gap before the giant.
    size_t slot = 0;
    for (int i = 0; i < Hud::BUILD_BUTTON_COUNT; ++i) {
        const engine::Button& button = battle.BuildButton(i);
        const bool shown = GetParam().shown.count(i) > 0;
        EXPECT_EQ(button.gameObject().activeSelf(), shown) << i;
        EXPECT_EQ(button.interactable, shown) << i;
        // Skipping here keeps slot where it is, so the next visible button is expected in the
        // place the hidden one would have had.
        if (!shown) continue;
        EXPECT_EQ(button.GetComponent<engine::RectTransform>()->anchoredPosition, hud.buildButtonSlots[slot++]) << i;
        const Unit* data = Unit::GetUnitData(Hud::BUILD_BUTTON_TYPES[i]);
        // An ASSERT rather than an EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(data, nullptr);
        // The price is taken from the unit data instead of being written out, so rebalancing a
        // unit does not break this test.
        EXPECT_EQ(battle.UnitButton(i).cost->text(), std::to_string(data->GetCost(true))) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LockedUnits,
                         testing::Values(LockCase{"MinersAndSwords", {MINER, SWORD}},
                                         LockCase{"Battle", {MINER, SWORD, ARCHER, GIANT}}),
                         [](const auto& info) { return info.param.level; });

// ---- queue, ring and cancel ----

TEST(HudQueue, CancelTakesBackTheLastQueuedOfTheKindAndRefundsIt) {
    HudBattle battle;
    // Three archers with a miner between them: cancelling must search for the kind from the back
    // rather than drop the head or the first archer. The four orders cost 3 * 150 + 50 = 500,
    // leaving 500 gold.
    for (int index : {ARCHER, MINER, ARCHER, ARCHER}) battle.BuildButton(index).Press();
    EXPECT_EQ(battle.Friendly().gold, 1000 - 3 * 150 - 50);
    // The cancel button becomes active when the HUD refreshes, so a frame runs before it is
    // pressed.
    battle.Frame();
    battle.UnitButton(ARCHER).cancelButton->Press();
    std::vector<UnitType> queued;
    for (const Team::UnitBuildQueue& entry : battle.Friendly().buildQueue) queued.push_back(entry.type);
    EXPECT_EQ(queued, (std::vector<UnitType>{UnitType::ARCHER, UnitType::MINER, UnitType::ARCHER}));
    // The full 150 comes back, from 500 to 650; no part of the price is kept.
    EXPECT_EQ(battle.Friendly().gold, 1000 - 2 * 150 - 50);
    EXPECT_TRUE(battle.sounds.Contains("UnitBuild-Cancel"));
    battle.Frame();
    // The badge counts entries of its own kind: two archers remain, although the queue holds three
    // entries.
    EXPECT_EQ(battle.UnitButton(ARCHER).queueCount->text(), "2");
}

TEST(HudQueue, TheRingRunsOnlyForTheKindAtTheHeadOfTheQueue) {
    HudBattle battle;
    battle.BuildButton(MINER).Press();
    battle.BuildButton(ARCHER).Press();
    // Long enough for the miner to have made progress, short enough that it is not finished, so
    // its ring lies strictly between empty and full.
    battle.RunFixedSteps(25);
    battle.Frame();
    const HudUnitButton& miner = battle.UnitButton(MINER);
    const HudUnitButton& archer = battle.UnitButton(ARCHER);
    EXPECT_LT(miner.buildTimer->fillAmount, 1);
    EXPECT_GT(miner.buildTimer->fillAmount, 0);
    // The ring drains from 1 to 0, so a full ring means that building has not begun. It is
    // nevertheless visible, which tells a waiting kind from one that is not queued at all.
    EXPECT_FLOAT_EQ(archer.buildTimer->fillAmount, 1) << "waiting behind the miner";
    EXPECT_TRUE(archer.buildTimer->gameObject().activeSelf());

    battle.RunSeconds(2.5f);  // the miner is out, the archer builds
    EXPECT_FALSE(miner.buildTimer->gameObject().activeSelf());
    EXPECT_FALSE(miner.cancelButton->gameObject().activeSelf());
    EXPECT_FALSE(miner.queueBadge->activeSelf());
    // Taken only after the run, because the miner's entry has left the queue by then and the
    // archer's has moved to the front. A reference fetched earlier would have belonged to the
    // miner.
    const Team::UnitBuildQueue& head = battle.Friendly().buildQueue.front();
    // The ring shows the share of time still left: with half of buildTime remaining it stands at
    // 0.5.
    EXPECT_NEAR(archer.buildTimer->fillAmount, head.timeRemaining / head.buildTime, 0.01f);
    EXPECT_LT(archer.buildTimer->fillAmount, 1);
}

// Badge, ring and cancel button appear and vanish with the kind's queue entries. The first half
// checks that an empty queue hides them, the second that a single order brings the badge and the
// cancel button up after the next frame.
TEST(HudQueue, NothingQueuedShowsNoCountRingOrCancel) {
    HudBattle battle;
    battle.Frame();
    for (int index : {MINER, SWORD, ARCHER, GIANT}) {
        const HudUnitButton& button = battle.UnitButton(index);
        EXPECT_FALSE(button.queueBadge->activeSelf()) << index;
        EXPECT_FALSE(button.buildTimer->gameObject().activeSelf()) << index;
        EXPECT_FALSE(button.cancelButton->gameObject().activeSelf()) << index;
    }
    battle.BuildButton(SWORD).Press();
    battle.Frame();
    const HudUnitButton& sword = battle.UnitButton(SWORD);
    EXPECT_TRUE(sword.queueBadge->activeSelf());
    EXPECT_EQ(sword.queueCount->text(), "1");
    EXPECT_TRUE(sword.cancelButton->gameObject().activeSelf());
}

// ---- stances ----

struct StanceCase {
    std::string name;
    Team::Stance stance;
    // Sound expected when the team really changes to this stance.
    std::string sound;
};

class StanceToggle : public testing::TestWithParam<StanceCase> {
protected:
    // Finds the toggle that belongs to a stance; whatever is neither ATTACK nor DEFEND gets the
    // garrison one. The HUD keeps these controls as plain Selectables and the cast result is
    // dereferenced at once, so each of them has to be an engine::Toggle.
    static engine::Toggle& ToggleFor(const Hud& hud, Team::Stance stance) {
        engine::Selectable* control = stance == Team::Stance::ATTACK   ? hud.attackButton
                                      : stance == Team::Stance::DEFEND ? hud.defendButton
                                                                       : hud.garrisonButton;
        return *dynamic_cast<engine::Toggle*>(control);
    }
};

// Tests both directions of the link between toggles and team. First the team changes by itself and
// the toggles have to follow on the next frame, then a toggle is switched on and the team has to
// follow immediately.
TEST_P(StanceToggle, SetsTheStanceWithItsSound) {
    const StanceCase& c = GetParam();
    HudBattle battle;
    // Changed from elsewhere first, so the toggle has something to change.
    const Team::Stance other = c.stance == Team::Stance::GARRISON ? Team::Stance::ATTACK : Team::Stance::GARRISON;
    // Called on the team and not through the HUD, so the toggles can only learn of it by looking
    // at the team's stance. Garrison is the starting point for the Defend and Attack cases, attack
    // for the Garrison case.
    if (other == Team::Stance::ATTACK) battle.Friendly().Attack();
    else battle.Friendly().Garrison();
    battle.Frame();
    EXPECT_TRUE(ToggleFor(battle.hud(), other).isOn()) << "the toggles follow the team";
    EXPECT_FALSE(ToggleFor(battle.hud(), c.stance).isOn());
    ToggleFor(battle.hud(), c.stance).SetIsOn(true);
    EXPECT_EQ(battle.Friendly().stance, c.stance);
    EXPECT_TRUE(battle.sounds.Contains(c.sound));
}

INSTANTIATE_TEST_SUITE_P(Cases, StanceToggle,
                         testing::Values(StanceCase{"Garrison", Team::Stance::GARRISON, "ManTheFort"},
                                         StanceCase{"Defend", Team::Stance::DEFEND, "Defend"},
                                         StanceCase{"Attack", Team::Stance::ATTACK, "Attack"}),
                         [](const auto& info) { return info.param.name; });

// The team of a new battle is already defending, so asking for the same stance again changes
// nothing and must stay silent.
TEST(HudStances, NoChangeNoSound) {
    HudBattle battle;
    battle.hud().Defend(true);
    EXPECT_FALSE(battle.sounds.Contains("Defend"));
}

TEST(HudStances, AttackWaitsForTheBattleToStart) {
    // The second argument leaves the battle not yet started, the state in which an attack order is
    // refused.
    HudBattle battle("Battle", false);
    auto& attack = *dynamic_cast<engine::Toggle*>(battle.hud().attackButton);
    attack.SetIsOn(true);
    EXPECT_EQ(battle.Friendly().stance, Team::Stance::DEFEND);
    EXPECT_FALSE(battle.sounds.Contains("Attack"));
    // SetIsOn(true) has switched the toggle on although the team refused the order. The frame
    // brings the toggles back in line with the team, so they never keep showing a stance that was
    // not taken.
    battle.Frame();
    EXPECT_FALSE(attack.isOn()) << "the toggles show the stance the team kept";
    EXPECT_TRUE(dynamic_cast<engine::Toggle*>(battle.hud().defendButton)->isOn());
}

// ---- control panels ----

struct PanelCase {
    UnitType type;
    int panel;  // 0 sword, 1 miner, 2 spear, 3 archer, 4 caster
};

class ControlPanels : public testing::TestWithParam<PanelCase> {};

// The HUD's own panels are replaced by bare Controls on new objects, so the test looks only at
// which panel is chosen and not at what a panel contains. One panel has to be active and also be
// currentControls; hiding must then undo both.
TEST_P(ControlPanels, ShowExactlyTheKindsPanel) {
    HudBattle battle;
    Hud& hud = battle.hud();
    std::vector<Controls*> panels;
    for (const char* name : {"Sword", "Miner", "Spear", "Archer", "Caster"})
        panels.push_back(&battle.engine.world().Create(name).AddComponent<Controls>());
    // The assignments follow the numbering of PanelCase::panel, so panels[i] can be compared with
    // the case by its index.
    hud.vorlashControls = panels[0];
    hud.minerControls = panels[1];
    hud.quenrikControls = panels[2];
    hud.archerControls = panels[3];
    hud.zendrithControls = panels[4];
    hud.ActivateUnitControls(GetParam().type);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panels[i]->gameObject().activeSelf(), i == GetParam().panel) << i;
    EXPECT_EQ(hud.currentControls, panels[GetParam().panel]);
    hud.HideUnitControls();
    for (Controls* panel : panels) EXPECT_FALSE(panel->gameObject().activeSelf());
    // Hiding also clears the pointer, so nothing goes on steering through a panel that is no
    // longer shown.
    EXPECT_EQ(hud.currentControls, nullptr);
}

// Seventeen kinds share five panels. Spear, archer, miner and caster panels go to the kinds that
// need them, while the others, giants and summoned fighters among them, use the sword panel. A
// kind missing from this table is not covered by the test.
INSTANTIATE_TEST_SUITE_P(Cases, ControlPanels,
                         testing::Values(PanelCase{UnitType::BERSERKER, 0}, PanelCase{UnitType::MINER, 1},
                                         PanelCase{UnitType::VALKYRIE, 2}, PanelCase{UnitType::ARCHER, 3},
                                         PanelCase{UnitType::DRUID, 4}, PanelCase{UnitType::GIANT, 0},
                                         PanelCase{UnitType::ILVANE, 0}, PanelCase{UnitType::THOR, 0},
                                         PanelCase{UnitType::QUENRIK_GOLD, 2}, PanelCase{UnitType::QUENRIK_ELITE, 2},
                                         PanelCase{UnitType::QUENRIK_DRAVOS, 2}, PanelCase{UnitType::ARCHER_ELITE, 3},
                                         PanelCase{UnitType::MINION, 0}, PanelCase{UnitType::VORLASH_GENERAL, 0},
                                         PanelCase{UnitType::GIANT_BOSS, 0}, PanelCase{UnitType::GIANT_LEADER, 0},
                                         PanelCase{UnitType::JOTUN, 0}),
                         [](const auto& info) {
                             return casenames::CaseName(BattleContentNames::Name(info.param.type));
                         });

// ---- layout ----

struct ScreenCase {
    std::string name;
    engine::Vec2 pixels;
};

class HudLayout : public testing::TestWithParam<ScreenCase> {
protected:
    // Walks up the parent chain until it meets the ancestor or runs out of parents. The walk
    // begins with the object itself, so an object counts as being under itself.
    static bool IsUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
        for (const engine::GameObject* o = &object; o; o = o->parent())
            if (o == &ancestor) return true;
        return false;
    }
};

// Every control of the HUD's own sits in the upper part, clear of the others, on any screen.
TEST_P(HudLayout, KeepsItsControlsApartAndOutOfTheLowerScreen) {
    HudBattle battle;
    battle.RunSeconds(0.5f);  // the item bar has slid in
    engine::GameObject& root = battle.hud().gameObject();
    const engine::GameObject& area = battle.hud().controlsArea->gameObject();
    // The canvas is resized before any rectangle is read, because both the canvas size and the
    // bounds of the controls depend on it.
    root.GetComponent<engine::UiCanvas>()->SetScreenSize(GetParam().pixels);
    const engine::Rect canvas = root.GetComponent<engine::RectTransform>()->rect();
    // Canvas y grows upwards, so this is the lower edge of the strip the controls may use.
    // TOP_AREA is measured for a canvas 720 units high; dividing by 720 turns it into a share that
    // holds for other heights. At a height of exactly 720 the strip starts 720 - TOP_AREA above
    // the bottom.
    const float lowest = canvas.y + canvas.height * (1 - HudBuilder::TOP_AREA / 720);
    std::vector<engine::Rect> taken;
    for (engine::Selectable* control : root.GetComponentsInChildren<engine::Selectable>(false)) {
        if (IsUnder(control->gameObject(), area)) continue;  // the panels' own controls
        const engine::Rect box = control->GetComponent<engine::RectTransform>()->CanvasBounds();
        const std::string name = control->gameObject().name;
        EXPECT_GE(box.y, lowest) << name;
        EXPECT_GE(box.x, canvas.x) << name;
        EXPECT_LE(box.x + box.width, canvas.x + canvas.width) << name;
        const bool nested = control->gameObject().parent()->GetComponent<engine::Selectable>() != nullptr;
        // Nested controls have passed the checks against the screen edges, but they are left out
        // of the overlap check and of the list, since they cover their parent by design.
        if (nested) continue;  // a cancel button sits on its build button
        for (const engine::Rect& other : taken) {
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
            // neighbours may touch: boxes spanning 0 to 100 and 100 to 200 do not overlap, because
            // 100 < 100 is false.
            const bool overlaps = box.x < other.x + other.width && other.x < box.x + box.width &&
                                  box.y < other.y + other.height && other.y < box.y + box.height;
            EXPECT_FALSE(overlaps) << name;
        }
        taken.push_back(box);
    }
    // Guards against a hollow pass: if the search found few or no controls, the checks in the loop
    // would hardly run. The minimum is 4 + 3 + 1 + 1 = 9, and visible item cards may add to it.
    EXPECT_GE(taken.size(), 9u) << "four build buttons, three stances, pause, the item toggle at least";
}

// The steering controls keep to the lower corners, small and see-through, so the lane between
// them (where the steered unit and its enemies walk) stays in sight on any screen.
TEST_P(HudLayout, KeepsTheSteeringControlsInTheLowerCorners) {
    // Both limits are in canvas units, not screen pixels, since they are compared with
    // CanvasBounds().
    constexpr float CORNER_WIDTH = 300;
    constexpr float CORNER_HEIGHT = 260;
    HudBattle battle;
    Hud& hud = battle.hud();
    engine::GameObject& root = hud.gameObject();
    root.GetComponent<engine::UiCanvas>()->SetScreenSize(GetParam().pixels);
    const engine::Rect canvas = root.GetComponent<engine::RectTransform>()->rect();
    // Each panel is switched on, measured and switched off again. A range-for over a braced list
    // needs a single element type, which the cast ensures for archerControls.
    for (Controls* panel : {hud.vorlashControls, hud.minerControls, hud.quenrikControls, hud.zendrithControls,
                            static_cast<Controls*>(hud.archerControls)}) {
        ASSERT_NE(panel, nullptr);
        panel->gameObject().SetActive(true);
        const auto* group = panel->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr) << panel->gameObject().name;
        EXPECT_LT(group->alpha, 1) << panel->gameObject().name << " hides the field under it";
        for (const engine::Image* image : panel->gameObject().GetComponentsInChildren<engine::Image>(false)) {
            const engine::Rect box = image->GetComponent<engine::RectTransform>()->CanvasBounds();
            const std::string name = panel->gameObject().name + "/" + image->gameObject().name;
            // An image has to fit wholly into one corner, so it is the edge facing the middle that
            // counts. On a canvas 1280 wide starting at x = 0, a left image must end by 300 and a
            // right one must begin at 980 or later, which keeps 680 units of lane free.
            const bool left = box.x + box.width <= canvas.x + CORNER_WIDTH;
            const bool right = box.x >= canvas.x + canvas.width - CORNER_WIDTH;
            EXPECT_TRUE(left || right) << name << " reaches into the lane";
            EXPECT_LE(box.y + box.height, canvas.y + CORNER_HEIGHT) << name;
            EXPECT_GE(box.y, canvas.y) << name << " is cut at the bottom";
            EXPECT_GE(box.x, canvas.x) << name << " is cut at the side";
            EXPECT_LE(box.x + box.width, canvas.x + canvas.width) << name << " is cut at the side";
        }
        panel->gameObject().SetActive(false);
    }
}

// Both HudLayout tests run for each size. The shapes range from 4:3 (1024 by 768 and 960 by 720)
// to 21:9 (2520 by 1080), so a control anchored to the wrong edge shows up at one end or the
// other.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         testing::Values(ScreenCase{"Wide", {1280, 720}}, ScreenCase{"FourByThree", {1024, 768}},
                                         ScreenCase{"Phone", {2400, 1080}}, ScreenCase{"Laptop", {1280, 800}},
                                         ScreenCase{"UltraWide", {2520, 1080}}, ScreenCase{"Narrow", {960, 720}}),
                         [](const auto& info) { return info.param.name; });

TEST(HudPieces, TheControlsAreaFillsTheScreenUnderTheHudsControls) {
    HudBattle battle;
    const Hud& hud = battle.hud();
    ASSERT_NE(hud.controlsArea, nullptr);
    EXPECT_EQ(hud.controlsArea->gameObject().parent(), &hud.gameObject());
    // Siblings are drawn in order. At a later index the full-screen area would lie over the build
    // buttons and toggles.
    EXPECT_EQ(hud.controlsArea->gameObject().SiblingIndex(), 0) << "drawn first, so under everything else";
    // Anchors at (0, 0) and (1, 1) tie the area to all four edges of its parent, so it follows the
    // canvas to any size.
    EXPECT_EQ(hud.controlsArea->anchorMin, (engine::Vec2{0, 0}));
    EXPECT_EQ(hud.controlsArea->anchorMax, (engine::Vec2{1, 1}));
}

TEST(HudPieces, ScreensMarkerAndTipStartHidden) {
    HudBattle battle;
    const Hud& hud = battle.hud();
    for (const engine::GameObject* piece :
         {hud.pauseMenu, hud.winScreen, hud.defeatScreen, hud.winCampaignMenu, hud.selectedUnit, hud.tutorialMessage}) {
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(piece->activeSelf()) << piece->name;
        EXPECT_EQ(piece->parent(), &hud.gameObject()) << piece->name << ": the battle clears direct children";
    }
    // As a child of the marker the button needs no hiding of its own: an inactive parent hides it
    // too.
    EXPECT_EQ(hud.deselectButton->gameObject().parent(), hud.selectedUnit) << "it shows with the marker";
}

TEST(HudPieces, TheTipBoxShowsTheLevelsTipOnLines) {
    HudBattle battle;
    // The text must stay wider than the tip box, since the test depends on at least one line break
    // being put in.
    battle.CurrentLevel().ShowTutorialMessage("a tip long enough to need more than one line of the tip box to be read "
                                              "without running off the edge");
    battle.Frame();
    const engine::GameObject& box = *battle.hud().tutorialMessage;
    EXPECT_TRUE(box.activeSelf());
    const std::string shown = box.GetComponentInChildren<engine::Text>()->text();
    EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
    // Each break has to replace exactly one space. Turning the breaks back into spaces must
    // therefore give the level's message again, and a wrap that dropped, doubled or inserted a
    // character would fail here.
    std::string rejoined = shown;
    for (char& c : rejoined)
        if (c == '\n') c = ' ';
    EXPECT_EQ(rejoined, battle.CurrentLevel().CurrentMessage());
}

}  // namespace
