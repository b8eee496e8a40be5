/*
 * Plays scripted taps, drags, mouse clicks and held keys into a small battle and checks what they
 * do to the selection, the camera, the marker stars and the enemy. A test builds a ControlsField,
 * places units in world units, turns world points into screen pixels with ScreenOf, feeds the
 * input in and reads the result back from UserInterface, Team or Game. The chosen unit is kept
 * both by UserInterface and by its team, so several tests read both. Pixels depend on where the
 * camera stands, so the camera is placed before a tap is worked out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../CaseNames.h"
#include "ControlsTestField.h"
#include "app/core/DevMode.h"
#include "battle/Level.h"
#include "battle/HealthBar.h"
#include "battle/Statue.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiCanvas.h"

namespace {

// World position, not pixels: the usual place of the unit under test and the point the camera is
// aimed at, so that the unit is in view when it is tapped.
constexpr engine::Vec2 HERE{24, -3.6f};
// Half-way up the screen, right of the middle: the field, clear of the HUD and the panels.
constexpr engine::Vec2 EMPTY_FIELD{800, 330};

// ---- selecting by tap ----

struct TapCase {
    // The offsets run along x and are measured from HERE. With tapOnStatue the tap moves to the
    // statue while the offsets still count from HERE.
    std::string name;
    bool touchScreen;
    float ownOffset;           // x of the own unit from the tap
    float secondOwnOffset;     // 0: none
    float enemyOffset;         // 0: none
    bool tapOnStatue;
    int expected;              // 0 none, 1 the first own unit, 2 the second
};

class TapSelection : public testing::TestWithParam<TapCase> {};

// Nearness is judged among own units alone and ends at two world units. With own units at 1.5 and
// -1.8 both are in reach and the first wins; a single one at 2.5 is out of reach and nothing is
// selected.
TEST_P(TapSelection, PicksTheNearestOwnUnitWithinTwoUnits) {
    const TapCase& c = GetParam();
    ControlsField field(c.touchScreen);
    field.LookAt(HERE);
    Unit& first = field.Place(field.Friendly(), UnitType::BERSERKER, HERE + engine::Vec2{c.ownOffset, 0});
    // Zero stands for "not placed", so a case cannot put this unit exactly under the tap. A case
    // that expects 2 needs an offset here, or it would compare with null and pass on an empty
    // selection.
    Unit* second = c.secondOwnOffset != 0
                       ? &field.Place(field.Friendly(), UnitType::BERSERKER, HERE + engine::Vec2{c.secondOwnOffset, 0})
                       : nullptr;
    if (c.enemyOffset != 0) field.Place(field.Enemy(), UnitType::BERSERKER, HERE + engine::Vec2{c.enemyOffset, 0});
    engine::Vec2 tap = HERE;
    if (c.tapOnStatue) {
        const Unit& statue = *field.Friendly().statue;
        // The camera goes to the statue first, because ScreenOf below has to give pixels for the
        // view in which the tap lands.
        field.LookAt(statue.Position2D());
        tap = statue.Position2D();
    }
    field.Tap(field.ScreenOf(tap));
    const Unit* expected = c.expected == 1 ? &first : c.expected == 2 ? second : nullptr;
    EXPECT_EQ(UserInterface::SelectedUnit(), expected);
    // Selecting writes to two places. A change that updates one and forgets the other fails here
    // even when the line above passes.
    EXPECT_EQ(field.Friendly().UnitSelected(), expected) << "the team knows its controlled unit";
}

// The enemy cases put the enemy 0.1 from the tap, nearer than the own unit. With the own unit at
// 1.6 that one is still chosen; with it at 6 the tap selects nothing and does not fall back on the
// enemy.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapSelection,
    testing::Values(TapCase{"TapOnAUnit", true, 0.3f, 0, 0, false, 1},
                    TapCase{"ClickOnAUnit", false, 0.3f, 0, 0, false, 1},
                    TapCase{"TwoAndAHalfAwaySelectsNothing", true, 2.5f, 0, 0, false, 0},
                    TapCase{"TheNearerOfTwo", true, 1.5f, -1.8f, 0, false, 1},
                    TapCase{"TheNearerOfTwoOtherSide", true, 1.8f, -1.5f, 0, false, 2},
                    TapCase{"AnEnemyUnderTheFingerIsPassedOver", true, 1.6f, 0, 0.1f, false, 1},
                    TapCase{"AnEnemyAloneIsNeverTaken", true, 6, 0, 0.1f, false, 0},
                    TapCase{"TheStatueIsNeverTaken", true, 30, 0, 0, true, 0}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

// ---- a press that wanders: tap or drag ----

struct PressCase {
    std::string name;
    bool touchScreen;
    float pixelsPerFrame;  // leftwards; 60 pixels a frame is 50 world units a second
    int frames;
    bool comesBack;  // then as many frames back to where it pressed
    // Whether the unit is selected once the finger is lifted. When false, the test also expects
    // the camera to have followed the finger.
    bool takes;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressOnAUnit : public testing::TestWithParam<PressCase> {};

// The field follows a dragging finger, so a drag that starts on a unit ends on it too: only
// the press's own path tells a tap from a drag.
TEST_P(PressOnAUnit, TakesTheUnitOnReleaseOnlyIfThePressStayedWithinTheDragThreshold) {
    const PressCase& c = GetParam();
    ControlsField field(c.touchScreen);
    field.LookAt(HERE);
    Unit& unit = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    const float cameraBefore = Game::CameraPosition().x;
    // Worked out once, before any movement. The field slides under the finger during a drag, so
    // asking again later would give other pixels for the same world point.
    const engine::Vec2 pressed = field.ScreenOf(HERE);
    const engine::Vec2 step{c.pixelsPerFrame, 0};
    engine::Vec2 finger = pressed;
    field.Press(finger);
    // The finger is moved first and then reported, so the first frame already lies one step from
    // the press. 60 frames of 4 pixels end 240 pixels to the left.
    for (int i = 0; i < c.frames; ++i) field.MoveTo(finger -= step);
    // The way back is skipped unless the case asks for it. With it, 4 frames of 5 pixels go 20 out
    // and 20 back, and the finger is lifted exactly where it went down.
    for (int i = 0; c.comesBack && i < c.frames; ++i) field.MoveTo(finger += step);
    EXPECT_EQ(UserInterface::SelectedUnit(), nullptr) << "nothing is taken before the release";
    field.Release(finger);
    // Compared as a truth value, so a drag passes whenever this unit was not taken, whatever else
    // the selection holds.
    EXPECT_EQ(UserInterface::SelectedUnit() == &unit, c.takes);
    if (!c.takes) {
        // The field starts to follow once the finger has passed the threshold, a step in.
        const float firstStep = c.pixelsPerFrame * field.game->pixelsToUnits;
        EXPECT_NEAR(Game::CameraPosition().x - cameraBefore, (pressed.x - finger.x) * field.game->pixelsToUnits,
                    0.3f + firstStep)
            << "the drag moved the field with the finger";
    }
    // The flag marks the running press as a drag. Were it left set after the release, the next
    // press would begin as a drag and its tap would select nothing.
    EXPECT_FALSE(field.Touch().isScreenMoveSwipe) << "the next touch starts afresh";
}

// Together the paths hold the threshold between two values: 6 pixels of wobble still count as a
// tap, 20 pixels do not. OutAndBackToThePress is the case that fails if only the distance between
// press and release is measured.
INSTANTIATE_TEST_SUITE_P(Paths, PressOnAUnit,
                         testing::Values(PressCase{"StillTouch", true, 0, 0, false, true},
                                         PressCase{"StillClick", false, 0, 0, false, true},
                                         PressCase{"WobbleWithinTheThreshold", true, 1, 6, false, true},
                                         PressCase{"SlowDragFromAUnit", true, 4, 60, false, false},
                                         PressCase{"SlowDragWithTheMouse", false, 4, 60, false, false},
                                         PressCase{"FastDrag", true, 60, 4, false, false},
                                         PressCase{"OutAndBackToThePress", true, 5, 4, true, false}),
                         casenames::ByName);

// ---- what a tap lands on ----

struct Standing {
    // False puts the unit on the enemy's team, whose bodies and feet a tap must ignore.
    bool own;
    bool tall;  // a giant's hit box, far taller than the selection radius
    engine::Vec2 at;  // from HERE
};

struct BodyCase {
    std::string name;
    std::vector<Standing> units;
    engine::Vec2 tap;  // from HERE
    // Refers to the order in which the case lists its units, so reordering that list changes the
    // meaning of this number.
    int taken;         // index into units; -1 none
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class TapOnABody : public testing::TestWithParam<BodyCase> {};

// Two rules in turn: first the own bodies that contain the tap, where the unit standing lower on
// the screen is in front and wins; if there is none, the own unit whose feet are nearest within
// the selection radius.
TEST_P(TapOnABody, TakesTheFrontBodyUnderTheFingerElseTheNearestFeet) {
    const BodyCase& c = GetParam();
    ControlsField field(true);
    field.LookAt(HERE);
    // Keeps the placed units in the order of the case, so that taken can be used as an index. The
    // pointers do not own the units.
    std::vector<Unit*> units;
    for (const Standing& s : c.units) {
        Team& team = s.own ? field.Friendly() : field.Enemy();
        Unit& unit = field.Place(team, s.tall ? UnitType::GIANT : UnitType::BERSERKER, HERE + s.at);
        // The box is set by hand so that the cases do not hang on the size a giant brings along.
        // Its offset is half its height, which makes it rise from the feet instead of reaching
        // below them.
        if (s.tall) {
            unit.boxCollider2d->SetSize({1.4f, 3.6f});
            unit.boxCollider2d->SetOffset({0, 1.8f});
        }
        units.push_back(&unit);
    }
    field.Tap(field.ScreenOf(HERE + c.tap));
    EXPECT_EQ(UserInterface::SelectedUnit(), c.taken < 0 ? nullptr : units[c.taken]);
}

// The numbers are chosen so that the two rules disagree. In ATallBodyOverAnotherUnitsFeet the tap
// is 0.2 from the second unit's feet, yet the first unit's body contains it and wins. In
// AnEnemyBodyHidesNoOwnFeet the tap hits an enemy's box, and the own feet about 1.41 away are
// still found. In EmptyGround the feet are just over 3 away, so nothing is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapOnABody,
    testing::Values(BodyCase{"ATallBodyBeyondTheSelectionRadius", {{true, true, {0, 0}}}, {0.3f, 3}, 0},
                    BodyCase{"FeetOnly", {{true, false, {0, 0}}}, {0.9f, -0.3f}, 0},
                    BodyCase{"ATallBodyOverAnotherUnitsFeet", {{true, true, {0, 0}}, {true, false, {0.4f, 1.2f}}},
                             {0.4f, 1}, 0},
                    BodyCase{"OverlappingBodiesTheLowerCovers", {{true, false, {0, 0}}, {true, true, {0, 0.6f}}},
                             {0.1f, 1}, 0},
                    BodyCase{"OverlappingBodiesTheLowerTallOneCovers",
                             {{true, true, {0, 0}}, {true, false, {0.1f, 0.5f}}}, {0.1f, 1}, 0},
                    BodyCase{"AnEnemyBodyHidesNoOwnFeet", {{false, true, {0, 0}}, {true, false, {1.2f, 0}}},
                             {0.2f, 1}, 1},
                    BodyCase{"EmptyGround", {{true, false, {0, 0}}}, {3, 0.5f}, -1}),
    casenames::ByName);

TEST(UserInterfaceTest, TapsOnAControlOfTheScreenSelectNothing) {
    ControlsField field(true);
    field.LookAt(HERE);
    Unit& unit = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    const engine::Vec2 tap = field.ScreenOf(HERE);
    // A button of the screen right over the unit.
    engine::GameObject& screen = field.engine.world().Create("Screen");
    // Pivot and anchors at zero and a canvas of constant pixel size make the button's
    // anchoredPosition plain screen pixels, so the tap's own coordinates can be used to put it
    // over the unit.
    screen.AddComponent<engine::RectTransform>().pivot = {0, 0};
    screen.AddComponent<engine::UiCanvas>().scaleMode = engine::CanvasScaleMode::CONSTANT_PIXEL_SIZE;
    engine::GameObject& control = screen.CreateChild("Control");
    auto& rect = control.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.anchoredPosition = tap;
    control.AddComponent<engine::Image>();
    control.AddComponent<engine::Button>();
    field.Tap(tap);
    EXPECT_EQ(UserInterface::SelectedUnit(), nullptr);
    // The counter-check: with the control gone the same pixels must select the unit. Without it
    // the test would also pass if the tap had missed the unit altogether.
    control.SetActive(false);
    field.Tap(tap);
    EXPECT_EQ(UserInterface::SelectedUnit(), &unit) << "the same tap on the field selects";
}

// ---- dragging the field ----

TEST(UserInterfaceTest, DraggingTheFieldMovesTheCameraOnlyWhileNothingIsSelected) {
    ControlsField field(true);
    field.LookAt(HERE);
    const float before = Game::CameraPosition().x;
    field.Press(EMPTY_FIELD);
    // Six steps of 40 pixels to the left, each counted from the starting point, so the last one
    // agrees with the release at 240.
    for (int i = 1; i <= 6; ++i) field.MoveTo(EMPTY_FIELD - engine::Vec2{40.0f * static_cast<float>(i), 0});
    field.Release(EMPTY_FIELD - engine::Vec2{240, 0});
    const float dragged = Game::CameraPosition().x;
    EXPECT_NEAR(dragged - before, 240 * field.game->pixelsToUnits, 0.3f) << "the field follows the finger";

    // The unit is placed at the camera's present x, so that the camera has next to no way to go
    // when it starts to follow. Otherwise its approach would look like a drag in the last check.
    Unit& unit = field.Place(field.Friendly(), UnitType::BERSERKER, {Game::CameraPosition().x, -3.6f});
    field.Select(unit);
    const float followed = Game::CameraPosition().x;
    field.Press(EMPTY_FIELD);
    for (int i = 1; i <= 6; ++i) field.MoveTo(EMPTY_FIELD - engine::Vec2{40.0f * static_cast<float>(i), 0});
    field.Release(EMPTY_FIELD - engine::Vec2{240, 0});
    EXPECT_NEAR(Game::CameraPosition().x, followed, 0.1f) << "the camera stays with the controlled unit";
}

// ---- letting go ----

struct DoubleTapCase {
    int framesBetween;  // between the two releases
    bool releases;
};

class DoubleTap : public testing::TestWithParam<DoubleTapCase> {};

// The time runs from release to release. The two gaps of 30 and 42 frames lie on either side of
// the limit, so a longer or shorter limit shows up as one of them failing.
TEST_P(DoubleTap, TwoReleasesOnTheFieldWithinSixTenthsOfASecondLetGo) {
    ControlsField field(true);
    Unit& unit = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    field.LookAt(HERE);
    field.Select(unit);
    field.Tap(EMPTY_FIELD);
    // Two frames are left for the second Tap itself, because framesBetween counts up to its
    // release and not to its press.
    field.Frames(GetParam().framesBetween - 2);
    field.Tap(EMPTY_FIELD);
    EXPECT_EQ(UserInterface::SelectedUnit() == nullptr, GetParam().releases);
}

INSTANTIATE_TEST_SUITE_P(Gaps, DoubleTap, testing::Values(DoubleTapCase{30, true}, DoubleTapCase{42, false}),
                         [](const auto& info) { return casenames::CaseName(info.param.framesBetween, "FramesApart"); });

// The second release of a double tap lets go and, like any tap, may take the unit under it;
// a second release that ends a drag lets go and takes nothing.
struct RetakeCase {
    std::string name;
    // Leftward speed of the second press, which is held for five frames: 0 keeps it still, 8 takes
    // it 40 pixels away, far enough to be a drag.
    float pixelsPerFrame;
    bool takes;
};

void PrintTo(const RetakeCase& c, std::ostream* os) { *os << c.name; }

class DoubleTapOnAnotherUnit : public testing::TestWithParam<RetakeCase> {};

TEST_P(DoubleTapOnAnotherUnit, TakesItOnlyIfTheSecondPressStayedPut) {
    ControlsField field(true);
    Unit& steered = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    field.LookAt(HERE);
    field.Select(steered);
    // The second unit is placed at the world point now shown at EMPTY_FIELD, which is why the
    // camera is aimed and the first unit selected beforehand. A later camera move would slide it
    // out from under the finger.
    Unit& other = field.Place(field.Friendly(), UnitType::BERSERKER, field.game->mainCamera->ScreenToWorld(EMPTY_FIELD));
    field.Tap(EMPTY_FIELD);
    engine::Vec2 finger = EMPTY_FIELD;
    field.Press(finger);
    for (int i = 0; i < 5; ++i) field.MoveTo(finger -= engine::Vec2{GetParam().pixelsPerFrame, 0});
    field.Release(finger);
    // Not compared with null, since in the still case the selection has already passed to the
    // other unit. The next line tells the two outcomes apart.
    EXPECT_NE(UserInterface::SelectedUnit(), &steered) << "let go";
    EXPECT_EQ(UserInterface::SelectedUnit() == &other, GetParam().takes);
}

INSTANTIATE_TEST_SUITE_P(Presses, DoubleTapOnAnotherUnit,
                         testing::Values(RetakeCase{"Still", 0, true}, RetakeCase{"Dragged", 8, false}),
                         casenames::ByName);

// Releases of what the shown panel reads for itself (the joystick, the bow) never count as
// taps on the field; a double tap on the rest of the field still lets go.
struct PanelGroundCase {
    std::string name;
    bool touchScreen;
    UnitType kind;
    // Screen pixels with y growing upwards, used for both taps.
    engine::Vec2 at;
    // True where the place belongs to the field, so that the double tap lets the unit go; false
    // where the unit's panel claims it.
    bool releases;
};

void PrintTo(const PanelGroundCase& c, std::ostream* os) { *os << c.name; }

class PanelGround : public testing::TestWithParam<PanelGroundCase> {};

TEST_P(PanelGround, QuickReleasesThereAreNoDoubleTap) {
    const PanelGroundCase& c = GetParam();
    ControlsField field(c.touchScreen);
    Unit& unit = field.Place(field.Friendly(), c.kind, HERE);
    field.LookAt(HERE);
    field.Select(unit);
    field.Tap(c.at);
    // Ten frames are well inside the gap that DoubleTap shows to be short enough. If the unit is
    // still selected afterwards, the place of the taps is the reason and not their timing.
    field.Frames(10);
    field.Tap(c.at);
    EXPECT_EQ(UserInterface::SelectedUnit() == nullptr, c.releases);
}

constexpr engine::Vec2 JOYSTICK_GROUND{200, 150};
constexpr engine::Vec2 BOW_GROUND{900, 300};
// Left of the archer's bow ground, above its joystick.
constexpr engine::Vec2 ABOVE_THE_ARCHERS_JOYSTICK{200, 450};

// The same pixels can be claimed or free, depending on the unit. BOW_GROUND keeps an archer
// selected, by touch and by mouse, but lets a berserker go, since the sword's panel does not read
// that area.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelGround,
    testing::Values(PanelGroundCase{"BowOnATouchScreen", true, UnitType::ARCHER, BOW_GROUND, false},
                    PanelGroundCase{"BowWithTheMouse", false, UnitType::ARCHER, BOW_GROUND, false},
                    PanelGroundCase{"ArchersJoystick", true, UnitType::ARCHER, JOYSTICK_GROUND, false},
                    PanelGroundCase{"SwordsJoystick", true, UnitType::BERSERKER, JOYSTICK_GROUND, false},
                    PanelGroundCase{"FieldBesideTheArchersGrounds", true, UnitType::ARCHER, ABOVE_THE_ARCHERS_JOYSTICK,
                                    true},
                    PanelGroundCase{"FieldClickedWithASword", false, UnitType::BERSERKER, BOW_GROUND, true}),
    casenames::ByName);

TEST(UserInterfaceTest, TheDeselectButtonAndAWinLetGo) {
    ControlsField field(false);
    Unit& unit = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    field.Select(unit);
    // Stops the test here if the button is missing, because the next line goes through the
    // pointer.
    ASSERT_NE(field.TheHud().deselectButton, nullptr);
    // Calls the handlers directly, so this covers what the button does and not whether a click
    // reaches it.
    field.TheHud().deselectButton->onClick.Invoke();
    EXPECT_EQ(UserInterface::SelectedUnit(), nullptr);
    EXPECT_EQ(field.Friendly().UnitSelected(), nullptr);

    // Selected afresh, as the button has just cleared it. One frame after the win the selection
    // must be gone again.
    field.Select(unit);
    field.game->Win();
    field.Frames(1);
    EXPECT_EQ(UserInterface::SelectedUnit(), nullptr);
}

TEST(UserInterfaceTest, ADeadControlledUnitIsLetGoAtTheNextFixedStepAndItsPanelHides) {
    ControlsField field(false);
    Unit& unit = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    field.Select(unit);
    Controls& panel = *field.TheHud().vorlashControls;
    // Both this and the marker must be visible now, or the checks that they hide would pass
    // without anything having happened.
    ASSERT_TRUE(panel.gameObject().activeInHierarchy());
    ASSERT_TRUE(field.TheHud().selectedUnit->activeSelf());
    unit.TakeDamage(10000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    ASSERT_TRUE(unit.IsDead());
    // A frame exactly as long as a fixed step stands for one step, which lets the test tell the
    // step that drops the unit from the one that hides the marker.
    field.engine.Frame(engine::TimeState::FIXED_DELTA_TIME);
    EXPECT_EQ(UserInterface::SelectedUnit(), nullptr);
    EXPECT_FALSE(panel.gameObject().activeInHierarchy());
    field.engine.Frame(engine::TimeState::FIXED_DELTA_TIME);
    EXPECT_FALSE(field.TheHud().selectedUnit->activeSelf()) << "the HUD's marker follows at the step after";
}

// ---- the camera and the stars ----

struct FollowCase {
    std::string name;
    UnitType type;
    float facing;
    // World units added to the unit's x to get the point the camera heads for. An archer facing 1
    // looks 2.2 ahead; facing -1 it has none.
    float lookAhead;
};

class CameraFollow : public testing::TestWithParam<FollowCase> {};

// Each frame covers 0.06 of the distance that is left, so the steps shrink. For the sword the
// camera starts at 16 with its target at 24: the first frame brings it to 16.48, the second to
// about 16.93.
TEST_P(CameraFollow, TheCameraMovesSixPercentOfTheWayEachFrame) {
    const FollowCase& c = GetParam();
    ControlsField field(false);
    Unit& unit = field.Place(field.Friendly(), c.type, HERE);
    field.Select(unit);
    // Done after Select, so that nothing selecting does to the camera can undo it. The eight units
    // to the left give the camera a distance large enough to measure.
    field.game->SetCameraPosition(HERE.x - 8, 1);
    unit.FaceDirection(c.facing);
    for (int frame = 0; frame < 3; ++frame) {
        const float before = Game::CameraPosition().x;
        field.Frames(1);
        // Read after the frame, so the target includes any movement of the unit within it. The
        // camera's start is also read anew each time, which keeps rounding errors from adding up
        // over the three frames.
        const float target = unit.X() + c.lookAhead;
        EXPECT_NEAR(Game::CameraPosition().x, before + 0.06f * (target - before), 1e-3f) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CameraFollow,
                         testing::Values(FollowCase{"Sword", UnitType::BERSERKER, 1, 0},
                                         FollowCase{"ArcherLooksAhead", UnitType::ARCHER, 1, 2.2f},
                                         FollowCase{"ArcherFacingHome", UnitType::ARCHER, -1, 0}),
                         [](const testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

TEST(UserInterfaceTest, StarsFloatOverTheSelectedUnitsOfBothTeamsAndHideWithoutOne) {
    ControlsField field(false);
    Unit& own = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    // Placed 0.8 lower than the own unit, so that the two stars get different depths for the
    // comparison further down.
    Unit& theirs = field.Place(field.Enemy(), UnitType::BERSERKER, HERE + engine::Vec2{4, -0.8f});
    engine::GameObject& star = *field.game->star;
    engine::GameObject& enemyStar = *field.game->enemyStar;
    EXPECT_FALSE(star.activeSelf());
    EXPECT_FLOAT_EQ(star.transform().position().y, 10) << "parked out of sight";

    field.Select(own);
    // The enemy's choice is set on its team, because UserInterface holds the player's selection.
    // The enemy star has to follow the team's record.
    field.Enemy().SetUnitSelected(&theirs);
    field.Frames(20);
    EXPECT_TRUE(star.activeSelf());
    EXPECT_TRUE(enemyStar.activeSelf());
    for (const auto& [marker, unit] : {std::pair{&star, &own}, std::pair{&enemyStar, &theirs}}) {
        // A star hangs 0.5 above the health bar if the unit has one, otherwise 1.9 above the
        // unit's own position.
        const engine::Vec3 anchor = unit->healthBar ? unit->healthBar->transform().position() + engine::Vec3{0, 0.5f}
                                                    : unit->transform().position() + engine::Vec3{0, 1.9f};
        EXPECT_NEAR(marker->transform().position().x, anchor.x, 0.05f);
        EXPECT_NEAR(marker->transform().position().y, anchor.y, 0.05f);
        EXPECT_FLOAT_EQ(marker->transform().position().z, unit->Y()) << "in its unit's depth";
    }
    // A star's z is its unit's y: -3.6 for the own unit against -4.4 for the enemy, and the larger
    // z lies further back.
    EXPECT_GT(star.transform().position().z, enemyStar.transform().position().z) << "the higher unit is further back";

    // Letting go clears the player's side alone. The enemy's star must stay, which shows that the
    // two are switched separately.
    field.Touch().DeselectUnit();
    field.Frames(1);
    EXPECT_FALSE(star.activeSelf());
    EXPECT_TRUE(enemyStar.activeSelf());
}

// ---- development keys ----

TEST(UserInterfaceTest, DebugKeysActOnceWhileHeldAndNotWhileAUnitIsControlled) {
    DevMode::Scope dev(true);
    ControlsField field(false);
    // Held for ten frames but expected to spawn one unit: the key acts on being pressed down, not
    // on each frame it stays down.
    field.HoldKey(engine::Key::ALPHA1, 10);
    EXPECT_EQ(field.Enemy().NumberOfUnitsOfType(UnitType::BERSERKER), 1) << "one unit, however long the key is held";

    const int gold = field.Friendly().gold;
    field.HoldKey(engine::Key::G, 3);
    EXPECT_EQ(field.Friendly().gold, gold + 500);
    field.HoldKey(engine::Key::U, 2);
    EXPECT_EQ(field.Enemy().stance, Team::Stance::ATTACK);

    Unit& unit = field.Place(field.Friendly(), UnitType::BERSERKER, HERE);
    field.Select(unit);
    field.HoldKey(engine::Key::G, 3);
    EXPECT_EQ(field.Friendly().gold, gold + 500) << "the keys rest while a unit is steered";
    // The unit has to be let go before the next key, since K would otherwise be ignored like G
    // just above.
    field.Touch().DeselectUnit();

    field.HoldKey(engine::Key::K, 2);
    field.Frames(1);
    // Dead units may still be in the team's list, so the loop asks whether each one is dead
    // instead of expecting an empty list. The statue is the one kind that K may spare.
    for (const Unit* left : field.Friendly().units)
        EXPECT_TRUE(left->type == UnitType::STATUE || left->IsDead()) << static_cast<int>(left->type);
}

// One row per key. The measure turns whatever the key changes, be it gold, a stance or a head
// count, into an int, so a single test body can compare before and after.
struct DevKeyCase {
    std::string name;
    engine::Key key;
    std::function<void(ControlsField&)> setUp;  // what the key needs to act on
    std::function<int(ControlsField&)> measure;  // what the key changes
};

void PrintTo(const DevKeyCase& value, std::ostream* out) { *out << value.name; }

// Counts by adding the condition as 0 or 1. Leaving out the dead is what makes a kill visible even
// while the bodies are still listed.
int LivingSoldiers(const Team& team) {
    int count = 0;
    for (const Unit* unit : team.units) count += unit->type != UnitType::STATUE && !unit->IsDead();
    return count;
}

// For keys that need no preparation. An empty std::function in its place would throw when the test
// calls it.
void Nothing(ControlsField&) {}

// The enemy's general would set its own stance; sent away, only the key moves it.
void WithoutTheEnemyGeneral(ControlsField&) { Level::instance->enemyAi.reset(nullptr); }

class DevKey : public testing::TestWithParam<DevKeyCase> {};

TEST_P(DevKey, DoesNothingWithoutDevAndActsWithIt) {
    const DevKeyCase& c = GetParam();
    ControlsField field(false);
    c.setUp(field);
    // Taken after setUp, so that the units it places or the stance it sets are not mistaken for
    // the key's effect.
    const int before = c.measure(field);
    {
        // Each scope is closed before the next opens, so the two modes do not overlap. Both halves
        // use the same field, so the key that was ignored must still work once the mode is on.
        DevMode::Scope dev(false);
        field.HoldKey(c.key, 2);
    }
    EXPECT_EQ(c.measure(field), before) << "a player's key press changes nothing";
    {
        DevMode::Scope dev(true);
        field.HoldKey(c.key, 2);
    }
    EXPECT_NE(c.measure(field), before) << "with --dev the key acts";
}

int EnemiesOf(ControlsField& field, UnitType type) { return field.Enemy().NumberOfUnitsOfType(type); }
// The stance as a number, so that it fits the common int measure; only whether it changes matters.
int EnemyStance(ControlsField& field) { return static_cast<int>(field.Enemy().stance); }

// Each spawn key counts its own unit type, so two keys swapped by mistake would fail although a
// unit appears.
INSTANTIATE_TEST_SUITE_P(
    Keys, DevKey,
    testing::Values(
        DevKeyCase{"OneSpawnsAnEnemyBerserker", engine::Key::ALPHA1, Nothing,
                   [](ControlsField& f) { return EnemiesOf(f, UnitType::BERSERKER); }},
        DevKeyCase{"TwoSpawnsAnEnemyArcher", engine::Key::ALPHA2, Nothing,
                   [](ControlsField& f) { return EnemiesOf(f, UnitType::ARCHER); }},
        DevKeyCase{"ThreeSpawnsAnEnemyValkyrie", engine::Key::ALPHA3, Nothing,
                   [](ControlsField& f) { return EnemiesOf(f, UnitType::VALKYRIE); }},
        DevKeyCase{"FourSpawnsAnEnemyDruid", engine::Key::ALPHA4, Nothing,
                   [](ControlsField& f) { return EnemiesOf(f, UnitType::DRUID); }},
        DevKeyCase{"FiveSpawnsAnEnemyGiant", engine::Key::ALPHA5, Nothing,
                   [](ControlsField& f) { return EnemiesOf(f, UnitType::GIANT); }},
        DevKeyCase{"SixSpawnsAnEnemyGiantBoss", engine::Key::ALPHA6, Nothing,
                   [](ControlsField& f) { return EnemiesOf(f, UnitType::GIANT_BOSS); }},
        DevKeyCase{"GGivesGold", engine::Key::G, Nothing, [](ControlsField& f) { return f.Friendly().gold; }},
        DevKeyCase{"USendsTheEnemyToAttack", engine::Key::U,
                   [](ControlsField& f) {
                       WithoutTheEnemyGeneral(f);
                       f.Enemy().Defend();
                   },
                   EnemyStance},
        DevKeyCase{"IHoldsTheEnemyBack", engine::Key::I,
                   [](ControlsField& f) {
                       WithoutTheEnemyGeneral(f);
                       f.Enemy().Attack();
                   },
                   EnemyStance},
        DevKeyCase{"OGarrisonsTheEnemy", engine::Key::O, WithoutTheEnemyGeneral, EnemyStance},
        DevKeyCase{"KKillsTheOwnArmy", engine::Key::K,
                   [](ControlsField& f) { f.Place(f.Friendly(), UnitType::BERSERKER, HERE); },
                   [](ControlsField& f) { return LivingSoldiers(f.Friendly()); }},
        DevKeyCase{"LKillsTheEnemyArmy", engine::Key::L,
                   [](ControlsField& f) { f.Place(f.Enemy(), UnitType::BERSERKER, HERE); },
                   [](ControlsField& f) { return LivingSoldiers(f.Enemy()); }},
        DevKeyCase{"NWins", engine::Key::N, Nothing, [](ControlsField& f) { return int{f.game->HasEnded()}; }}),
    [](const testing::TestParamInfo<DevKeyCase>& info) { return info.param.name; });

}  // namespace
