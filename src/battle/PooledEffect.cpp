#include "battle/PooledEffect.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void PooledEffect::ReadContent(const engine::ContentReader& reader) {
    lifeTime = reader.Float("lifeTime", lifeTime);
    if (lifeTime <= 0) throw reader.Error("lifeTime", "must be above 0");
}

void PooledEffect::Update() {
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime >= lifeTime) gameObject().SetActive(false);
}
