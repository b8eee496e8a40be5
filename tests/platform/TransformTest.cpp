/*
 * Checks how local position, rotation and scale combine up the parent chain into world values, and
 * how world positions are turned back into local ones. The local values are plain fields that can
 * be written directly, so a transform that remembers its matrices has to notice such writes by
 * itself. Geometry worked out by hand is compared within a tolerance. Remembered matrices are
 * compared bit by bit with ones computed from the fields at that moment.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "platform/Engine.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(TransformTest, WorldPositionComposesParentsRotationScaleAndDepth) {
    Engine engine;
    GameObject& parent = engine.world().Create("parent");
    parent.transform().localPosition = {10, 0, -2};
    parent.transform().localRotation = 90;
    parent.transform().localScale = {2, 2, 1};
    GameObject& child = parent.CreateChild("child");
    child.transform().localPosition = {1, 0, 0.5f};
    // Scale, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
    // and moves by (10, 0) to (10, 2). Depth is simply added, -2 + 0.5 = -1.5.
    ExpectNear(child.transform().position(), {10, 2, -1.5f});
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-5);
    EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-5);

    child.transform().SetPosition({10, -4, 3});
    // The same steps backwards: (10, -4) less (10, 0) is (0, -4), turned back by 90 degrees (-4,
    // 0), halved (-2, 0). Depth is 3 - (-2) = 5.
    ExpectNear(child.transform().localPosition, {-2, 0, 5});
    ExpectNear(child.transform().position(), {10, -4, 3});
}

TEST(TransformTest, InverseTransformPointUndoesTransformPoint) {
    Engine engine;
    GameObject& o = engine.world().Create("o");
    o.transform().localPosition = {3, -1, 0};
    o.transform().localRotation = 33;
    // Unequal factors, one of them negative, so that undoing the steps in the wrong order would
    // show.
    o.transform().localScale = {-1.5f, 0.7f, 1};
    Vec2 p = o.transform().InverseTransformPoint(o.transform().TransformPoint({0.25f, 4}));
    EXPECT_NEAR(p.x, 0.25f, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
}

TEST(TransformTest, MirroredScaleFlipsChildrenAcrossTheParent) {
    Engine engine;
    GameObject& unit = engine.world().Create("unit");
    unit.transform().localScale = {-1, 1, 1};
    unit.CreateChild("weapon").transform().localPosition = {0.5f, 1, 0};
    ExpectNear(unit.FindChild("weapon")->transform().position(), {-0.5f, 1, 0});
}

// Bit for bit: a transform remade from remembered parts must be the one made afresh.
void ExpectSameBits(const Affine& actual, const Affine& expected) {
    // Compared as integers, so 0.0f and -0.0f count as different although == calls them equal.
    const float a[] = {actual.a, actual.b, actual.c, actual.d, actual.tx, actual.ty};
    const float e[] = {expected.a, expected.b, expected.c, expected.d, expected.tx, expected.ty};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::bit_cast<uint32_t>(a[i]), std::bit_cast<uint32_t>(e[i])) << "entry " << i;
}

void ExpectSameBits(Vec2 actual, Vec2 expected) {
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.x), std::bit_cast<uint32_t>(expected.x));
    EXPECT_EQ(std::bit_cast<uint32_t>(actual.y), std::bit_cast<uint32_t>(expected.y));
}

// The reference for the tests below. It reads the public fields on each call and never uses what
// the transform remembers. Depth is left out because the matrix is flat.
Affine Afresh(const Transform& t) {
    return Affine::TranslateRotateScale(t.localPosition.xy(), t.localRotation, {t.localScale.x, t.localScale.y});
}

TEST(TransformTest, LocalAffineFollowsEveryChangeOfTheLocalValues) {
    Engine engine;
    Transform& t = engine.world().Create("o").transform();
    // The changes build on each other, so their order matters. The first does nothing, and the one
    // to z must leave the matrix as it was. Going from 0 to -0.0f would escape a comparison with
    // ==, though the sign can still reach the result.
    const std::function<void(Transform&)> changes[] = {
        [](Transform&) {},
        [](Transform& t) { t.localPosition.x = 3; },
        [](Transform& t) { t.localPosition.y = -2; },
        [](Transform& t) { t.localRotation = 30; },
        [](Transform& t) { t.localScale = {-1, 2, 1}; },
        [](Transform& t) { t.localPosition.z = 5; },
        [](Transform& t) { t.localRotation = 0; },
        [](Transform& t) { t.localRotation = -0.0f; },
        [](Transform& t) { t.localRotation = 30; },
        [](Transform& t) { t.SetPosition({7, 7, 0}); },
        [](Transform& t) { t.SetRotation(-45); },
        [](Transform& t) { t.localScale.y = 3; },
        [](Transform& t) { t.localScale.x = -0.0f; },
        [](Transform& t) { t.localPosition.y = 0; },
        [](Transform& t) { t.localPosition.y = -0.0f; },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i](t);
        // Adds the index of the change to a failure message, since the same checks run for all of
        // them.
        SCOPED_TRACE(i);
        ExpectSameBits(t.LocalAffine(), Afresh(t));
        // The object has no parent, so its world matrix must equal its local one.
        ExpectSameBits(t.LocalToWorld(), Afresh(t));
    }
}

TEST(TransformTest, ChildrenFollowTheirParentsChanges) {
    Engine engine;
    GameObject& parent = engine.world().Create("parent");
    GameObject& child = parent.CreateChild("child");
    child.transform().localPosition = {1, 0, 0};
    // Asking for the position between changes gives the child a result to remember, which the next
    // change to the parent must make stale.
    ExpectNear(child.transform().position(), {1, 0, 0});
    parent.transform().localPosition = {0, 5, 2};
    ExpectNear(child.transform().position(), {1, 5, 2});
    parent.transform().localRotation = 90;
    // The offset (1, 0) turns to (0, 1), and the parent's (0, 5) moves it to (0, 6).
    ExpectNear(child.transform().position(), {0, 6, 2});
    parent.transform().localScale = {3, 3, 1};
    // The offset is now tripled before it turns, giving (0, 3), so y is 5 + 3 = 8.
    ExpectNear(child.transform().position(), {0, 8, 2});
    ExpectSameBits(child.transform().LocalToWorld(), Afresh(parent.transform()) * Afresh(child.transform()));
}

// World transforms and their inverses are remembered; every change anywhere up the chain, and
// a change of parent, must give exactly the product (and the local values set from a world
// position) made afresh.
TEST(TransformTest, RememberedWorldFollowsEveryChangeUpTheChain) {
    Engine engine;
    GameObject& top = engine.world().Create("top");
    GameObject& other = engine.world().Create("other");
    // Moved and turned, so that changing the parent really changes the result.
    other.transform().localPosition = {-3, 1, 0};
    other.transform().localRotation = 10;
    GameObject& middle = top.CreateChild("middle");
    GameObject& leaf = middle.CreateChild("leaf");
    leaf.transform().localPosition = {1, 2, 0.5f};
    Transform& t = top.transform();
    Transform& m = middle.transform();
    Transform& l = leaf.transform();
    // The changes add up from one round to the next and touch all levels of the chain. One of them
    // asks for the middle's matrix before and after its write, so that matrix is already current
    // when the leaf is asked and the leaf must still notice the change. The last one flattens the
    // top's x scale to 0, which leaves a matrix with no true inverse.
    const std::function<void()> changes[] = {
        [] {},
        [&] { t.localPosition = {4, -1, 1}; },
        [&] { m.localRotation = 33; },
        [&] { t.localScale = {-1, 2, 1}; },
        [&] { l.localPosition.x = 7; },
        [&] { m.localPosition.y = 0.25f; },
        [&] { t.localRotation = -80; },
        [&] { m.LocalAffine(); m.localScale = {0.5f, 0.5f, 1}; m.LocalAffine(); },
        [&] { middle.SetParent(&other, false); },
        [&] { other.transform().localPosition.x = 9; },
        [&] { middle.SetParent(&top, false); },
        [&] { t.localScale = {0, 1, 1}; },
    };
    const Vec3 target{1.7f, -3.1f, 2.5f};
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        SCOPED_TRACE(i);
        // Looked up again in each round, because two of the changes move the middle to another
        // parent.
        const Transform& parent = *m.parent();
        // The grouping matters: float products round at each step, so multiplying in another
        // grouping could differ in the last bits.
        const Affine expected = (Afresh(parent) * Afresh(m)) * Afresh(l);
        ExpectSameBits(l.LocalToWorld(), expected);
        const Vec2 position = (Afresh(parent) * Afresh(m)).Apply(l.localPosition.xy());
        EXPECT_EQ(l.position().xy(), position);
        ExpectSameBits(m.LocalToWorld(), Afresh(parent) * Afresh(m));
        // The second pass repeats the request with nothing changed above the leaf, so a remembered
        // inverse must give the same bits as a new one.
        for (int again = 0; again < 2; ++again) {
            l.SetPosition(target);
            ExpectSameBits(l.localPosition.xy(), (Afresh(parent) * Afresh(m)).Inverse().Apply(target.xy()));
            // SetPosition has just rewritten the leaf's local position, so its own inverse must
            // follow that write too.
            ExpectSameBits(l.InverseTransformPoint(target.xy()),
                           (Afresh(parent) * Afresh(m) * Afresh(l)).Inverse().Apply(target.xy()));
        }
    }
}

TEST(TransformTest, FindWalksNamePaths) {
    Engine engine;
    GameObject& root = engine.world().Create("root");
    root.CreateChild("a").CreateChild("b");
    EXPECT_NE(root.transform().Find("a/b"), nullptr);
    EXPECT_EQ(root.transform().Find("b"), nullptr) << "Find looks at direct children, then down the path";
    // A path that breaks off at its last name gives null, not the part that was found.
    EXPECT_EQ(root.transform().Find("a/c"), nullptr);
}

}  // namespace
