#pragma once
// The bar over a unit's head: its fill is the health fraction, its colour tells the side, and
// one status icon shows slowing, burning or poison, in that priority. When and where the bar
// shows is the unit's.
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class SpriteRenderer;
}
class Unit;

class HealthBar : public engine::ComponentOf<HealthBar> {
public:
    // The pictures the status indicator can show.
    enum class Status { NONE, SLOW, BURN, POISON };

    // The bar picture's fill, 0 to 1.
    float fillAmount = 1;
    engine::Color barColor;
    engine::Color goodColor{0.25f, 0.62f, 1.0f};
    engine::Color badColor{0.93f, 0.25f, 0.18f};
    // Shown only while a status icon is.
    engine::GameObject* statusIndicator = nullptr;
    Status status = Status::NONE;
    // The pictures: the fill grows from its left end; the indicator wears the status's colour.
    engine::GameObject* bar = nullptr;
    engine::SpriteRenderer* barPicture = nullptr;
    engine::SpriteRenderer* statusPicture = nullptr;

    static constexpr engine::Color SLOW_COLOR{0.45f, 0.75f, 1, 1};
    static constexpr engine::Color BURN_COLOR{1, 0.55f, 0.1f, 1};
    static constexpr engine::Color POISON_COLOR{0.35f, 0.9f, 0.25f, 1};

    // The shared "HealthBarCanvas" template: this component, the back, the fill and the
    // "StatusIndicator".
    static const engine::GameObject& Template();

    void Start() override;
    // Draws the fill and its colour as they are after the frame's work.
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;
    // Moves the fill a fraction l (clamped to 0..1) of the way to r: 1 jumps, 0.1 eases.
    void SetBarAmount(float r, float l);
    void UpdateStatus(const Unit& unit);

private:
    void ShowStatus(Status shown);
};
