#include "battle/HealthTick.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/Time.h"

namespace {
constexpr float VIEWER_OFFSET = 5;
constexpr float FADE_START = 0.8f;
}  // namespace

std::unique_ptr<engine::GameObject> HealthTick::CreateTemplate() {
    auto object = engine::GameObject::CreateTemplate("HealthTick");
    object->AddComponent<HealthTick>();
    return object;
}

void HealthTick::init(int direction, engine::Vec3 position, const std::string& message, DisplayType type,
                      bool /*isCrit*/, float /*percentOfTotal*/) {
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    velocity = {r1 * 1.5f * static_cast<float>(direction) * 0.8f, (initialUpSpeed + r2) * 0.8f, 0};
    transform().SetPosition({position.x, position.y, position.z - VIEWER_OFFSET});
    elapsedTime = 0;
    text = message;
    displayType = type;
    switch (type) {
        case DisplayType::NORMAL: color = {1, 0, 0, 1}; break;
        case DisplayType::FIRE: color = {1, 0.64705884f, 0, 1}; break;
        case DisplayType::POISON: color = {0, 1, 0, 1}; break;
        case DisplayType::CRIT: color = {1, 0.92156863f, 0.015686275f, 1}; break;
        case DisplayType::HEALING:
            color = healingColor;
            text = "+" + text;
            break;
        default: color = normalColor; break;
    }
}

void HealthTick::Update() {
    const float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    if (elapsedTime >= lifeTime) {
        gameObject().SetActive(false);
        return;
    }
    if (elapsedTime >= FADE_START * lifeTime) color.a -= color.a * std::min(1.0f, 3 * dt);
    if (displayType == DisplayType::HEALING) {
        velocity = velocity * 0.95f;
    } else {
        velocity.y -= 6 * dt;
        velocity = velocity * 0.98f;
    }
    engine::Transform& t = transform();
    t.SetPosition(t.position() + velocity * dt);
}
