/*
 * Passes a scripted level's requests on to the HUD and the tutorial arrow, looking both up afresh
 * on each call, so a step can repeat its prompts without keeping pointers of its own.
 */
#include "campaign/ScriptPrompts.h"

#include "battle_ui/Hud.h"
#include "battle_ui/TutorialArrow.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

void ScriptPrompts::PointAt(const engine::Component* control, float distance, float timeToLive) {
    if (!control || !TutorialArrow::instance) return;
    if (auto* rect = control->GetComponent<engine::RectTransform>()) TutorialArrow::instance->PointAt(*rect, distance, timeToLive);
}

void ScriptPrompts::SetInteractable(engine::Selectable* control, bool interactable) {
    if (control) control->interactable = interactable;
}

void ScriptPrompts::ShowSkip(bool shown) {
    if (Hud* hud = Hud::instance; hud && hud->skipTutorialButton) hud->skipTutorialButton->SetActive(shown);
}

bool ScriptPrompts::IsSkipShown() {
    const Hud* hud = Hud::instance;
    return hud && hud->skipTutorialButton && hud->skipTutorialButton->activeSelf();
}

void ScriptPrompts::WireSkip(const std::function<void()>& skip) {
    Hud* hud = Hud::instance;
    if (!hud || !hud->skipTutorialButton) return;
    // Listeners are added, not replaced: wiring the same HUD twice would run `skip` twice for one
    // press, so a level calls this once.
    for (engine::Button* button : hud->skipTutorialButton->GetComponentsInChildren<engine::Button>(true))
        button->onClick.AddListener(skip);
}
