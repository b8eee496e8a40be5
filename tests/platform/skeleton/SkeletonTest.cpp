/*
 * Checks how a skeleton turns local bone poses, placement, skins and slots into world transforms
 * and visible attachments. Most tests use a fresh arm rig whose unplaced hand sits at (1, 2), the
 * number from which many expected values follow. Animations write local poses through
 * AnimationState, an override replaces the local rotation, and world transforms are worked out
 * from the result when they are read. Slots remember which attachment they were given, and the
 * current skin decides what is shown for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../../CaseNames.h"
#include "SkeletonTestRig.h"
#include "platform/skeleton/AnimationState.h"

namespace engine {
namespace {

using test::MakeArmRig;

// Compares x and y separately, so a failure shows which of the two is off.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(Skeleton, ChainInheritsRotationAndNonUniformScale) {
    Skeleton skeleton(MakeArmRig());
    // upperarm turns its x axis up and doubles it: the lower arm sits 2 up; the lower arm turns
    // back, so its own x axis is world x and its y axis is stretched by 2.
    ExpectNear(skeleton.FindBone("lowerarm")->WorldPosition(), {0, 2});
    ExpectNear(skeleton.FindBone("hand")->WorldPosition(), {1, 2});
    EXPECT_NEAR(skeleton.FindBone("upperarm")->WorldRotation(), 90, 1e-4f);
    EXPECT_NEAR(skeleton.FindBone("lowerarm")->WorldRotation(), 0, 1e-4f);
    // One unit along the hand's y axis covers 2 in the world, because the upper arm's scale is
    // passed down the chain: (1, 2) becomes (1, 4).
    ExpectNear(skeleton.FindBone("hand")->LocalToWorld({0, 1}), {1, 4});
}

// A placement of the whole skeleton, and where the hand must then be in the world.
struct PlacementCase {
    Vec2 position;
    Vec2 scale;
    bool flipX;
    Vec2 hand;
};

class SkeletonPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(SkeletonPlacement, MovesScalesAndMirrorsTheWholeChain) {
    const PlacementCase& c = GetParam();
    Skeleton skeleton(MakeArmRig());
    skeleton.SetPosition(c.position);
    skeleton.SetScale(c.scale);
    skeleton.SetFlipX(c.flipX);
    ExpectNear(skeleton.FindBone("hand")->WorldPosition(), c.hand);
}

// The hand's offset (1, 2) is scaled, mirrored in x if flipped, and then moved. In the last case x
// is 2 - 1 × 0.5 = 1.5 and y is 3 + 2 × 2 = 7. Flipping mirrors about the skeleton's own position,
// not about the world origin.
INSTANTIATE_TEST_SUITE_P(Cases, SkeletonPlacement,
                         testing::Values(PlacementCase{{10, 0}, {1, 1}, false, {11, 2}},
                                         PlacementCase{{10, 0}, {1, 1}, true, {9, 2}},
                                         PlacementCase{{0, 0}, {0.5f, 0.5f}, false, {0.5f, 1}},
                                         PlacementCase{{2, 3}, {0.5f, 2}, true, {1.5f, 7}}),
                         [](const auto& info) {
                             // The y scale is not part of the name, so two cases that differ only
                             // there would clash.
                             return casenames::CaseName("At", info.param.position.x, info.param.position.y, "Scale",
                                                        info.param.scale.x, info.param.flipX ? "Flipped" : "Unflipped");
                         });

TEST(Skeleton, RotationOverrideBeatsAnimationUntilCleared) {
    auto data = MakeArmRig();
    test::AddBoneAnimation(*data, "Swing", 1, {test::Rotate(*data, "upperarm", {{0, {30, 0}}})});
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "Swing", true);
    Bone& upper = *skeleton.FindBone("upperarm");

    // Set once, before the loop: the override has to outlast repeated calls of Apply.
    upper.OverrideRotation(0);
    for (int frame = 0; frame < 3; ++frame) {
        state.Update(0.1f);
        state.Apply(skeleton);
        EXPECT_NEAR(upper.WorldRotation(), 0, 1e-4f);
    }
    upper.ClearRotationOverride();
    // No Apply runs after the clearing. The animation kept writing the local rotation underneath
    // the override, so 90 + 30 = 120 is there at once.
    EXPECT_NEAR(upper.WorldRotation(), 120, 1e-4f);

    upper.OverrideRotation(45);
    // Returning to the setup pose also drops an override, so one that should stay must be set
    // again afterwards.
    skeleton.SetToSetupPose();
    EXPECT_FALSE(upper.HasRotationOverride());
}

TEST(Skeleton, RotationSetAfterApplyIsWhatTheWorldTransformUses) {
    auto data = MakeArmRig();
    test::AddBoneAnimation(*data, "Swing", 1, {test::Rotate(*data, "upperarm", {{0, {30, 0}}})});
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "Swing", true);
    state.Update(0.1f);
    state.Apply(skeleton);
    // Written between Apply and the read of the world transform. The value is the absolute local
    // angle, not an offset from the setup pose.
    skeleton.FindBone("upperarm")->Local().rotation = -20;
    EXPECT_NEAR(skeleton.FindBone("upperarm")->WorldRotation(), -20, 1e-4f);
}

// Compares the bits because == treats 0 and -0 as equal, and a tolerance would hide small
// differences between remembered and fresh results.
void ExpectSameBits(const WorldTransform& actual, const WorldTransform& expected, const std::string& bone) {
    const float a[] = {actual.a, actual.b, actual.c, actual.d, actual.x, actual.y};
    const float e[] = {expected.a, expected.b, expected.c, expected.d, expected.x, expected.y};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(a[i]), std::bit_cast<uint32_t>(e[i])) << bone << " entry " << i;
}

// Bones remember the sine and cosine of their last angle, and compute their world transforms only
// when read after a change; what is read must be the one computed afresh, whichever bone is read
// first.
TEST(Skeleton, WorldTransformsFollowEveryTurnExactly) {
    Skeleton skeleton(MakeArmRig());
    Bone& upper = *skeleton.FindBone("upperarm");
    Bone& lower = *skeleton.FindBone("lowerarm");
    // Mirrors the override in force on the upper arm. A turn that sets or clears the override must
    // change this too, or the expected matrix below is wrong.
    std::optional<float> overridden;
    // The turns build on one another: each starts from the state left by those before it, so their
    // order matters. The empty first one checks the untouched rig.
    const std::function<void()> turns[] = {
        [] {},
        [&] { upper.Local().rotation = 10; },
        [&] { lower.Local().rotation = 10; },
        [&] { upper.Local().rotation = 90; },
        [&] { upper.OverrideRotation(*(overridden = 10)); },
        // -0 turns with a sine of -0: another matrix in its bits.
        [&] { upper.OverrideRotation(*(overridden = -0.0f)); },
        [&] { upper.ClearRotationOverride(), overridden.reset(); },
        [&] { skeleton.SetFlipX(true); },
        [&] { lower.Local().rotation = 0; },
        [&] { skeleton.SetPosition({3, -2}); },
        [&] { skeleton.SetScale({2, 0.5f}); },
        [&] { upper.OverrideRotation(*(overridden = 30)); },
        [&] { skeleton.SetBonesToSetupPose(), overridden.reset(); },
    };
    for (size_t i = 0; i < std::size(turns); ++i) {
        turns[i]();
        SCOPED_TRACE(i);
        const Vec2 scale = skeleton.Scale();
        // Rebuilds the skeleton's own placement by hand; a flip is a negated x scale.
        const WorldTransform root =
            WorldTransform::FromPose(skeleton.Position(), 0, {skeleton.FlipX() ? -scale.x : scale.x, scale.y});
        std::vector<const Bone*> readOrder;
        for (const Bone& bone : skeleton.Bones()) readOrder.push_back(&bone);
        // On odd turns reading starts at the end of the list, so a bone far down the chain is
        // asked for before its ancestors have been refreshed.
        if (i % 2) std::reverse(readOrder.begin(), readOrder.end());
        for (const Bone* read : readOrder) {
            const Bone& bone = *read;
            const float rotation = &bone == &upper && overridden ? *overridden : bone.Local().rotation;
            // The parent's matrix is read from the bone, not recomputed. That is enough, because
            // the parent is checked against its own parent in the same loop, up to the root
            // placement.
            const WorldTransform& parent = bone.Parent() ? bone.Parent()->World() : root;
            ExpectSameBits(bone.World(), parent * WorldTransform::FromPose(bone.Local().position, rotation, bone.Local().scale),
                           bone.Name());
        }
    }
}

TEST(Skeleton, SkinFallsBackToTheDefaultSkinPerAttachment) {
    auto data = MakeArmRig();
    Skeleton skeleton(data);
    const Attachment* defaultSleeve = skeleton.FindSlot("sleeve")->GetAttachment();
    ASSERT_TRUE(skeleton.SetSkin("Gold"));

    const Attachment* goldSleeve = skeleton.FindSlot("sleeve")->GetAttachment();
    // The same object as in the skin, not a copy: slot 1 is the sleeve and key 0 its first
    // attachment.
    EXPECT_EQ(goldSleeve, data->FindSkin("Gold")->Find(1, 0));
    EXPECT_NE(goldSleeve, defaultSleeve);
    // Gold has no fist: the default one stays.
    EXPECT_EQ(skeleton.FindSlot("hand")->GetAttachment()->Name(), "fist");
    // The crown can be chosen only while Gold is the current skin; the next test shows the refusal
    // without it.
    EXPECT_TRUE(skeleton.SetAttachment("hand", "crown"));
    EXPECT_EQ(skeleton.FindSlot("hand")->GetAttachment()->Name(), "crown");

    // An unknown skin returns false but still has an effect: the skeleton falls back to the
    // default skin instead of keeping Gold.
    EXPECT_FALSE(skeleton.SetSkin("NoSuchSkin"));
    EXPECT_EQ(skeleton.GetSkin().Name(), "default");
    EXPECT_EQ(skeleton.FindSlot("sleeve")->GetAttachment(), defaultSleeve);
    // The crown only exists in Gold: the slot keeps the name but shows nothing.
    EXPECT_EQ(skeleton.FindSlot("hand")->GetAttachment(), nullptr);
    EXPECT_TRUE(skeleton.SetSkin("Gold"));
    EXPECT_EQ(skeleton.FindSlot("hand")->GetAttachment()->Name(), "crown");
}

TEST(Skeleton, SetAttachmentRefusesUnknownNamesAndClearsOnEmpty) {
    Skeleton skeleton(MakeArmRig());
    Slot& hand = *skeleton.FindSlot("hand");
    EXPECT_FALSE(skeleton.SetAttachment("hand", "crown"));  // only in the Gold skin
    EXPECT_FALSE(skeleton.SetAttachment("hand", "sword"));
    // An unknown slot is refused in the same way as an unknown attachment. None of the three
    // refusals changes what the hand shows.
    EXPECT_FALSE(skeleton.SetAttachment("tail", "fist"));
    EXPECT_EQ(hand.GetAttachment()->Name(), "fist");
    EXPECT_TRUE(skeleton.SetAttachment("hand", "open"));
    EXPECT_EQ(hand.GetAttachment()->Name(), "open");

    const Attachment* kept = hand.GetAttachment();
    // An empty name is a request to show nothing, and it succeeds.
    EXPECT_TRUE(skeleton.SetAttachment("hand", ""));
    EXPECT_EQ(hand.GetAttachment(), nullptr);
    // The attachment belongs to the skin, so the pointer outlives the clearing. Setting it
    // directly must also restore the slot's key for "open".
    hand.SetAttachment(kept);
    EXPECT_EQ(hand.GetAttachment(), kept);
    EXPECT_EQ(hand.AttachmentKey(), skeleton.Data().FindAttachmentKey(hand.Data().index, "open"));

    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(hand.GetAttachment()->Name(), "fist");
}

TEST(Skeleton, VisibleAttachmentsComeInDrawOrderWithTheirWorldTransform) {
    Skeleton skeleton(MakeArmRig());
    // An alpha of 0 hides the sleeve although it still has an attachment.
    skeleton.FindSlot("sleeve")->SetColor({1, 1, 1, 0});
    skeleton.SetPosition({10, 0});

    std::vector<VisibleAttachment> seen;
    skeleton.ForEachVisibleAttachment([&](const VisibleAttachment& visible) { seen.push_back(visible); });

    ASSERT_EQ(seen.size(), 2u);  // the transparent sleeve is skipped
    EXPECT_EQ(seen[0].slot->Name(), "body");
    EXPECT_EQ(seen[1].slot->Name(), "hand");
    EXPECT_EQ(seen[1].attachment->Name(), "fist");
    EXPECT_NE(seen[0].attachment->Id(), seen[1].attachment->Id());
    const Bone& hand = *skeleton.FindBone("hand");
    // The fist sits 0.5 along the hand and is turned 90°: its x axis follows the hand's y axis.
    ExpectNear({seen[1].transform.x, seen[1].transform.y}, hand.LocalToWorld({0.5f, 0}));
    // ApplyVector turns and scales without moving, so only the directions are compared. Both sides
    // come to (0, 2), as the hand's y axis is stretched by 2.
    ExpectNear(seen[1].transform.ApplyVector({1, 0}), hand.World().ApplyVector({0, 1}));

    skeleton.SetAttachment("hand", "");
    // The callback only appends, so the earlier entries have to go before counting again. With the
    // hand empty and the sleeve transparent, only the body is left.
    seen.clear();
    skeleton.ForEachVisibleAttachment([&](const VisibleAttachment& visible) { seen.push_back(visible); });
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace engine
