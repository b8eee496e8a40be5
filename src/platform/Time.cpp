#include "platform/Time.h"

#include <algorithm>

#include "platform/Engine.h"

namespace engine {

namespace {
TimeState& State() { return Engine::Current().time(); }
}

double Time::time() {
    const TimeState& state = State();
    return state.inFixedStep ? state.fixedTime : state.time;
}
float Time::deltaTime() {
    const TimeState& state = State();
    return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
}
double Time::unscaledTime() { return State().unscaledTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::fixedTime() { return State().fixedTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return State().frameCount; }
double Time::timeSinceLevelLoad() { return time() - State().sceneLoadTime; }

}  // namespace engine
