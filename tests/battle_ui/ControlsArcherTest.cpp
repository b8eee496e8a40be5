/*
 * Plays the archer's control panel with simulated fingers and mouse in a headless battle, and
 * checks what pulling the bow does to the archer, the panel, the arrows and the camera. A typical
 * test selects an archer, pulls from PULL_START, holds while the draw builds up and lets go. The
 * shot is then seen through the archer's state, the shotByPlayer event or the arrows in the world.
 * Press, MoveTo and Release each run a frame, so the input has already been handled when the next
 * line reads a result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsTestField.h"
#include "battle/AssetCache.h"
#include "battle_ui/ArcherControls.h"
#include "platform/scene/LineRendererComponent.h"
#include "platform/ui/Button.h"
#include "units/Archer.h"
#include "units/Arrow.h"

namespace {

constexpr engine::Vec2 HERE{24, -3.6f};
// On the bow ground: right of the divide, below the top bar.
constexpr engine::Vec2 PULL_START{900, 300};

class ArcherControlsTest : public testing::Test {
protected:
    // Select runs a few frames so the panel is up before it is fetched. The cast gives null if
    // another kind of panel came up, which the first test checks. Both pointers refer to objects
    // in the field's world and must not be used after the field is gone.
    explicit ArcherControlsTest(bool touchScreen = true) : field(touchScreen) {
        archer = &field.Place<Archer>(field.Friendly(), UnitType::ARCHER, HERE);
        field.LookAt(HERE);
        field.Select(*archer);
        panel = dynamic_cast<ArcherControls*>(field.TheHud().currentControls);
    }

    float ScreenWidth() const { return static_cast<float>(field.game->mainCamera->View().ScreenWidth()); }

    // Matching on the inflictor leaves out arrows shot by other units.
    std::vector<Arrow*> ArrowsOf(const Unit& shooter) {
        std::vector<Arrow*> shot;
        for (Arrow* arrow : field.engine.world().FindObjectsOfType<Arrow>())
            if (arrow->inflictor == &shooter) shot.push_back(arrow);
        return shot;
    }

    // Pulls from the start by `d` pixels and holds there for `frames`.
    void PullAndHold(engine::Vec2 d, int frames) {
        // The press and the move take a frame each, so `frames` counts only the frames after the
        // finger has arrived. The finger stays down, and a test that wants a shot must release it
        // itself.
        field.Press(PULL_START);
        field.MoveTo(PULL_START + d);
        field.Frames(frames);
    }

    ControlsField field;
    Archer* archer = nullptr;
    ArcherControls* panel = nullptr;
};

TEST_F(ArcherControlsTest, TheArcherGetsTheBowPanel) {
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_FALSE(panel->arrowCam->gameObject().activeSelf()) << "nothing shot, nothing to follow";
    EXPECT_FALSE(panel->pullBackLine->line.enabled);
}

// The elite archer is an archer too: its panel, its shots and the camera's look ahead.
class EveryArcherKind : public testing::TestWithParam<UnitType> {};

TEST_P(EveryArcherKind, GetsTheBowPanelAndShoots) {
    // The test builds its own field because the fixture places a plain archer. Place casts to
    // Archer by reference, so a kind that is not an Archer would throw here.
    ControlsField field(true);
    Archer& archer = field.Place<Archer>(field.Friendly(), GetParam(), HERE);
    field.LookAt(HERE);
    field.Select(archer);
    const auto* panel = dynamic_cast<const ArcherControls*>(field.TheHud().currentControls);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    int shots = 0;
    field.game->shotByPlayer.AddListener([&shots](Arrow&) { ++shots; });
    // The pull goes left, so the shot goes right.
    const engine::Vec2 pull{-0.3f * static_cast<float>(field.game->mainCamera->View().ScreenWidth()), 0};
    field.Press(PULL_START);
    field.MoveTo(PULL_START + pull);
    field.Frames(40);
    field.Release(PULL_START + pull);
    field.Frames(2);
    EXPECT_EQ(shots, 1);
    // The camera check below adds the look-ahead to the archer's x, which is right only while it
    // faces right, so the test stops here otherwise.
    ASSERT_EQ(archer.directionFacing, 1);
    field.Seconds(3);
    EXPECT_NEAR(Game::CameraPosition().x, archer.X() + UserInterface::ARCHER_LOOK_AHEAD, 0.1f)
        << "the camera looks ahead of its shots";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryArcherKind, testing::Values(UnitType::ARCHER, UnitType::ARCHER_ELITE),
                         [](const auto& info) { return info.param == UnitType::ARCHER ? "Archer" : "Elite"; });

// ---- pulling the bow ----

struct PullCase {
    std::string name;
    float facing;
    engine::Vec2 d;
    float facingAfter;
    float targetAim;
};

class BowPull : public ArcherControlsTest, public testing::WithParamInterface<PullCase> {};

TEST_P(BowPull, FacesAwayFromThePullAndAimsAlongIt) {
    const PullCase& c = GetParam();
    archer->FaceDirection(c.facing);
    // One held frame is enough, because facing and aim follow the finger at once and do not depend
    // on how far the bow is drawn.
    PullAndHold(c.d, 1);
    EXPECT_EQ(archer->directionFacing, c.facingAfter);
    EXPECT_NEAR(archer->targetAim, c.targetAim, 0.01f);
    EXPECT_TRUE(panel->isABowDraw);
    EXPECT_TRUE(panel->pullBackLine->line.enabled);
    EXPECT_FLOAT_EQ(panel->pullBackLine->transform().position().z, ArcherControls::PULL_BACK_LINE_Z);
    // The line is in world units and the pull in pixels, so the pull is scaled before comparing.
    // Taking the difference of the end points makes the check independent of where the line
    // begins.
    const engine::Vec2 drawn = panel->pullBackLine->line.GetPosition(1) - panel->pullBackLine->line.GetPosition(0);
    EXPECT_NEAR(engine::Vec2::Distance(drawn, c.d * field.game->pixelsToUnits), 0, 1e-3f) << "from the start to the finger";
}

// The shot goes opposite to the pull. A pull of {-100, -100} sends it up and to the right: facing
// 1, aim 45. A pull of {5, -8} is under 10 pixels long and keeps the facing of 1, yet its opposite
// {-5, 8} leans behind the archer, so the aim is held at 90.
INSTANTIATE_TEST_SUITE_P(
    Pulls, BowPull,
    testing::Values(PullCase{"AShortPullKeepsTheFacing", -1, {-6, -6}, -1, 90},
                    PullCase{"PullingLeftFacesRight", -1, {-100, 0}, 1, 0},
                    PullCase{"DownLeftWhileFacingRightAimsUp", 1, {-100, -100}, 1, 45},
                    PullCase{"UpRightFacesLeftAndAimsDown", 1, {100, 100}, -1, -45},
                    PullCase{"AimsPastStraightUpAreHeldThere", 1, {5, -8}, 1, 90},
                    PullCase{"AimsPastStraightDownAreHeldThere", 1, {5, 8}, 1, -90}),
    [](const testing::TestParamInfo<PullCase>& info) { return info.param.name; });

struct PowerCase {
    std::string name;
    float widths;  // the pull's length, in screen widths
    bool shoots;
};

class BowPower : public ArcherControlsTest, public testing::WithParamInterface<PowerCase> {};

TEST_P(BowPower, LettingGoShootsOnlyAPullOfThirtyPercentPowerOrMore) {
    PullAndHold({-GetParam().widths * ScreenWidth(), 0}, 40);
    field.Release(PULL_START + engine::Vec2{-GetParam().widths * ScreenWidth(), 0});
    field.Frames(1);
    EXPECT_FALSE(panel->isABowDraw);
    // The flag is set for the weak pull as well, so it does not tell whether an arrow flew; only
    // the search for arrows below does.
    EXPECT_TRUE(archer->hasReleased);
    // The fixture's arrows vanish where they land.
    field.Seconds(0.25f);
    EXPECT_EQ(ArrowsOf(*archer).empty(), !GetParam().shoots);
    EXPECT_FLOAT_EQ(archer->targetAim, 0) << "the aim goes back with the pull";
}

// A fifth of the width is a full draw, as the next test shows. A pull of 0.05 widths is a quarter
// of that length and too weak to shoot, while 0.3 widths goes beyond a full draw and still shoots.
INSTANTIATE_TEST_SUITE_P(Lengths, BowPower,
                         testing::Values(PowerCase{"FivePercent", 0.05f, false}, PowerCase{"AFifth", 0.2f, true},
                                         PowerCase{"ThreeTenths", 0.3f, true}),
                         [](const testing::TestParamInfo<PowerCase>& info) { return info.param.name; });

TEST_F(ArcherControlsTest, AFifthOfTheScreenIsAFullDraw) {
    PullAndHold({-0.2f * ScreenWidth(), 0}, 40);
    EXPECT_GT(archer->drawPower, 0.99f);
    field.Release(PULL_START);
}

TEST_F(ArcherControlsTest, TheLeftOfTheScreenSteers) {
    const float x = archer->X();
    // The centre is taken from the knob's parent, because the knob itself moves with the finger.
    const engine::Vec2 stick = ControlsField::ScreenOf(panel->joystick->ParentRect()->gameObject());
    // The finger lands right of the centre and is then dragged to the left of it, so the archer
    // must follow the finger's present place and not where it touched down.
    field.Press(stick + engine::Vec2{20, 0});
    field.MoveTo(stick + engine::Vec2{-60, 0});
    field.Frames(40);
    EXPECT_TRUE(panel->isTouchingJoystick);
    EXPECT_FALSE(panel->isABowDraw);
    EXPECT_LT(archer->X(), x - 0.2f);
}

// The bow's pulls and the joystick are the panel's: two quick shots are no double tap.
TEST_F(ArcherControlsTest, TwoQuickShotsKeepTheArcher) {
    int shots = 0;
    field.game->shotByPlayer.AddListener([&shots](Arrow&) { ++shots; });
    const engine::Vec2 pull{-0.3f * ScreenWidth(), 0};
    PullAndHold(pull, 8);
    field.Release(PULL_START + pull);
    // The bow comes back up; the second release is well within the double tap's 0.6 s.
    field.Frames(20);
    PullAndHold(pull, 8);
    field.Release(PULL_START + pull);
    EXPECT_EQ(UserInterface::SelectedUnit(), archer);
    // The second arrow leaves only some frames after the release, so the count is read after this
    // wait.
    field.Frames(2);
    EXPECT_EQ(shots, 2) << "both were shots";
}

// ---- following the arrow ----

TEST_F(ArcherControlsTest, TheArrowThePlayersArcherShootsReachesThePanel) {
    const engine::Vec2 pull{-0.3f * ScreenWidth(), 0};
    PullAndHold(pull, 40);
    field.Release(PULL_START + pull);
    field.Seconds(0.25f);
    const std::vector<Arrow*> shot = ArrowsOf(*archer);
    // This has to be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(shot.size(), 1u);
    EXPECT_EQ(panel->arrow, shot.front());
    EXPECT_TRUE(panel->arrowCam->gameObject().activeSelf()) << "the arrow cam offers to follow it";
}

TEST_F(ArcherControlsTest, HoldingTheArrowCamFollowsTheLastArrow) {
    // The arrow is set up by hand instead of being shot, which fixes its place 12 units right of
    // the archer, far enough for the camera's movement to be measured. TakeArrow then hands it to
    // the panel.
    Arrow& arrow = *AssetCache::GetEffect("Arrow")->GetComponent<Arrow>();
    arrow.team = &field.Friendly();
    arrow.transform().SetPosition({HERE.x + 12, -1});
    arrow.Init({1, 0.2f}, 1, archer);
    ArcherControls::TakeArrow(arrow);
    field.Frames(2);
    ASSERT_TRUE(panel->arrowCam->gameObject().activeInHierarchy());
    EXPECT_EQ(panel->ArrowToFollow(), nullptr) << "only while the button is held";

    field.Press(ControlsField::ScreenOf(panel->arrowCam->gameObject()));
    ASSERT_EQ(panel->ArrowToFollow(), &arrow);
    // The press has already run a frame of following, so the starting point is read after it and
    // exactly one further frame is measured.
    const float before = Game::CameraPosition().x;
    field.Frames(1);
    const float target = arrow.transform().position().x;
    // Each frame the camera covers 6 % of the distance left: with 10 units to go it moves 0.6. The
    // target is read after the frame because the arrow moves too.
    EXPECT_NEAR(Game::CameraPosition().x, before + 0.06f * (target - before), 1e-3f);

    // The finger slides onto the ground where a pull would normally begin, but it still holds the
    // arrow cam.
    field.MoveTo(PULL_START);
    EXPECT_FALSE(panel->isABowDraw) << "no pull starts while an arrow is followed";
    field.Release(PULL_START);
    EXPECT_EQ(panel->ArrowToFollow(), nullptr);

    // An inactive arrow may be used again for another shot, so the panel must drop its pointer and
    // not follow the new flight.
    arrow.gameObject().SetActive(false);
    field.Frames(2);
    EXPECT_EQ(panel->arrow, nullptr) << "a pooled arrow is forgotten";
    EXPECT_FALSE(panel->arrowCam->gameObject().activeSelf());
}

// ---- the mouse ----

class ArcherMouseTest : public ArcherControlsTest {
protected:
    // Without a touch screen, the field's Press, MoveTo and Release act on the mouse's left
    // button.
    ArcherMouseTest() : ArcherControlsTest(false) {}
};

TEST_F(ArcherMouseTest, HoldingTheButtonDrawsAtThePointerAndReleasingShoots) {
    // The pointer marks the target, unlike a finger, which pulls away from it. Five units left and
    // five up gives facing -1 and an aim of about 45 degrees.
    const engine::Vec2 upLeft = field.ScreenOf(archer->Position2D() + engine::Vec2{-5, 5});
    field.Press(upLeft);
    field.Frames(40);
    EXPECT_GT(archer->drawPower, 0.9f);
    EXPECT_EQ(archer->directionFacing, -1);
    EXPECT_NEAR(archer->targetAim, 45, 3) << "above the archer is up, whichever way it faces";
    field.Release(upLeft);
    EXPECT_TRUE(archer->hasReleased);
    EXPECT_FLOAT_EQ(archer->targetAim, 0);
    field.Seconds(0.25f);
    EXPECT_FALSE(ArrowsOf(*archer).empty());
}

TEST_F(ArcherMouseTest, AClickOnAControlDrawsNothing) {
    // The defend button belongs to the HUD and not to the archer's panel, and a press on it must
    // not reach the bow either.
    field.Press(ControlsField::ScreenOf(field.TheHud().defendButton->gameObject()));
    field.Frames(10);
    EXPECT_FALSE(archer->IsDrawingBowBack());
    EXPECT_FALSE(panel->isABowDraw);
}

}  // namespace
