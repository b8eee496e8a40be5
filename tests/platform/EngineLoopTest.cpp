/*
 * Drives a whole engine frame by frame and checks how many fixed steps, updates and hook calls
 * come out and what the clocks read afterwards. Most tests share a fixture that owns one engine
 * and one counting component in its world. They advance it with RunSeconds, RunFrames or Frame,
 * then compare the counts with the static Time functions. Those functions answer for the current
 * engine, so a time scale set in one test does not reach the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"

using namespace engine;

namespace {

struct StepCounter : ComponentOf<StepCounter> {
    int fixedSteps = 0, frames = 0;
    std::vector<double> fixedTimes;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedTimes.push_back(Time::time());
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f) << "fixed steps see the fixed delta";
    }
    void Update() override { ++frames; }
};

class EngineLoopTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below engine: members are initialised in declaration order, and this one needs the
    // engine's world.
    StepCounter& counter = engine.world().Create("c").AddComponent<StepCounter>();
};

TEST_F(EngineLoopTest, FixedStepsFollowTheScaledClock) {
    engine.RunSeconds(1.0f);  // 60 frames of 1/60 s
    EXPECT_EQ(counter.frames, 60);
    // One scaled second holds 1 / 0.02 = 50 fixed steps, however many frames it is cut into.
    EXPECT_EQ(counter.fixedSteps, 50);
    EXPECT_NEAR(counter.fixedTimes.back(), 1.0, 1e-6);

    Time::SetTimeScale(2);
    engine.RunSeconds(1.0f);
    // At scale 2 the second real second is worth two scaled ones, so 2 / 0.02 = 100 steps join the
    // first 50. The unscaled clock only goes from 1 to 2.
    EXPECT_EQ(counter.fixedSteps, 150);
    EXPECT_NEAR(Time::time(), 3.0, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
}

// The clocks are the current engine's: a nested engine's while it runs, the outer one's again
// once it is gone, and none at all without an engine.
TEST_F(EngineLoopTest, TheClocksAreTheCurrentEnginesOnes) {
    engine.RunSeconds(1.0f);
    const double outer = Time::time();
    {
        Engine inner;
        EXPECT_EQ(Time::time(), 0);
        inner.RunFrames(3);
        EXPECT_EQ(Time::frameCount(), 3);
        Time::SetTimeScale(0.5f);
    }
    // Exact equality is right here: the inner frames must not have moved the outer clock at all.
    EXPECT_EQ(Time::time(), outer);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_EQ(Time::timeScale(), 1) << "the inner engine's scale went with it";
}

TEST(EngineClocks, AskingForTheClocksWithoutAnEngineIsAnError) {
    EXPECT_THROW(Time::time(), std::logic_error);
    EXPECT_THROW(Time::deltaTime(), std::logic_error);
    {
        Engine engine;
        // Before the first frame the delta is a plain 0, not an error, because an engine exists.
        EXPECT_EQ(Time::deltaTime(), 0);
    }
    EXPECT_THROW(Time::fixedTime(), std::logic_error);
}

TEST_F(EngineLoopTest, TimeScaleZeroRunsFramesButNoFixedSteps) {
    Time::SetTimeScale(0);
    engine.RunFrames(30);
    EXPECT_EQ(counter.fixedSteps, 0);
    EXPECT_EQ(counter.frames, 30);
    EXPECT_EQ(Time::time(), 0);
}

TEST_F(EngineLoopTest, ALongFrameOwesACappedNumberOfSteps) {
    engine.Frame(5.0f);  // a hitch: clamped to the maximum delta, then capped
    EXPECT_LE(counter.fixedSteps, Engine::MAX_FIXED_STEPS_PER_FRAME);
    EXPECT_NEAR(Time::time(), TimeState::MAXIMUM_DELTA_TIME, 1e-5);
    const int before = counter.fixedSteps;
    // A frame of zero length adds no time of its own, so steps run here could only come from debt
    // left by the long frame.
    engine.Frame(0.0f);
    EXPECT_LE(counter.fixedSteps - before, 1) << "the dropped debt is not paid back later";
}

TEST_F(EngineLoopTest, PhasesRunInOrderWithRenderingAfterTheUpdates) {
    std::vector<std::string> order;
    struct Phases : ComponentOf<Phases> {
        std::vector<std::string>* order = nullptr;
        void FixedUpdate() override { order->push_back("fixed"); }
        void Update() override { order->push_back("update"); }
        void LateUpdate() override { order->push_back("late"); }
    };
    // The pointer must be set before the first frame, since each phase writes through it
    // unchecked.
    engine.world().Create("p").AddComponent<Phases>().order = &order;
    engine.SetFixedStepHook([&](float) { order.push_back("physics"); });
    engine.SetRenderHook([&] { order.push_back("render"); });
    // 0.02 s owes exactly one fixed step, so each phase shows up once in the list.
    engine.Frame(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "physics", "update", "late", "render"}));
}

TEST_F(EngineLoopTest, TimeSinceLevelLoadRestartsWithEachScene) {
    engine.scenes().Register("Battle", [](World&) {});
    engine.RunSeconds(1.0f);
    auto load = engine.scenes().LoadAsync("Battle");
    // LoadAsync only asks for the scene; the frames carry the load out, and two are enough.
    engine.RunFrames(2);
    ASSERT_TRUE(load->isDone());
    // One frame is about 0.0167 s, so a reading below 0.02 shows the clock restarted during these
    // two frames instead of running on from 1 s.
    EXPECT_LT(Time::timeSinceLevelLoad(), 0.02);
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5, 0.02);
}

}  // namespace
