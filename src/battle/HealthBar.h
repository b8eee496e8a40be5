#pragma once
// The bar over a unit's head: its fill is the health fraction, its colour tells the side, and
// one status icon shows slowing, burning or poison. When and where it shows is the unit's.
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Unit;

class HealthBar : public engine::ComponentOf<HealthBar> {
public:
    enum class Status { NONE, SLOW, BURN, POISON };

    // The bar picture's fill, 0 to 1.
    float fillAmount = 1;
    engine::Color barColor;
    engine::Color goodColor{0.25f, 0.62f, 1.0f};
    engine::Color badColor{0.93f, 0.25f, 0.18f};
    // The status icon shown; NONE hides the indicator.
    Status status = Status::NONE;

    // The "HealthBarCanvas" template.
    static std::unique_ptr<engine::GameObject> CreateTemplate();

    void Start() override { status = Status::NONE; }
    // Moves the fill a fraction l of the way to r: 1 jumps, 0.1 eases.
    void SetBarAmount(float r, float l);
    void UpdateStatus(const Unit& unit);
};
