/*
 * Checks the 2D affine transform: the order in which its parts and products apply, and its
 * inverse.
 */
#include <gtest/gtest.h>

#include "platform/render/Affine.h"

namespace engine {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << "y";
}

TEST(Affine, ObjectTransformScalesThenRotatesThenMoves) {
    Affine m = Affine::TranslateRotateScale({10, 5}, 90, {2, 3});
    ExpectNear(m.Apply({1, 0}), {10, 7});   // x scaled to 2, turned to +y
    ExpectNear(m.Apply({0, 1}), {7, 5});    // y scaled to 3, turned to -x
    // A vector ignores the translation: (1, 0) becomes (2, 0), then (0, 2).
    ExpectNear(m.ApplyVector({1, 0}), {0, 2});
    EXPECT_NEAR(m.MaxAxisScale(), 3, 1e-5);
    EXPECT_NEAR(m.Determinant(), 6, 1e-5);
}

TEST(Affine, ProductAppliesTheRightFactorFirst) {
    Affine parent = Affine::Translation({5, 0});
    Affine child = Affine::Rotation(90);
    // Rotation first gives (0, 1), then (5, 1); the other order goes through (6, 0) to (0, 6).
    ExpectNear((parent * child).Apply({1, 0}), {5, 1});
    ExpectNear((child * parent).Apply({1, 0}), {0, 6});
}

TEST(Affine, InverseUndoes) {
    // The negative y scale covers mirroring as well.
    Affine m = Affine::TranslateRotateScale({-3, 2}, 33, {1.5f, -0.5f});
    for (Vec2 p : {Vec2{0, 0}, Vec2{4, -7}, Vec2{-1.25f, 0.5f}}) ExpectNear(m.Inverse().Apply(m.Apply(p)), p);
    // A zero scale cannot be undone, so the identity is expected.
    EXPECT_EQ(Affine::Scaling({0, 2}).Inverse(), Affine::Identity());
}

}  // namespace
}  // namespace engine
