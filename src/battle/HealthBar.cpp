/*
 * Shows a unit's health as a bar with at most one status icon beside it. A single template, built
 * on first use, holds the bar, its background and the three icon drawings. SetBarAmount and
 * UpdateStatus change what is shown at once, while LateUpdate writes the fill and colour to the
 * bar again so that a changed barColor also appears.
 */
#include "battle/HealthBar.h"

#include <cmath>
#include <numbers>

#include "battle/Unit.h"
#include "platform/Fields.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/VectorShape.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"

namespace {

constexpr const char* SORTING_LAYER = "Effects";
constexpr float BORDER = 5;
constexpr float ICON_SIZE = 80;
constexpr float ICON_GAP = 6;
const engine::Color BACK_COLOR{0.08f, 0.09f, 0.12f, 0.9f};
const engine::Color ICON_RIM{0.08f, 0.09f, 0.12f, 1};
const engine::Color GLYPH{1, 1, 1, 1};

engine::RectTransform& Element(engine::GameObject& parent, const std::string& name) {
    auto& rect = parent.CreateChild(name).AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};
    return rect;
}

engine::Image& Picture(engine::RectTransform& element, engine::ImageShape shape, engine::Color color) {
    auto& image = element.gameObject().AddComponent<engine::Image>();
    image.shape = shape;
    image.color = color;
    // The bar must not catch taps meant for what lies under it.
    image.raycastTarget = false;
    return image;
}

// A round badge in the status's colour with a white sign on it, drawn in a 2 x 2 box.
engine::VectorShape Badge(engine::Color color) {
    engine::VectorPrimitive disc = engine::VectorPrimitive::Circle({0, 0}, 0.92f, color);
    disc.hasStroke = true;
    disc.stroke = ICON_RIM;
    disc.strokeWidth = 0.16f;
    return {{disc}};
}

engine::VectorPrimitive Stroke(std::vector<engine::Vec2> points, float width) {
    engine::VectorPrimitive line;
    line.kind = engine::VectorPrimitive::Kind::POLYLINE;
    line.points = std::move(points);
    line.hasFill = false;
    line.hasStroke = true;
    line.stroke = GLYPH;
    line.strokeWidth = width;
    return line;
}

std::shared_ptr<const engine::VectorShape> SlowIcon() {
    engine::VectorShape icon = Badge({0.35f, 0.66f, 1, 1});
    // A snowflake: six arms, each forked near its tip.
    for (int arm = 0; arm < 6; ++arm) {
        // The first arm points straight up and the others follow in steps of 60 degrees.
        const float angle = std::numbers::pi_v<float> / 2 + static_cast<float>(arm) * std::numbers::pi_v<float> / 3;
        const engine::Vec2 along{std::cos(angle), std::sin(angle)};
        const engine::Vec2 across{-along.y, along.x};
        icon.primitives.push_back(Stroke({{0, 0}, along * 0.6f}, 0.13f));
        const engine::Vec2 fork = along * 0.36f;
        // A V pointing outwards: its ends lie 0.36 along the arm and 0.17 to either side, its tip
        // at 0.36 + 0.14 = 0.5, short of the arm's end at 0.6.
        icon.primitives.push_back(Stroke({fork + across * 0.17f, fork + along * 0.14f, fork - across * 0.17f}, 0.1f));
    }
    return std::make_shared<const engine::VectorShape>(std::move(icon));
}

std::shared_ptr<const engine::VectorShape> BurnIcon() {
    engine::VectorShape icon = Badge({1, 0.5f, 0.1f, 1});
    icon.primitives.push_back(engine::VectorPrimitive::Polygon(
        {{0, 0.66f}, {0.2f, 0.3f}, {0.38f, 0.02f}, {0.34f, -0.32f}, {0.14f, -0.52f}, {-0.14f, -0.52f},
         {-0.34f, -0.32f}, {-0.38f, 0.0f}, {-0.22f, 0.26f}, {-0.1f, 0.12f}},
        {1, 0.93f, 0.45f, 1}));
    // Pushed after the larger flame so that it lies on top of it.
    icon.primitives.push_back(engine::VectorPrimitive::Polygon(
        {{0.02f, 0.16f}, {0.16f, -0.12f}, {0.12f, -0.38f}, {-0.12f, -0.38f}, {-0.16f, -0.14f}},
        {1, 0.62f, 0.12f, 1}));
    return std::make_shared<const engine::VectorShape>(std::move(icon));
}

std::shared_ptr<const engine::VectorShape> PoisonIcon() {
    engine::VectorShape icon = Badge({0.3f, 0.74f, 0.22f, 1});
    // A falling drop.
    std::vector<engine::Vec2> drop{{0, 0.62f}};
    for (int i = 0; i <= 12; ++i) {
        // Runs clockwise under the drop from 27 to -207 degrees, on a circle of radius 0.34 around
        // (0, -0.18). Step 6 is the lowest point, (0, -0.52), and both ends join up with the tip
        // at the top.
        const float angle = std::numbers::pi_v<float> * (0.15f - 1.3f * static_cast<float>(i) / 12);
        drop.push_back({0.34f * std::cos(angle), -0.18f + 0.34f * std::sin(angle)});
    }
    icon.primitives.push_back(engine::VectorPrimitive::Polygon(std::move(drop), {0.86f, 1, 0.78f, 1}));
    return std::make_shared<const engine::VectorShape>(std::move(icon));
}

std::unique_ptr<engine::GameObject> BuildTemplate() {
    auto object = engine::GameObject::CreateTemplate("HealthBarCanvas");
    object->transform().localScale = {HealthBar::CANVAS_SCALE, HealthBar::CANVAS_SCALE, 1};
    object->AddComponent<engine::RectTransform>().sizeDelta = HealthBar::SIZE;
    auto& canvas = object->AddComponent<engine::UiCanvas>();
    canvas.renderMode = engine::CanvasRenderMode::WORLD;
    // A layer name that is not found leaves the canvas on the layer it already has.
    canvas.sortingLayer = engine::SortingLayers().Find(SORTING_LAYER).value_or(canvas.sortingLayer);
    auto& health = object->AddComponent<HealthBar>();

    Picture(Element(*object, "Back"), engine::ImageShape::ROUNDED_RECTANGLE, BACK_COLOR).cornerRadius = HealthBar::SIZE.y / 3;
    engine::RectTransform& fill = Element(*object, "Fill");
    // With stretched anchors a negative size takes away from the parent's: 10 units in all, or a
    // border of 5 on each side.
    fill.sizeDelta = {-2 * BORDER, -2 * BORDER};
    health.bar = &Picture(fill, engine::ImageShape::ROUNDED_RECTANGLE, {1, 1, 1, 1});
    health.bar->cornerRadius = (HealthBar::SIZE.y - 2 * BORDER) / 3;
    health.bar->fillMethod = engine::FillMethod::HORIZONTAL;

    engine::RectTransform& indicator = Element(*object, "StatusIndicator");
    indicator.SetAnchors({1, 0.5f}, {1, 0.5f});
    // The pivot on the left edge makes the icon extend to the right of the bar, beginning 6 units
    // past its end.
    indicator.pivot = {0, 0.5f};
    indicator.anchoredPosition = {ICON_GAP, 0};
    indicator.sizeDelta = {ICON_SIZE, ICON_SIZE};
    health.statusIndicator = &indicator.gameObject();
    health.statusPicture = &Picture(indicator, engine::ImageShape::VECTOR, {1, 1, 1, 1});
    health.statusPicture->preserveAspect = true;
    health.slow = SlowIcon();
    health.burn = BurnIcon();
    health.poison = PoisonIcon();
    return object;
}

}  // namespace

const engine::GameObject& HealthBar::Template() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::unique_ptr<engine::GameObject> original = BuildTemplate();
    return *original;
}

// The template leaves the indicator active, so it has to be hidden before any status is known.
void HealthBar::Start() { ShowStatus(Status::NONE); }

void HealthBar::LateUpdate() { Refresh(); }

void HealthBar::Describe(engine::Fields& f) {
    f.color("goodColor", goodColor);
    f.color("badColor", badColor);
    f.reference("bar", bar);
    f.reference("statusIndicator", statusIndicator);
    f.reference("statusPicture", statusPicture);
}

void HealthBar::SetBarAmount(float r, float l) {
    // Moves part of the way towards r: from 1 towards 0.5 with l at 0.2 gives 0.9. The sum itself
    // is not clamped, only what Refresh shows.
    fillAmount += engine::mathf::Clamp01(l) * (r - fillAmount);
    // At once: a bar shown this frame gets its first LateUpdate only after it has been drawn.
    Refresh();
}

void HealthBar::UpdateStatus(const Unit& unit) {
    // The order sets the priority: a unit both slowed and burning shows slow, and poison shows
    // only without the other two.
    if (unit.IsSlowed()) ShowStatus(Status::SLOW);
    else if (unit.IsBurnt()) ShowStatus(Status::BURN);
    else if (unit.IsPoisoned()) ShowStatus(Status::POISON);
    else ShowStatus(Status::NONE);
}

void HealthBar::Refresh() {
    if (!bar) return;
    bar->fillAmount = engine::mathf::Clamp01(fillAmount);
    bar->color = barColor;
}

void HealthBar::ShowStatus(Status shown) {
    status = shown;
    const bool visible = shown != Status::NONE;
    if (statusIndicator && statusIndicator->activeSelf() != visible) statusIndicator->SetActive(visible);
    if (!visible || !statusPicture) return;
    // NONE has returned above, so what is neither slow nor burn is poison.
    statusPicture->SetVectorShape(shown == Status::SLOW ? slow : shown == Status::BURN ? burn : poison);
}
