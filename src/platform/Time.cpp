/*
 * Clamps negative time scales to 0, so -1 pauses like 0, and throws std::logic_error when no
 * engine is current.
 */
#include "platform/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Time::ThrowNoEngine() { throw std::logic_error("no engine is running"); }

void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
double Time::timeSinceLevelLoad() { return time() - State().sceneLoadTime; }

}  // namespace engine
