#include "battle/HealthBar.h"

#include "battle/Unit.h"
#include "platform/render/VectorShape.h"
#include "platform/scene/SpriteRenderer.h"

namespace {

constexpr float WIDTH = 2;
constexpr float HEIGHT = 0.26f;
constexpr float BORDER = 0.05f;

engine::SpriteRenderer& Picture(engine::GameObject& object, engine::VectorPrimitive primitive, int order) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>();
    picture.sortingLayer = "Effects";
    picture.sortingOrder = order;
    picture.SetShape({{primitive}});
    return picture;
}

engine::VectorPrimitive Rectangle(engine::Vec2 center, engine::Vec2 size, engine::Color fill) {
    engine::VectorPrimitive rect;
    rect.kind = engine::VectorPrimitive::Kind::RECT;
    rect.center = center;
    rect.size = size;
    rect.radius = size.y / 3;
    rect.fill = fill;
    return rect;
}

engine::VectorPrimitive Disc(float radius) {
    engine::VectorPrimitive disc;
    disc.kind = engine::VectorPrimitive::Kind::CIRCLE;
    disc.radius = radius;
    disc.hasStroke = true;
    disc.strokeWidth = BORDER;
    return disc;
}

engine::Color StatusColor(HealthBar::Status status) {
    switch (status) {
        case HealthBar::Status::SLOW: return HealthBar::SLOW_COLOR;
        case HealthBar::Status::BURN: return HealthBar::BURN_COLOR;
        default: return HealthBar::POISON_COLOR;
    }
}

}  // namespace

const engine::GameObject& HealthBar::Template() {
    static const std::unique_ptr<engine::GameObject> original = [] {
        auto object = engine::GameObject::CreateTemplate("HealthBarCanvas");
        auto& health = object->AddComponent<HealthBar>();
        Picture(object->CreateChild("Back"), Rectangle({0, 0}, {WIDTH, HEIGHT}, {0.1f, 0.11f, 0.15f, 0.85f}), 0);
        // The fill's object sits at the bar's left end, so scaling it in x grows it from there.
        health.bar = &object->CreateChild("Fill");
        health.bar->transform().localPosition = {-WIDTH / 2 + BORDER, 0, 0};
        const float inner = WIDTH - 2 * BORDER;
        health.barPicture = &Picture(*health.bar, Rectangle({inner / 2, 0}, {inner, HEIGHT - 2 * BORDER}, {1, 1, 1, 1}), 1);
        health.statusIndicator = &object->CreateChild("StatusIndicator");
        health.statusIndicator->transform().localPosition = {WIDTH / 2 + 0.25f, 0, 0};
        health.statusPicture = &Picture(*health.statusIndicator, Disc(0.16f), 1);
        return object;
    }();
    return *original;
}

void HealthBar::Start() { ShowStatus(Status::NONE); }

void HealthBar::LateUpdate() {
    if (bar) bar->transform().localScale.x = engine::mathf::Clamp01(fillAmount);
    if (barPicture) barPicture->color = barColor;
}

void HealthBar::RemapReferences(const engine::CloneMap& map) {
    statusIndicator = map.Map(statusIndicator);
    bar = map.Map(bar);
    barPicture = map.Map(barPicture);
    statusPicture = map.Map(statusPicture);
}

void HealthBar::SetBarAmount(float r, float l) { fillAmount += engine::mathf::Clamp01(l) * (r - fillAmount); }

void HealthBar::UpdateStatus(const Unit& unit) {
    if (unit.IsSlowed()) ShowStatus(Status::SLOW);
    else if (unit.IsBurnt()) ShowStatus(Status::BURN);
    else if (unit.IsPoisoned()) ShowStatus(Status::POISON);
    else ShowStatus(Status::NONE);
}

void HealthBar::ShowStatus(Status shown) {
    status = shown;
    const bool visible = shown != Status::NONE;
    if (statusIndicator && statusIndicator->activeSelf() != visible) statusIndicator->SetActive(visible);
    if (visible && statusPicture) statusPicture->color = StatusColor(shown);
}
