#pragma once
// The HUD's prompts as the scripted levels use them: the tutorial arrow pointed at a control
// for one fixed step, the skip-tutorial button shown, hidden and wired, and controls locked.
// Each does nothing where the HUD lacks the piece (a battle without a screen).
#include <functional>

namespace engine {
class Component;
class Selectable;
}  // namespace engine

class ScriptPrompts {
public:
    // A step points again at every fixed step: the arrow lives a little longer than one.
    static constexpr float ARROW_LIFE = 0.1f;

    static void PointAt(const engine::Component* control, float distance, float timeToLive = ARROW_LIFE);
    static void SetInteractable(engine::Selectable* control, bool interactable);
    static void ShowSkip(bool shown);
    static bool IsSkipShown();
    // Every button under the skip-tutorial object calls `skip`.
    static void WireSkip(const std::function<void()>& skip);
};
