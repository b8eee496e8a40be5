/*
 * Drives the main loop and keeps the current engine and clock that static callers see. Frame
 * advances the clocks first, since RunFixedSteps pays out the new deltaTime in whole steps, then
 * updates, renders, flushes destroyed objects and polls the scenes. Engines nest, so destroy them
 * in reverse order of creation.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Engine::Engine() : previous(current) {
    current = this;
    Time::current = &time_;
}

// The world is emptied while this engine is still current, so teardown code can still reach it and
// its clock.
Engine::~Engine() {
    world_.ClearScene();
    for (const auto& root : world_.Roots()) world_.Destroy(*root);
    world_.FlushDestroyed();
    current = previous;
    Time::current = previous ? &previous->time_ : nullptr;
}

void Engine::ThrowNoEngine() { throw std::logic_error("no engine is running"); }

void Engine::SetScreen(ScreenSize size) { screen_ = {std::max(size.width, 1), std::max(size.height, 1)}; }

void Engine::Frame(float realDeltaSeconds) {
    const float real = std::max(0.0f, realDeltaSeconds);
    ++time_.frameCount;
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    time_.deltaTime = std::min(real, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    world_.RunStarts();
    RunFixedSteps();
    // Objects created during the fixed steps get their start before their first Update.
    world_.RunStarts();
    world_.Update();
    routines_.ResumeAfterFrame();
    world_.LateUpdate();
    if (renderHook) renderHook();
    world_.FlushDestroyed();
    scenes_.Poll();
    input_.BeginFrame();
}

void Engine::RunFixedSteps() {
    fixedAccumulator += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    // The small tolerance keeps 0.02 s of float frame time from being owed forever.
    while (fixedAccumulator + 1e-7 >= step && steps < MAX_FIXED_STEPS_PER_FRAME) {
        fixedAccumulator -= step;
        ++steps;
        time_.inFixedStep = true;
        time_.fixedTime += step;
        ++time_.fixedStepCount;
        world_.RunStarts();
        world_.FixedUpdate();
        physics_.Step(time_.fixedDeltaTime);
        if (fixedStepHook) fixedStepHook(time_.fixedDeltaTime);
        routines_.ResumeAfterFixedStep();
        time_.inFixedStep = false;
    }
    // A backlog left at the cap is cut to one step: 0.5 s owed at 0.02 s runs ten steps and keeps
    // 0.02, not 0.3.
    if (steps == MAX_FIXED_STEPS_PER_FRAME) fixedAccumulator = std::min(fixedAccumulator, step);
    // The tolerance can leave the sum just below zero.
    fixedAccumulator = std::max(0.0, fixedAccumulator);
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame(HEADLESS_FRAME_SECONDS);
}

void Engine::RunSeconds(float realSeconds) {
    RunFrames(static_cast<int>(std::lround(realSeconds / HEADLESS_FRAME_SECONDS)));
}

}  // namespace engine
