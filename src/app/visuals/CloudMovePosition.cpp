/*
 * Moves the cloud and, apart from its position, keeps a signed running distance that decides when
 * it jumps back, so the wrap does not depend on where the cloud started.
 */
#include "app/visuals/CloudMovePosition.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

void CloudMovePosition::Describe(engine::Fields& f) {
    f.number("speedInMetersPerSecond", speedInMetersPerSecond, {-100, 100});
    f.number("wrapAfter", wrapAfter, {0, 100000});
    f.reference("rect", rect);
}

void CloudMovePosition::Start() {
    if (!rect) rect = gameObject().GetComponent<engine::RectTransform>();
}

void CloudMovePosition::Update() {
    // A screen element is placed by its rectangle; its transform's position is not used.
    float& x = rect ? rect->anchoredPosition.x : transform().localPosition.x;
    const float step = speedInMetersPerSecond * engine::Time::deltaTime();
    x -= step;
    drifted += step;
    if (wrapAfter <= 0 || std::abs(drifted) < wrapAfter) return;
    // The jump takes the sign of the drift, so it works for both directions. With wrapAfter 100
    // and drifted 103, x goes back right by 100 and 3 stays in drifted, so the overshoot carries
    // into the next round.
    const float back = std::copysign(wrapAfter, drifted);
    x += back;
    drifted -= back;
}
