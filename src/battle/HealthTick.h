#pragma once
// The floating number that pops out of a unit when it takes damage or heals: damage numbers
// arc up and fall, healing numbers rise and settle; both fade out and then put themselves
// back in their pool.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class HealthTick : public engine::ComponentOf<HealthTick> {
public:
    enum class DisplayType { NORMAL = 0, FIRE = 1, POISON = 2, CRIT = 3, HEALING = 4 };

    std::string text;
    engine::Color color;
    DisplayType displayType = DisplayType::NORMAL;

    // The "HealthTick" effect template.
    static std::unique_ptr<engine::GameObject> CreateTemplate();

    void init(int direction, engine::Vec3 position, const std::string& message, DisplayType type, bool isCrit,
              float percentOfTotal);
    void Update() override;

private:
    engine::Vec3 velocity;
    engine::Color normalColor{0, 0, 0, 1};
    engine::Color healingColor{0, 1, 0, 1};
    float initialUpSpeed = 6;
    float lifeTime = 0.7f;
    float elapsedTime = 0;
};
