#pragma once
// The game clocks. Game time is scaled by the time scale (0 pauses it); real time is not.
// Inside a fixed step, time() and deltaTime() report the fixed clock, so rules read the same
// whichever loop calls them.

namespace engine {

struct TimeState {
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;  // a hitch never owes more steps

    double time = 0;            // scaled, at the current frame
    double fixedTime = 0;       // scaled, at the current fixed step
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = FIXED_DELTA_TIME;
    float maximumDeltaTime = MAXIMUM_DELTA_TIME;
    long frameCount = 0;
    long fixedStepCount = 0;
    double sceneLoadTime = 0;
    bool inFixedStep = false;
};

class Time {
public:
    // Inline: rules read the clocks many times a frame.
    static double time() {
        const TimeState& state = State();
        return state.inFixedStep ? state.fixedTime : state.time;
    }
    static float deltaTime() {
        const TimeState& state = State();
        return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
    }
    static double unscaledTime() { return State().unscaledTime; }
    static float unscaledDeltaTime() { return State().unscaledDeltaTime; }
    static double realtimeSinceStartup() { return unscaledTime(); }
    static double fixedTime() { return State().fixedTime; }
    static float fixedDeltaTime() { return State().fixedDeltaTime; }
    static float timeScale() { return State().timeScale; }
    static void SetTimeScale(float scale);
    static long frameCount() { return State().frameCount; }
    static double timeSinceLevelLoad();

private:
    friend class Engine;
    // The current engine's clocks, set and put back with the current engine.
    static inline TimeState* current = nullptr;
    static TimeState& State() {
        if (!current) ThrowNoEngine();
        return *current;
    }
    [[noreturn]] static void ThrowNoEngine();
};

}  // namespace engine
