#pragma once
// The running engine: owns the world, the clocks, the scheduler, the input model and the
// scenes, and drives the main loop. One engine is current at a time; the static facades
// (Time, GameObject finders in the game) reach it through Engine::Current().
#include <functional>

#include "platform/Input.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class Engine {
public:
    static constexpr float HEADLESS_FRAME_SECONDS = 1.0f / 60.0f;
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 10;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Inline: every clock read and finder of a frame goes through it.
    static Engine& Current() {
        if (!current) ThrowNoEngine();
        return *current;
    }
    static bool HasCurrent() { return current != nullptr; }

    World& world() { return world_; }
    TimeState& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    PhysicsWorld& physics() { return physics_; }
    // The window's picture or the screenshot; headless runs keep the virtual 1280 x 720 screen.
    // Cameras take their shape from it, so the view widens and narrows with the screen.
    ScreenSize screen() const { return screen_; }
    void SetScreen(ScreenSize size);

    // One turn of the main loop: the fixed steps owed by the scaled clock (capped), then the
    // frame update, routines and timers, the after-update pass, rendering, destruction and the
    // scene switch.
    void Frame(float realDeltaSeconds);
    // Runs the virtual clock at 60 frames per second, as headless runs do.
    void RunFrames(int count);
    void RunSeconds(float realSeconds);

    void SetRenderHook(std::function<void()> hook) { renderHook = std::move(hook); }
    // Work that runs inside every fixed step after the components' FixedUpdate and the physics step.
    void SetFixedStepHook(std::function<void(float)> hook) { fixedStepHook = std::move(hook); }

private:
    static inline Engine* current = nullptr;

    [[noreturn]] static void ThrowNoEngine();
    void RunFixedSteps();

    TimeState time_;
    RoutineScheduler routines_{time_};
    Input input_;
    PhysicsWorld physics_;  // declared before the world, so it outlives the bodies of its objects
    World world_{routines_};
    SceneManager scenes_{world_, time_};
    ScreenSize screen_;
    std::function<void()> renderHook;
    std::function<void(float)> fixedStepHook;
    double fixedAccumulator = 0;
    Engine* previous;
};

}  // namespace engine
