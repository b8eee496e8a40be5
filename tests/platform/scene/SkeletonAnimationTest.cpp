/*
 * Checks where a skeleton figure is drawn and how its animation runs with time, using the marker's
 * red and blue squares. Placement tests render and sample pixels. Timing tests set or name an
 * animation, run the engine for some simulated time and look at the pixels or at the body bone,
 * which Slide moves at 2 units a second. A moving bone is compared with a tolerance of 0.02, the
 * distance covered in 0.01 s, which leaves room for the frame steps.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/scene/SceneObjectReader.h"

namespace engine {
namespace {

using namespace rendertest;
using namespace scenetest;

using SkeletonAnimationTest = SceneTest;

struct Placement {
    const char* name;
    Vec2 scale;
    float rotation;
    Vec2 red, blue, empty;  // world points inside each square, and one left bare
};

void PrintTo(const Placement& value, std::ostream* out) { *out << value.name; }

class SkeletonAnimationPlacementTest : public SceneTest, public ::testing::WithParamInterface<Placement> {};

// The marker stands at (3, -2): its red square covers x 3..4 and its blue one x 4..5.
TEST_P(SkeletonAnimationPlacementTest, AttachmentsAreDrawnThroughTheObjectsTransform) {
    const Placement& p = GetParam();
    SkeletonAnimation& figure = Figure("Marker", {3, -2, 0}, p.scale);
    figure.transform().localRotation = p.rotation;
    Render();
    EXPECT_TRUE(ColorNear(At(p.red), RED));
    EXPECT_TRUE(ColorNear(At(p.blue), BLUE));
    EXPECT_TRUE(ColorNear(At(p.empty), BLACK));
}

// Facing left, red covers x 2..3 and blue 1..2. At twice the size red covers x 3..5 and y -2..0,
// and blue x 5..7. A quarter turn takes (x, y) to (-y, x), so red ends up at x 2..3, y -2..-1 and
// blue right above it, at y -1..0.
INSTANTIATE_TEST_SUITE_P(
    Placements, SkeletonAnimationPlacementTest,
    ::testing::Values(Placement{"AtItsPosition", {1, 1}, 0, {3.5f, -1.5f}, {4.5f, -1.5f}, {2.5f, -1.5f}},
                      Placement{"FacingLeftMirrorsAroundThePosition", {-1, 1}, 0, {2.5f, -1.5f}, {1.5f, -1.5f},
                                {3.5f, -1.5f}},
                      Placement{"Scaled", {2, 2}, 0, {4, -1}, {6, -1}, {2.5f, -1}},
                      Placement{"TurnedAQuarterCounterClockwise", {1, 1}, 90, {2.5f, -1.5f}, {2.5f, -0.5f},
                                {3.5f, -1.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkeletonAnimationTest, AChildIsDrawnWhereItsParentPutsIt) {
    GameObject& parent = engine.world().Create("Parent");
    parent.transform().localPosition = {-4, 1, 0};
    parent.transform().localScale = {-1, 1, 1};
    Figure("Marker", {-1, 0, 0}, {1, 1}, &parent);  // at world x -3, mirrored with its parent
    Render();
    // The mirrored red square covers x -4..-3 and the blue one -5..-4, since both now extend to
    // the left of -3.
    EXPECT_TRUE(ColorNear(At({-3.5f, 1.5f}), RED));
    EXPECT_TRUE(ColorNear(At({-4.5f, 1.5f}), BLUE));
    EXPECT_TRUE(ColorNear(At({-2.5f, 1.5f}), BLACK));
}

TEST_F(SkeletonAnimationTest, AnimationAdvancesOnGameTimeAndStopsWhilePaused) {
    SkeletonAnimation& figure = Figure("Marker", {0, 0, 0});
    figure.state().SetAnimation(0, "Slide", false);  // the body slides 2 units a second
    engine.RunSeconds(0.25f);
    Render();
    EXPECT_TRUE(ColorNear(At({0.6f, 0.5f}), RED));   // moved by 0.5: red covers 0.5..1.5
    EXPECT_TRUE(ColorNear(At({0.4f, 0.5f}), BLACK));
    Time::SetTimeScale(0);
    engine.RunSeconds(0.25f);
    Render();
    EXPECT_TRUE(ColorNear(At({0.4f, 0.5f}), BLACK));
    // Had time gone on, red would have moved to 1..2 and this point would be bare.
    EXPECT_TRUE(ColorNear(At({0.6f, 0.5f}), RED));
}

TEST_F(SkeletonAnimationTest, RealTimeAnimationPlaysOnWhilePaused) {
    SkeletonAnimation& gameTime = Figure("OnGameTime", {0, 2, 0});
    SkeletonAnimation& realTime = Figure("OnRealTime", {0, -2, 0});
    realTime.useRealTime = true;
    for (SkeletonAnimation* figure : {&gameTime, &realTime}) figure->state().SetAnimation(0, "Slide", false);
    Time::SetTimeScale(0);
    engine.RunSeconds(0.25f);
    EXPECT_NEAR(gameTime.skeleton().FindBone("body")->WorldPosition().x, 0, 1e-4);
    EXPECT_NEAR(realTime.skeleton().FindBone("body")->WorldPosition().x, 0.5f, 0.02f);
}

TEST_F(SkeletonAnimationTest, TimeScaleMultipliesTheFrameTime) {
    SkeletonAnimation& figure = Figure("Marker", {0, 0, 0});
    figure.timeScale = 0.5f;
    figure.state().SetAnimation(0, "Slide", false);
    // Half a second at half speed is 0.25 s of animation, which at 2 units a second moves the body
    // by 0.5.
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(figure.skeleton().FindBone("body")->WorldPosition().x, 0.5f, 0.02f);
}

TEST_F(SkeletonAnimationTest, TheInitialAnimationStartsOnTheFirstFrame) {
    SkeletonAnimation& figure = Figure("Marker", {0, 0, 0});  // awake before its fields are set
    figure.animationName = "Slide";
    figure.loop = false;
    // The object is active when the component is added, so the fields are set after it wakes. They
    // still count, because the animation is picked on the first frame.
    engine.RunFrames(1);
    ASSERT_NE(figure.state().GetCurrent(0), nullptr);
    EXPECT_EQ(figure.state().GetCurrent(0)->AnimationName(), "Slide");
    EXPECT_FALSE(figure.state().GetCurrent(0)->Loop());
}

TEST_F(SkeletonAnimationTest, AnAnimationSetBeforeTheFirstFrameWins) {
    SkeletonAnimation& figure = Figure("Marker", {0, 0, 0});
    figure.animationName = "Slide";
    figure.state().SetAnimation(0, "Still", true);
    // The named animation is a fallback: the first frame finds track 0 taken and leaves it alone.
    engine.RunFrames(1);
    EXPECT_EQ(figure.state().GetCurrent(0)->AnimationName(), "Still");
}

TEST_F(SkeletonAnimationTest, CopiesOfATemplateShareDataButPoseApart) {
    ComponentTypes types;
    std::unique_ptr<GameObject> prefab = SceneObjectReader(types).Load("objects/good");
    GameObject& first = engine.world().Instantiate(*prefab, Vec3{-3, 0, 0});
    GameObject& second = engine.world().Instantiate(*prefab, Vec3{3, 0, 0});
    auto* a = first.GetComponent<SkeletonAnimation>();
    auto* b = second.GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->skeletonData().get(), b->skeletonData().get());
    EXPECT_NE(&a->skeleton(), &b->skeleton());
    // Animation state belongs to the instance, so setting Still on b must not stop a's Slide,
    // although they share one data object.
    b->state().SetAnimation(0, "Still", true);
    engine.RunSeconds(0.5f);  // the template's Slide at half speed moves a's body by 0.5
    // Local is relative to the bone's parent, so the instance's place at -3 or 3 and the
    // template's scale don't enter.
    EXPECT_NEAR(a->skeleton().FindBone("body")->Local().position.x, 0.5f, 0.02f);
    EXPECT_NEAR(b->skeleton().FindBone("body")->Local().position.x, 0, 1e-4);
}

}  // namespace
}  // namespace engine
