/*
 * Resets the group's alpha on each enable and raises it frame by frame until it reaches 1, after
 * which Update does nothing.
 */
#include "app/visuals/FadeIn.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"

void FadeIn::Describe(engine::Fields& f) {
    f.reference("_canvasGroup", _canvasGroup);
    f.number("_durationInMilliseconds", _durationInMilliseconds, {1, 60000});
}

void FadeIn::OnEnable() {
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void FadeIn::Update() {
    if (!_canvasGroup || _canvasGroup->alpha >= 1) return;
    // At 400 milliseconds a frame of 16 gives sin(0.04), about 0.04, so the fade takes some 25
    // frames; the minimum below cuts off the last step's overshoot.
    const float step = std::sin(engine::Time::deltaTime() * 1000 / _durationInMilliseconds);
    _canvasGroup->alpha = std::min(1.0f, _canvasGroup->alpha + step);
}
