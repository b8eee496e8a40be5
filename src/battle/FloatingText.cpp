/*
 * Builds and draws a text out of several overlaid labels, and measures the box that stacking works
 * with. Build creates the child labels once; Start and Draw then only change their wording,
 * colours and the element's place. The owner moves the object, and Draw copies that position to
 * the canvas element, so the two agree after each Draw. Box and Raise serve the stack that keeps
 * texts apart.
 */
#include "battle/FloatingText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/FloatingTextCanvas.h"
#include "platform/ContentFields.h"
#include "platform/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The first copy sits down and to the right, like a drop shadow; the others go round.
constexpr float FIRST_SHADOW_ANGLE = -std::numbers::pi_v<float> / 4;
// A measure of the bold face's glyphs in font sizes, kept a little over the widest digit and
// capital so that a box never falls short of what is drawn: no layout runs in a battle.
constexpr float GLYPH_WIDTH = 0.74f;
constexpr float INK_HEIGHT = 0.8f;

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

// `count` copies evenly round the message, `reach` away from it.
std::vector<engine::Text*> AddRing(engine::GameObject& parent, const std::string& name, int count, float reach,
                                   const FloatingText::Style& style, engine::Color color) {
    std::vector<engine::Text*> ring;
    // The max avoids dividing by zero for an empty ring. Four copies give a step of 90 degrees, so
    // they sit at -45, 45, 135 and 225 degrees; with a reach of 0.035 the first is about 0.025
    // right and 0.025 down.
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(std::max(count, 1));
    for (int i = 0; i < count; ++i) {
        const float angle = FIRST_SHADOW_ANGLE + step * static_cast<float>(i);
        const engine::Vec2 offset{reach * std::cos(angle), reach * std::sin(angle)};
        ring.push_back(&AddLabel(parent, name + std::to_string(i), offset, style, color));
    }
    return ring;
}

void Show(engine::Text& label, const std::string& message, engine::Color color) {
    // Draw runs every frame while the wording rarely changes, so the text is set only when it
    // differs.
    if (label.text() != message) label.SetText(message);
    label.color = color;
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

void FloatingText::Build(engine::GameObject& object, const Style& style, bool withHalo) {
    element = &object.AddComponent<engine::RectTransform>();
    element->sizeDelta = {0, 0};
    fontSize = style.fontSize;
    // Without copies there is no outline, so the offset must not widen the box.
    shadowReach = style.shadowCount > 0 ? style.shadowOffset : 0;
    // Needed when building again without a halo, as only the branch below refills the list.
    haloTexts.clear();
    if (withHalo)
        haloTexts = AddRing(object, "Halo", style.shadowCount, HALO_REACH * style.shadowOffset, style, haloColor);
    shadowTexts = AddRing(object, "Shadow", style.shadowCount, style.shadowOffset, style, style.shadowColor);
    text = &AddLabel(object, "Text", {0, 0}, style, {1, 1, 1, 1});
}

void FloatingText::Describe(engine::Fields& f) {
    f.reference("element", element);
    f.reference("text", text);
    f.references("shadowTexts", shadowTexts);
    f.references("haloTexts", haloTexts);
}

void FloatingText::Draw(const std::string& message, engine::Color color, const std::vector<Label>& shadows) {
    if (!element) return;
    // The canvas lays its elements out by their rectangles; the battle moves them as objects.
    const engine::Vec3 at = element->gameObject().transform().localPosition;
    element->anchoredPosition = {at.x, at.y};
    Show(*text, message, color);
    // The shorter list sets the limit: copies without a label keep what they showed before.
    for (size_t i = 0; i < shadowTexts.size() && i < shadows.size(); ++i)
        Show(*shadowTexts[i], shadows[i].text, shadows[i].color);
    // Multiplying the alphas fades both together: a halo of 0.8 on a message at 0.5 is drawn at
    // 0.4, and a halo of 0 stays hidden.
    const engine::Color halo{haloColor.r, haloColor.g, haloColor.b, haloColor.a * color.a};
    for (engine::Text* copy : haloTexts) Show(*copy, message, halo);
}

void FloatingText::Start(const std::string& message, engine::Color color, const std::vector<Label>& shadows) {
    // Drawing comes first because Box measures the wording held by the label, which in a pooled
    // text is still the previous one.
    Draw(message, color, shadows);
    FloatingTextCanvas::KeepApart(*this);
}

bool FloatingText::IsShown() const { return element && element->gameObject().activeInHierarchy(); }

engine::Rect FloatingText::Box() const {
    if (!element) return {};
    const bool haloShown = !haloTexts.empty() && haloColor.a > 0;
    const float outline = haloShown ? HALO_REACH * shadowReach : shadowReach;
    // With the default style and no halo, "130" gets 0.74 * 0.4 * 3 + 2 * 0.035 = 0.958 wide and
    // 0.8 * 0.4 + 0.07 = 0.39 high.
    const float width = GLYPH_WIDTH * fontSize * static_cast<float>(text->text().size()) + 2 * outline;
    const float height = INK_HEIGHT * fontSize + 2 * outline;
    const engine::Vec3 at = element->gameObject().transform().position();
    // The object's position is the centre of the message; roomAbove extends only the top edge, so
    // the message does not sit in the middle of a box that has it.
    return {at.x - width / 2, at.y - height / 2, width, height + roomAbove};
}

void FloatingText::Raise(float height) {
    if (!element) return;
    engine::Transform& t = element->gameObject().transform();
    const engine::Vec3 at = t.position();
    t.SetPosition({at.x, at.y + height, at.z});
    // The element moves too, so a lift made after this frame's Draw shows at once; moving the
    // object is what makes it last, since the next Draw copies the position from there.
    element->anchoredPosition.y += height;
}
