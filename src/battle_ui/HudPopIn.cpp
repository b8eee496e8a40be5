/*
 * Restarts the panel's entrance on each enabling: the scale drops to START_SCALE at once and a
 * tween carries it to full size, with a fade beside it when the object has a CanvasGroup.
 */
#include "battle_ui/HudPopIn.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"

void HudPopIn::OnEnable() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::TweenSettings grow;
    grow.duration = SECONDS;
    grow.ease = engine::Ease::OUT_BACK;
    grow.clock = engine::Clock::REAL;
    transform().localScale = {START_SCALE, START_SCALE, 1};
    engine::Tween::Scale(*rect, {1, 1}, grow);
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        engine::TweenSettings fade = grow;
        // At 0.24 * 0.7 = 0.168 s the fade ends before the growth does.
        fade.duration = SECONDS * 0.7f;
        fade.ease = engine::Ease::OUT_QUAD;
        group->alpha = 0;
        engine::Tween::Alpha(*group, 1, fade);
    }
}
