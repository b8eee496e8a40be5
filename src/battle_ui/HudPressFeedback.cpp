/*
 * Turns pointer down and up into scale tweens on the control, both going through ScaleTo, which
 * keeps the running one in `tween`.
 */
#include "battle_ui/HudPressFeedback.h"

#include "battle_ui/HudStyle.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Tween.h"

void HudPressFeedback::OnPointerDown(engine::PointerEventData&) {
    const auto* control = GetComponent<engine::Selectable>();
    if (control && control->IsInteractable()) ScaleTo(HudStyle::PRESSED_SCALE, 0.06f);
}

// No interactable check here: a control that was disabled while held must still grow back.
void HudPressFeedback::OnPointerUp(engine::PointerEventData&) { ScaleTo(1, 0.16f); }

void HudPressFeedback::Disabled() {
    // A control switched off mid-press comes back at its own size.
    gameObject().transform().localScale = {1, 1, 1};
}

void HudPressFeedback::ScaleTo(float scale, float seconds) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The earlier tween goes first, or a quick release would leave two tweens writing one scale.
    engine::Tween::Cancel(*rect, tween);
    engine::TweenSettings settings;
    settings.duration = seconds;
    settings.ease = engine::Ease::OUT_BACK;
    settings.clock = engine::Clock::REAL;
    tween = engine::Tween::Scale(*rect, {scale, scale}, settings);
}
