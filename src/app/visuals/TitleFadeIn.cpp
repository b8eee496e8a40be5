/*
 * Start fills in missing references and applies the starting look; Update then turns elapsed time
 * into u, eases it and hands it to Apply, which blends alpha and scale. Frames with u between 1
 * and 1.1 hold the final look, since SmoothStep clamps.
 */
#include "app/visuals/TitleFadeIn.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"

float TitleFadeIn::SmoothStep(float u) {
    const float t = std::clamp(u, 0.0f, 1.0f);
    // The slope is 0 at both ends, so the motion starts and stops gently: t = 0.25 gives 0.1875 -
    // 0.03125 = 0.15625.
    return 3 * t * t - 2 * t * t * t;
}

void TitleFadeIn::Describe(engine::Fields& f) {
    f.reference("_canvasGroup", _canvasGroup);
    f.number("_initialAlpha", _initialAlpha, {0, 1});
    f.number("_timeTillShown", _timeTillShown, {0.01f, 60});
    f.reference("_scalable", _scalable);
    f.number("_initialScale", _initialScale, {0, 10});
    f.number("_maxScale", _maxScale, {0, 10});
}

void TitleFadeIn::Start() {
    // Placed on a title in a screen's file, it fades and grows that title.
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!_scalable) _scalable = &gameObject();
    Apply(0);
}

void TitleFadeIn::Update() {
    if (stopped) return;
    const float u = _timePast / _timeTillShown;
    if (u >= STOP_AFTER) {
        stopped = true;
        return;
    }
    Apply(SmoothStep(u));
    // Added after Apply, so the first Update still draws the starting look.
    _timePast += engine::Time::deltaTime();
}

void TitleFadeIn::Apply(float s) {
    if (_canvasGroup) _canvasGroup->alpha = _initialAlpha + (1 - _initialAlpha) * s;
    if (_scalable) {
        const float scale = _initialScale + (_maxScale - _initialScale) * s;
        _scalable->transform().localScale.x = scale;
        _scalable->transform().localScale.y = scale;
    }
}
