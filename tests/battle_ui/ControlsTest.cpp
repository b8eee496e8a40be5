/*
 * Drives the control panel of a selected unit by touch, mouse and keyboard in a headless battle,
 * and checks the buttons it shows, the steering, the gestures and the actions that result. A test
 * builds a field with or without a touch screen, places a unit and selects it, which brings up the
 * panel held in currentControls. Input then goes through the field, frames are run, and the
 * outcome is read from the unit or from the panel's knob, buttons and cooldown images. Results are
 * read only after frames have run, because input takes effect in them; the direction test is the
 * exception and calls the panel directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../CaseNames.h"
#include "ControlsTestField.h"
#include "battle/BattleContentNames.h"
#include "battle/Miner.h"
#include "battle/MinerAi.h"
#include "battle/Mine.h"
#include "battle_ui/ControlsButton.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/ui/Image.h"
#include "units/Berserker.h"
#include "units/Druid.h"

namespace {

constexpr engine::Vec2 HERE{24, -3.6f};

// Reads the animation on track 0. An empty track gives an empty name, so a comparison fails in the
// ordinary way instead of following a null pointer.
std::string BodyAnimation(const Unit& unit) {
    const engine::TrackEntry* body = unit.skeletonAnimation->state().GetCurrent(0);
    return body ? body->AnimationName() : "";
}

// ---- which buttons a panel shows ----

struct PanelCase {
    UnitType type;
    bool blocks;
};

class PanelShown : public testing::TestWithParam<PanelCase> {};

TEST_P(PanelShown, GiantsAndHealersHaveNoBlockButton) {
    ControlsField field(false);
    field.Select(field.Place(field.Friendly(), GetParam().type, HERE));
    const Controls* panel = field.TheHud().currentControls;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->attackButton->gameObject().activeInHierarchy());
    EXPECT_EQ(panel->blockButton->gameObject().activeInHierarchy(), GetParam().blocks);
}

// GIANT_BOSS keeps its block button although GIANT has none, so one cannot be treated as the other
// when the rule is changed.
INSTANTIATE_TEST_SUITE_P(Kinds, PanelShown,
                         testing::Values(PanelCase{UnitType::BERSERKER, true}, PanelCase{UnitType::GIANT, false},
                                         PanelCase{UnitType::ILVANE, false}, PanelCase{UnitType::VALKYRIE, true},
                                         PanelCase{UnitType::GIANT_BOSS, true}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique within the suite.
                             return casenames::CaseName(BattleContentNames::Name(info.param.type));
                         });

// ---- the stick and its wall ----

struct WallCase {
    std::string name;
    UnitType type;
    float fromWall;  // along the team's direction
    bool climbs;     // W takes the unit up the field
};

class WallRule : public testing::TestWithParam<WallCase> {};

TEST_P(WallRule, TheStickCannotMoveAUnitBehindItsOwnWallExceptTheArcher) {
    const WallCase& c = GetParam();
    ControlsField field(false);
    // The offset is added to x without a sign, so a positive value means right of the wall. That
    // is the front for the friendly team: 3 stands before the wall and -2 behind it.
    Unit& unit = field.Place(field.Friendly(), c.type, {field.WallX(field.Friendly()) + c.fromWall, -3.8f});
    field.Select(unit);
    const float before = unit.Y();
    field.HoldKey(engine::Key::W, 40);
    // The two limits lie well apart: a free unit has to rise by more than 0.3, while a held one
    // may drift by no more than 0.02.
    if (c.climbs) EXPECT_GT(unit.Y(), before + 0.3f);
    else EXPECT_NEAR(unit.Y(), before, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Places, WallRule,
                         testing::Values(WallCase{"SwordInFront", UnitType::BERSERKER, 3, true},
                                         WallCase{"SwordBehind", UnitType::BERSERKER, -2, false},
                                         WallCase{"ArcherBehind", UnitType::ARCHER, -2, true}),
                         [](const testing::TestParamInfo<WallCase>& info) { return info.param.name; });

TEST(ControlsTest, KeysSteerAtFullPowerAndTheKnobShowsThem) {
    ControlsField field(false);
    Unit& unit = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    field.Select(unit);
    Controls& panel = *field.TheHud().currentControls;
    // The key is set directly because HoldKey would let it go again, and D has to stay down while
    // A is added below.
    field.input().SetKey(engine::Key::D, true);
    field.Frames(40);
    EXPECT_GT(unit.X(), HERE.x + 0.4f);
    const engine::Vec2 lean = panel.joystick->anchoredPosition - panel.joystickOrigin;
    // The knob can lean 75 units at most, so more than 60 shows a key pushing it nearly all the
    // way.
    EXPECT_GT(lean.x, 60);
    EXPECT_NEAR(lean.y, 0, 1e-3f);
    field.input().SetKey(engine::Key::A, true);
    field.Frames(12);
    EXPECT_LT(panel.joystick->anchoredPosition.x - panel.joystickOrigin.x, -60) << "A wins over D";
    field.input().SetKey(engine::Key::A, false);
    field.input().SetKey(engine::Key::D, false);
    // The knob loses a tenth of its lean each frame. After 60 frames a lean of 75 has shrunk to
    // about 0.14, well inside the tolerance of 1.
    field.Frames(60);
    EXPECT_NEAR((panel.joystick->anchoredPosition - panel.joystickOrigin).Length(), 0, 1) << "the knob springs home";
}

// ---- the touch joystick ----

TEST(ControlsTest, TheKnobFollowsAFingerInTheLowerLeftQuarterUpToSeventyFiveUnits) {
    ControlsField field(true);
    field.Select(field.Place(field.Friendly(), UnitType::BERSERKER, HERE));
    Controls& panel = *field.TheHud().currentControls;
    const engine::Vec2 centre = ControlsField::ScreenOf(panel.joystick->ParentRect()->gameObject());
    field.Press(centre + engine::Vec2{30, 20});
    EXPECT_NEAR(panel.joystick->anchoredPosition.x - panel.joystickOrigin.x, 30, 0.5f);
    EXPECT_NEAR(panel.joystick->anchoredPosition.y - panel.joystickOrigin.y, 20, 0.5f);
    EXPECT_TRUE(panel.joystickCurrentTouchOrigin == centre + engine::Vec2(30, 20));
    // The finger goes 300 pixels out, but the knob stops at 75. The touch still counts as the
    // joystick's, although the finger has left the stick.
    field.MoveTo(centre + engine::Vec2{300, 0});
    EXPECT_NEAR(panel.joystick->anchoredPosition.x - panel.joystickOrigin.x, 75, 0.5f);
    EXPECT_TRUE(field.Touch().isJoystickTouch);
    field.Release(centre + engine::Vec2{300, 0});
    field.Frames(1);
    EXPECT_FALSE(field.Touch().isJoystickTouch);
    // The knob is already on its way home here, so its lean is measured afresh and compared over a
    // single frame: 60 would become 54.
    const float lean = panel.joystick->anchoredPosition.x - panel.joystickOrigin.x;
    field.Frames(1);
    EXPECT_NEAR(panel.joystick->anchoredPosition.x - panel.joystickOrigin.x, lean * 0.9f, 0.01f) << "10 % home a frame";
}

struct DirectionCase {
    float degrees;
    int memory;  // 0 none, 1 down-right, 2 right, 3 down-left, 4 left
};

class DirectionMemory : public testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionMemory, RemembersTheFourGestureDirections) {
    ControlsField field(true);
    field.Select(field.Place(field.Friendly(), UnitType::BERSERKER, HERE));
    Controls& panel = *field.TheHud().currentControls;
    field.Frames(5);
    // Angles run counterclockwise from the right with y upwards, so -45 points down and to the
    // right.
    const float a = GetParam().degrees * engine::mathf::DEG_TO_RAD;
    panel.DetectJoystickPositions({std::cos(a), std::sin(a)});
    // No frame runs between the call and this reading, so a time written by the call equals it
    // exactly, and the other fields keep an older value.
    const float now = ControlsField::Now();
    const float times[] = {panel.lastJoystickDownRightTime, panel.lastJoystickRightTime, panel.lastJoystickDownLeftTime,
                           panel.lastJoystickLeftTime};
    // The array's order must match the numbering in DirectionCase, shifted by one. A memory of 0
    // matches no index, so none of the four times may be the present one.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(times[i] == now, GetParam().memory == i + 1) << "direction " << i + 1;
}

// The angles probe the edges of each direction. 179 and -170 lie on both sides of the jump from
// 180 to -180 and must both count as left, while 10 is already too far up to count as right.
INSTANTIATE_TEST_SUITE_P(Angles, DirectionMemory,
                         testing::Values(DirectionCase{-45, 1}, DirectionCase{-55, 1}, DirectionCase{-5, 2},
                                         DirectionCase{0, 2}, DirectionCase{10, 0}, DirectionCase{-135, 3},
                                         DirectionCase{179, 4}, DirectionCase{-170, 4}, DirectionCase{-90, 0},
                                         DirectionCase{60, 0}),
                         [](const auto& info) { return casenames::CaseName(info.param.degrees, "Degrees"); });

// ---- the sword's leap ----

struct GestureCase {
    // The wait is counted in frames; 18 falls inside the 0.7 seconds allowed and 48 outside.
    int framesToTheSide;  // from down-right to right
    bool leaps;
};

class LeapGesture : public testing::TestWithParam<GestureCase> {};

TEST_P(LeapGesture, DownRightThenRightWithAttackHeldLeapsWithinSevenTenths) {
    ControlsField field(true);
    auto& sword = field.Place<Berserker>(field.Friendly(), UnitType::BERSERKER, HERE);
    field.Select(sword);
    Controls& panel = *field.TheHud().currentControls;
    const engine::Vec2 stick = ControlsField::ScreenOf(panel.joystick->ParentRect()->gameObject());
    // The second argument is the finger's number, not a count of frames. Finger 1 keeps hold of
    // the stick while finger 2 presses attack further down.
    field.Press(stick + engine::Vec2{60, -60}, 1);
    // Straight down is no gesture direction: the wait counts from the diagonal.
    field.MoveTo(stick + engine::Vec2{0, -80}, 1);
    // Two frames are taken off because the move straight down and the later move to the right each
    // run one. The panel thus sees the right exactly framesToTheSide frames after the diagonal.
    field.Frames(GetParam().framesToTheSide - 2);
    field.MoveTo(stick + engine::Vec2{80, 0}, 1);
    field.Press(ControlsField::ScreenOf(panel.attackButton->gameObject()), 2);
    field.Frames(3);
    EXPECT_EQ(sword.IsInJumpAttack(), GetParam().leaps);
}

INSTANTIATE_TEST_SUITE_P(Timing, LeapGesture, testing::Values(GestureCase{18, true}, GestureCase{48, false}),
                         [](const auto& info) {
                             return casenames::CaseName(info.param.framesToTheSide, "FramesToTheSide");
                         });

TEST(ControlsTest, FLeapsOnTheKeyboard) {
    ControlsField field(false);
    auto& sword = field.Place<Berserker>(field.Friendly(), UnitType::BERSERKER, HERE);
    field.Select(sword);
    field.input().SetKey(engine::Key::F, true);
    field.Frames(2);
    EXPECT_TRUE(sword.IsInJumpAttack());
}

// ---- action buttons and keys ----

struct MinerCase {
    // `swing` is the animation expected on the miner's body: Throw when it mines, Attack when it
    // fights.
    std::string name;
    bool touchScreen;
    bool attackButton;  // otherwise the block button (on the keyboard: Space, otherwise Q)
    std::string swing;
};

class MinerButtons : public testing::TestWithParam<MinerCase> {};

TEST_P(MinerButtons, TheAttackButtonMinesAndTheBlockButtonFights) {
    const MinerCase& c = GetParam();
    ControlsField field(c.touchScreen);
    ASSERT_FALSE(field.game->mines.empty());
    Mine& mine = *field.game->mines.front();
    auto& miner = field.Place<Miner>(field.Friendly(), UnitType::MINER, mine.transform().position().xy() + engine::Vec2{-0.8f, 0});
    // The miner is given its mine by hand, so the attack button has a target without waiting for
    // the AI to choose one. The static_cast relies on a miner's ai being a MinerAi.
    static_cast<MinerAi&>(*miner.ai).currentMine = &mine;
    field.Select(miner);
    Controls& panel = *field.TheHud().currentControls;
    if (c.touchScreen) {
        field.Press(ControlsField::ScreenOf((c.attackButton ? panel.attackButton : panel.blockButton)->gameObject()));
        field.Frames(3);
    } else {
        field.input().SetKey(c.attackButton ? engine::Key::SPACE : engine::Key::Q, true);
        field.Frames(3);
        // Checked only for keys, since a finger presses the button itself.
        EXPECT_TRUE((c.attackButton ? panel.attackButton : panel.blockButton)->IsPressed()) << "the key lights its button";
    }
    EXPECT_EQ(BodyAnimation(miner), c.swing);
    // Only the attack button may set the target; after the block button, targetMine must not be
    // this mine even though it stands within reach.
    EXPECT_EQ(miner.targetMine == &mine, c.attackButton);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MinerButtons,
                         testing::Values(MinerCase{"TouchAttackMines", true, true, "Throw"},
                                         MinerCase{"TouchBlockFights", true, false, "Attack"},
                                         MinerCase{"SpaceMines", false, true, "Throw"},
                                         MinerCase{"QFights", false, false, "Attack"}),
                         [](const testing::TestParamInfo<MinerCase>& info) { return info.param.name; });

TEST(ControlsTest, AClickOnAnActionButtonActsAsAFingerWould) {
    ControlsField field(false);
    Unit& sword = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    field.Select(sword);
    // The field has no touch screen, so this is a mouse click held down, and the unit goes on
    // blocking while it lasts.
    field.Press(ControlsField::ScreenOf(field.TheHud().currentControls->blockButton->gameObject()));
    field.Frames(3);
    EXPECT_TRUE(sword.IsBlocking());
    EXPECT_NE(UserInterface::SelectedUnit(), nullptr) << "a click on a control is no tap on the field";
}

TEST(ControlsTest, TheCastersButtonsShowHowFarTheirSpellsHaveComeBack) {
    ControlsField field(false);
    auto& caster = field.Place<Druid>(field.Friendly(), UnitType::DRUID, HERE);
    field.Select(caster);
    Controls& panel = *field.TheHud().currentControls;
    ASSERT_NE(panel.primaryCooldown, nullptr);
    // Setting the cast times directly avoids playing the spells. The stun was cast three seconds
    // ago and the summon just now, so the two images must show different fills.
    caster.lastStunCast = ControlsField::Now() - 3;
    caster.lastSummonCast = ControlsField::Now();
    field.Frames(1);
    // The fill is the part still to wait: nearly 1 right after a cast, and shrinking as time
    // passes. Three seconds leave the stun at about 0.5, so its whole cooldown in this fixture is
    // about six seconds.
    EXPECT_NEAR(panel.primaryCooldown->fillAmount, 1 - caster.StunCooldown(), 1e-5f);
    EXPECT_NEAR(panel.primaryCooldown->fillAmount, 0.5f, 0.02f);
    EXPECT_GT(panel.secondaryCooldown->fillAmount, 0.95f);
    // Two more seconds must visibly shrink the summon's fill, which shows that the image is
    // refreshed as time passes and not set just once.
    field.Seconds(2);
    EXPECT_NEAR(panel.secondaryCooldown->fillAmount, 1 - caster.SummonCooldown(), 1e-5f);
    EXPECT_LT(panel.secondaryCooldown->fillAmount, 0.7f);
}

}  // namespace
