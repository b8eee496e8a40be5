#include <gtest/gtest.h>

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
    ExpectNear(child.transform().position(), {10, 2, -1.5f});
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-5);
    EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-5);

    child.transform().SetPosition({10, -4, 3});
    ExpectNear(child.transform().localPosition, {-2, 0, 5});
    ExpectNear(child.transform().position(), {10, -4, 3});
}

TEST(TransformTest, InverseTransformPointUndoesTransformPoint) {
    Engine engine;
    GameObject& o = engine.world().Create("o");
    o.transform().localPosition = {3, -1, 0};
    o.transform().localRotation = 33;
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

TEST(TransformTest, FindWalksNamePaths) {
    Engine engine;
    GameObject& root = engine.world().Create("root");
    root.CreateChild("a").CreateChild("b");
    EXPECT_NE(root.transform().Find("a/b"), nullptr);
    EXPECT_EQ(root.transform().Find("b"), nullptr) << "Find looks at direct children, then down the path";
    EXPECT_EQ(root.transform().Find("a/c"), nullptr);
}

}  // namespace
