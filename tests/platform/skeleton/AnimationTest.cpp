/*
 * Checks how keyed animation data turns into bone poses, slot tints, attachments and fired events.
 * Apart from the plain timeline cases, a test builds an arm rig, registers an animation on its
 * data or derives one from it, creates a skeleton from the same data and then calls Sample or
 * Apply. Sample starts keyed values from the setup pose, while Apply with a weight blends from
 * whatever the skeleton currently holds. Expected angles are mostly offsets from the setup pose,
 * so they match the key values directly.
 */
#include <gtest/gtest.h>

#include "../../CaseNames.h"
#include "SkeletonTestRig.h"
#include "platform/skeleton/AnimationState.h"

namespace engine {
namespace {

using test::MakeArmRig;
using test::RotationOffset;

struct KeyCase {
    float time;
    float angle;
};

class RotateKeys : public testing::TestWithParam<KeyCase> {};

// Keys: 0 at 0.2 s, 10 at 1 s (linear), 30 at 1.5 s stepped until 90 at 2 s.
TEST_P(RotateKeys, InterpolateLinearlyHoldSteppedAndClampAtBothEnds) {
    // The curve belongs to the key that starts a span: 1.25 s lies half way from 10 to 30 and
    // gives 20, while 1.99 s still gives 30 because the key at 1.5 s is stepped.
    BoneTimeline timeline(BoneTimeline::Property::ROTATE, 1,
                          {{0.2f, {0, 0}}, {1, {10, 0}}, {1.5f, {30, 0}, Curve::STEPPED}, {2, {90, 0}}});
    EXPECT_NEAR(timeline.ValueAt(GetParam().time).x, GetParam().angle, 1e-4f);
}

// The case name is built from the time alone, so two cases with the same time would clash.
INSTANTIATE_TEST_SUITE_P(Cases, RotateKeys,
                         testing::Values(KeyCase{0, 0}, KeyCase{0.2f, 0}, KeyCase{0.6f, 5}, KeyCase{1, 10},
                                         KeyCase{1.25f, 20}, KeyCase{1.5f, 30}, KeyCase{1.99f, 30}, KeyCase{2, 90},
                                         KeyCase{7, 90}),
                         [](const auto& info) { return casenames::CaseName("At", info.param.time); });

TEST(Animation, KeysAreRelativeToTheSetupPose) {
    auto data = MakeArmRig();
    const Animation& pose = test::AddBoneAnimation(
        *data, "Pose", 1,
        {test::Rotate(*data, "upperarm", {{0, {15, 0}}}), test::Translate(*data, "lowerarm", {{0, {0.5f, -1}}}),
         test::Scale(*data, "upperarm", {{0, {0.5f, 3}}})});
    Skeleton skeleton(data);
    // Rotation and position keys are added to the setup values and scale keys multiply them: 90 +
    // 15 = 105, and x 1 + 0.5 = 1.5.
    pose.Sample(skeleton, 0);
    const BonePose& upper = skeleton.FindBone("upperarm")->Local();
    EXPECT_FLOAT_EQ(upper.rotation, 105);
    EXPECT_FLOAT_EQ(upper.scale.x, 1);  // setup 2 × 0.5
    EXPECT_FLOAT_EQ(upper.scale.y, 3);
    EXPECT_EQ(skeleton.FindBone("lowerarm")->Local().position, Vec2(1.5f, -1));
}

TEST(Animation, SamplingLaysOneMomentOverTheSetupPose) {
    auto data = MakeArmRig();
    const Animation& draw = test::AddBoneAnimation(*data, "Draw", 1,
                                                   {test::Rotate(*data, "lowerarm", {{0, {0, 0}}, {1, {40, 0}}})});
    Skeleton skeleton(data);
    // Both bones are moved off their setup pose first. The 500 must vanish because lowerarm is
    // keyed; the 12 must survive because hand is not.
    skeleton.FindBone("lowerarm")->Local().rotation = 500;
    skeleton.FindBone("hand")->Local().rotation = 12;

    draw.Sample(skeleton, 0.25f);
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "lowerarm"), 10);
    EXPECT_FLOAT_EQ(skeleton.FindBone("hand")->Local().rotation, 12);  // not keyed: untouched

    // The previous call left the offset at 10. Blending from there would give 15, so 10 proves
    // that the start is the setup pose.
    draw.Sample(skeleton, 0.5f, 0.5f);  // half way from the setup pose to 20
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "lowerarm"), 10);
}

TEST(Animation, PartialWeightBlendsRotationTheShortWay) {
    auto data = MakeArmRig();
    const Animation& turn = test::AddBoneAnimation(*data, "Turn", 1, {test::Rotate(*data, "root", {{0, {170, 0}}})});
    Skeleton skeleton(data);
    skeleton.FindBone("root")->Local().rotation = -170;
    // From -170 to 170 the short way is 20 degrees through 180, so half weight ends at 180. A
    // plain average would end at 0.
    turn.Apply(skeleton, 0, 0, false, nullptr, 0.5f);
    EXPECT_NEAR(mathf::DeltaAngle(0, skeleton.FindBone("root")->Local().rotation), 180, 1e-3f);
}

TEST(Animation, LoopingApplyWrapsTimeAndCollectsEventsAcrossTheWrap) {
    auto data = MakeArmRig();
    const EventData* hit = data->FindEvent("Hit");
    const Animation& swing = test::AddBoneAnimation(
        *data, "Swing", 1, {test::Rotate(*data, "root", {{0, {0, 0}}, {1, {100, 0}}})},
        {{hit, 0.1f, 1, 0, ""}, {hit, 0.9f, 2, 0, ""}});
    Skeleton skeleton(data);
    std::vector<const Event*> events;
    // With a duration of 1 s, 1.25 wraps to 0.25 and gives an angle of 25. The events come in
    // playing order: 0.9 before the wrap, then 0.1 after it.
    swing.Apply(skeleton, 0.8f, 1.25f, true, &events);
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "root"), 25);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->intValue, 2);
    EXPECT_EQ(events[1]->intValue, 1);

    events.clear();
    // The end of the time window is inclusive: the event at exactly 0.1 s is collected.
    swing.Apply(skeleton, -1, 0.1f, false, &events);
    EXPECT_EQ(events.size(), 1u);
}

TEST(Animation, DerivedFromBonesOnlyTouchesThoseBones) {
    auto data = MakeArmRig();
    const EventData* hit = data->FindEvent("Hit");
    std::vector<ColorTimeline> colours{ColorTimeline(0, {{0, {1, 0, 0, 1}}})};
    const Animation& run = data->AddAnimation(Animation(
        "Run", 0.8f,
        {test::Rotate(*data, "root", {{0, {20, 0}}}), test::Translate(*data, "root", {{0, {1, 0}}}),
         test::Rotate(*data, "upperarm", {{0, {30, 0}}}), test::Rotate(*data, "lowerarm", {{0, {40, 0}}}),
         test::Rotate(*data, "hand", {{0, {50, 0}}})},
        {}, std::move(colours), EventTimeline({{hit, 0.2f, 0, 0, ""}})));

    // The predicate matches upperarm and lowerarm only. Tracks of other bones, slot colours and
    // events are dropped, but the duration of 0.8 s is kept.
    Animation arms = run.DeriveForBones("RunWithOnlyArms", *data, [](const BoneData& bone) {
        return bone.name.find("arm") != std::string::npos;
    });

    EXPECT_EQ(arms.Name(), "RunWithOnlyArms");
    EXPECT_FLOAT_EQ(arms.Duration(), 0.8f);
    EXPECT_TRUE(arms.Events().Empty());
    Skeleton skeleton(data);
    arms.Sample(skeleton, 0);
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "upperarm"), 30);
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "lowerarm"), 40);
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "root"), 0);
    EXPECT_EQ(skeleton.FindBone("root")->Local().position, Vec2(0, 0));
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "hand"), 0);
    EXPECT_EQ(skeleton.FindSlot("body")->GetColor(), Color(1, 1, 1, 1));
}

TEST(Animation, AttachmentKeysSwitchOnlyAtHalfWeightOrMore) {
    auto data = MakeArmRig();
    int hand = data->FindSlot("hand");
    int open = data->FindAttachmentKey(hand, "open");
    // A key of -1 empties the slot.
    const Animation& wave = data->AddAnimation(
        Animation("Wave", 1, {}, {AttachmentTimeline(hand, {{0.5f, open}, {0.75f, -1}})}, {}, EventTimeline()));
    Skeleton skeleton(data);
    Slot& slot = skeleton.Slots()[hand];

    wave.Apply(skeleton, 0, 0.25f, false, nullptr);
    EXPECT_EQ(slot.GetAttachment()->Name(), "fist");  // before the first key: left alone
    wave.Apply(skeleton, 0, 0.6f, false, nullptr, 0.4f);
    EXPECT_EQ(slot.GetAttachment()->Name(), "fist");
    // Exactly half weight already switches, unlike the 0.4 above; attachments cannot be blended,
    // so one side has to win.
    wave.Apply(skeleton, 0, 0.6f, false, nullptr, 0.5f);
    EXPECT_EQ(slot.GetAttachment()->Name(), "open");
    wave.Apply(skeleton, 0, 0.8f, false, nullptr);
    EXPECT_EQ(slot.GetAttachment(), nullptr);
}

TEST(Animation, ColourKeysBlendTheSlotTint) {
    auto data = MakeArmRig();
    const Animation& flash = data->AddAnimation(Animation(
        "Flash", 1, {}, {}, {ColorTimeline(0, {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}})}, EventTimeline()));
    Skeleton skeleton(data);
    flash.Sample(skeleton, 0.5f);
    // Half way from opaque white to fully transparent red, green and alpha both fall from 1 to
    // 0.5.
    const Color& tint = skeleton.FindSlot("body")->GetColor();
    EXPECT_FLOAT_EQ(tint.g, 0.5f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
}

}  // namespace
}  // namespace engine
