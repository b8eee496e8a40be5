/*
 * Asks the engine for its current input model on each call and keeps nothing between calls, so
 * repeated calls in one frame give the same answer.
 */
#include "campaign/ScreenTap.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"

bool ScreenTap::ThisFrame() {
    const engine::Input& input = engine::Engine::Current().input();
    if (input.GetMouseButtonDown(0)) return true;
    return std::ranges::any_of(input.Touches(),
                               [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::BEGAN; });
}

bool ScreenTap::Held() {
    const engine::Input& input = engine::Engine::Current().input();
    return input.GetMouseButton(0) || input.TouchCount() > 0;
}
