// Box2D's profiling timers are replaced in every program (src/platform/physics/Box2DTimer.cpp):
// a busy world's steps, which take far longer than the clock's microsecond, profile as no time.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

namespace {

TEST(Box2DTimer, ProfileOfABusyWorldStaysZero) {
    b2World world({0, -10});
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < 300; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(static_cast<float>(i % 20) * 0.6f, static_cast<float>(i / 20) * 0.6f);
        world.CreateBody(&def)->CreateFixture(&box, 1);
    }
    for (int step = 0; step < 10; ++step) world.Step(1 / 50.0f, 8, 3);
    const b2Profile& profile = world.GetProfile();
    EXPECT_EQ(profile.step, 0);
    EXPECT_EQ(profile.collide, 0);
    EXPECT_EQ(profile.solve, 0);
    EXPECT_EQ(profile.broadphase, 0);
}

}  // namespace
