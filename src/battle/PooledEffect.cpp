/*
 * Counts frame time from the moment of enabling and deactivates its object once lifeTime is
 * reached.
 */
#include "battle/PooledEffect.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void PooledEffect::Describe(engine::Fields& f) { f.number("lifeTime", lifeTime, {0.01f, 600}); }

void PooledEffect::Update() {
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime >= lifeTime) gameObject().SetActive(false);
}
