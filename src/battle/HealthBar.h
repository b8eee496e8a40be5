#pragma once
// The bar over a unit's head, a small world canvas ("HealthBarCanvas"): its filled image shows
// the health fraction, its colour tells the side, and one status icon beside it shows slowing,
// burning or poison, in that priority. When and where the bar shows is the unit's.
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Image;
struct VectorShape;
}  // namespace engine
class Unit;

class HealthBar : public engine::ComponentOf<HealthBar> {
public:
    // The icons the status indicator can show.
    enum class Status { NONE, SLOW, BURN, POISON };

    // Canvas units; the template's scale makes it 2 world units wide.
    static constexpr engine::Vec2 SIZE{200, 30};
    static constexpr float CANVAS_SCALE = 0.01f;

    // The bar picture's fill, 0 to 1, and its colour.
    float fillAmount = 1;
    engine::Color barColor;
    engine::Color goodColor{0.25f, 0.62f, 1.0f};
    engine::Color badColor{0.93f, 0.25f, 0.18f};
    engine::Image* bar = nullptr;
    // Shown only while a status icon is.
    engine::GameObject* statusIndicator = nullptr;
    engine::Image* statusPicture = nullptr;
    std::shared_ptr<const engine::VectorShape> slow, burn, poison;
    Status status = Status::NONE;

    // The shared "HealthBarCanvas" template: the canvas with this component, the back, the fill
    // and the "StatusIndicator".
    static const engine::GameObject& Template();

    void Start() override;
    void LateUpdate() override;
    void Describe(engine::Fields& f) override;
    // Moves the fill a fraction l (clamped to 0..1) of the way to r: 1 jumps, 0.1 eases.
    void SetBarAmount(float r, float l);
    void UpdateStatus(const Unit& unit);

private:
    // Hands the fill and the colour to the bar picture.
    void Refresh();
    void ShowStatus(Status shown);
};
