/*
 * Checks that a scene load asked for now takes effect on a later frame: the load first reaches a
 * held state, then a frame replaces the world's objects with what the registered builder creates.
 * Clearing the load's activation flag keeps it in the held state.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"

using namespace engine;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    Engine engine;
    SceneManager& scenes = engine.scenes();
    int builds = 0;
    void SetUp() override {
        scenes.Register("Map", [this](World& w) {
            // Counts builder runs, so a test can tell a waiting load from one that has built its
            // scene.
            ++builds;
            w.Create("MapRoot");
        });
    }
};

TEST_F(SceneManagerTest, LoadSwitchesOnALaterFrameAndRebuildsTheScene) {
    engine.world().Create("MenuRoot");
    auto load = scenes.LoadAsync("Map");
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isDone());
    engine.RunFrames(1);
    // After one frame the load is held and the old scene still stands. The second frame makes the
    // switch.
    EXPECT_FLOAT_EQ(load->progress(), SceneManager::HELD_PROGRESS);
    EXPECT_NE(engine.world().Find("MenuRoot"), nullptr);
    engine.RunFrames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(scenes.activeScene(), "Map");
    EXPECT_EQ(engine.world().Find("MenuRoot"), nullptr);
    EXPECT_NE(engine.world().Find("MapRoot"), nullptr);
}

TEST_F(SceneManagerTest, AHeldLoadWaitsUntilActivationIsAllowed) {
    auto load = scenes.LoadAsync("Map");
    // Cleared before any frame runs, since two frames would complete the load.
    load->allowSceneActivation = false;
    engine.RunFrames(10);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(builds, 0);
    load->allowSceneActivation = true;
    engine.RunFrames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(builds, 1);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndNothingChanges) {
    LogCapture log;
    EXPECT_EQ(scenes.LoadAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
    engine.RunFrames(3);
    EXPECT_EQ(scenes.activeScene(), "");
}

}  // namespace
