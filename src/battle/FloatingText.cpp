#include "battle/FloatingText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ContentFields.h"
#include "platform/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The first copy sits down and to the right, like a drop shadow; the others go round.
constexpr float FIRST_SHADOW_ANGLE = -std::numbers::pi_v<float> / 4;

engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Vec2 offset,
                       const FloatingText::Style& style, engine::Color color) {
    engine::GameObject& child = parent.CreateChild(name);
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = offset;
    auto& label = child.AddComponent<engine::Text>();
    label.fontSize = style.fontSize;
    label.bold = style.bold;
    label.color = color;
    return label;
}

void Show(engine::Text& label, const FloatingText::Label& shown) {
    if (label.text() != shown.text) label.SetText(shown.text);
    label.color = shown.color;
}

}  // namespace

void FloatingText::Style::Describe(engine::Fields& f) {
    f.number("fontSize", fontSize, {0.01f, 10});
    f.flag("bold", bold);
    f.number("shadowCount", shadowCount, {0, 32});
    f.number("shadowOffset", shadowOffset, {0, 1});
    f.color("shadowColor", shadowColor);
}

FloatingText::Style FloatingText::ReadStyle(const engine::ContentReader& reader, const Style& defaults) {
    Style style = defaults;
    engine::ContentFields::ReadBlock(style, reader);
    return style;
}

void FloatingText::Build(engine::GameObject& object, const Style& style) {
    element = &object.AddComponent<engine::RectTransform>();
    element->sizeDelta = {0, 0};
    shadowTexts.clear();
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(std::max(style.shadowCount, 1));
    for (int i = 0; i < style.shadowCount; ++i) {
        const float angle = FIRST_SHADOW_ANGLE + step * static_cast<float>(i);
        const engine::Vec2 offset{style.shadowOffset * std::cos(angle), style.shadowOffset * std::sin(angle)};
        shadowTexts.push_back(&AddLabel(object, "Shadow" + std::to_string(i), offset, style, style.shadowColor));
    }
    // Made last, so it is drawn over its copies.
    text = &AddLabel(object, "Text", {0, 0}, style, {1, 1, 1, 1});
}

void FloatingText::Describe(engine::Fields& f) {
    f.reference("element", element);
    f.reference("text", text);
    f.references("shadowTexts", shadowTexts);
}

void FloatingText::Draw(const std::string& message, engine::Color color, const std::vector<Label>& shadows) {
    if (!element) return;
    // The canvas lays its elements out by their rectangles; the battle moves them as objects.
    const engine::Vec3 at = element->gameObject().transform().localPosition;
    element->anchoredPosition = {at.x, at.y};
    Show(*text, {message, color});
    for (size_t i = 0; i < shadowTexts.size() && i < shadows.size(); ++i) Show(*shadowTexts[i], shadows[i]);
}
