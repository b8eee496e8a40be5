/*
 * Plays a statue's fall by moving and turning the parent object it hangs under. OnEnable rewinds
 * the pose so the effect can be used again, and Update then drives it by elapsed time.
 */
#include "battle/StatueDeath.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/Time.h"

std::unique_ptr<engine::GameObject> StatueDeath::CreateTemplate() {
    auto object = engine::GameObject::CreateTemplate("StatueDeath");
    auto& death = object->AddComponent<StatueDeath>();
    death.statueParent = &object->CreateChild("statueParent");
    return object;
}

void StatueDeath::OnEnable() {
    elapsed = 0;
    if (statueParent) {
        statueParent->transform().localPosition = {};
        statueParent->transform().localRotation = 0;
    }
}

void StatueDeath::Update() {
    if (!statueParent) return;
    elapsed += engine::Time::deltaTime();
    const float t = std::min(1.0f, elapsed / FALL_SECONDS);
    // Squaring makes the fall start slowly: after 1.25 seconds t is 0.5 and eased 0.25, so the
    // statue has sunk 0.75 and tilted 3 degrees.
    const float eased = t * t;
    statueParent->transform().localPosition = {0, -SINK_DEPTH * eased, 0};
    statueParent->transform().localRotation = TILT_DEGREES * eased;
}

void StatueDeath::Describe(engine::Fields& f) { f.reference("statueParent", statueParent); }
