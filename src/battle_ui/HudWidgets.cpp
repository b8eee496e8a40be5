/*
 * Makes the HUD's basic elements. Element creates a child with a placed RectTransform, Panel,
 * Picture, Label and Term add one graphic to it, and MakeButton and MakeToggle turn an object into
 * a control around a graphic that already exists. WideButton runs that whole chain in order. The
 * functions keep no state; what they return belongs to the object tree.
 */
#include "battle_ui/HudWidgets.h"

#include <algorithm>

#include "battle_ui/HudPressFeedback.h"
#include "battle_ui/HudStyle.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

// A language already set is left alone, and English is chosen only if it is available; otherwise
// the language stays unset.
void HudWidgets::UseDefaultLanguage() {
    if (!engine::Localization::CurrentLanguage().empty()) return;
    const auto languages = engine::Localization::AvailableLanguages();
    if (std::find(languages.begin(), languages.end(), "en") != languages.end()) engine::Localization::SetLanguage("en");
}

// Both anchors are the same point, so the element does not stretch and `size` is its real size.
HudWidgets::Spot HudWidgets::Spot::Pinned(engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position,
                                          engine::Vec2 size) {
    return {anchor, anchor, pivot, position, size};
}

HudWidgets::Spot HudWidgets::Spot::Centered(engine::Vec2 position, engine::Vec2 size) {
    return Pinned({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

HudWidgets::Spot HudWidgets::Spot::Fill(float margin) {
    // With the anchors on the parent's corners, the size is a difference from the parent's: a
    // margin of 3 in a parent 540 wide gives 540 - 6 = 534.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}};
}

engine::GameObject& HudWidgets::Element(engine::GameObject& parent, const std::string& name, const Spot& spot) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(spot.anchorMin, spot.anchorMax);
    rect.pivot = spot.pivot;
    rect.anchoredPosition = spot.position;
    rect.sizeDelta = spot.size;
    return object;
}

engine::Image& HudWidgets::Panel(engine::GameObject& object, engine::Color color, engine::ImageShape shape,
                                 float cornerRadius) {
    // raycastTarget keeps its default here, unlike in Picture and Label, because a plate may be
    // the part that takes the taps. Callers switch it off for plates that are mere decoration.
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.shape = shape;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Image& HudWidgets::Picture(engine::GameObject& object, const HudIcons::Icon& icon, engine::Color tint) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetVectorShape(icon);
    image.color = tint;
    image.preserveAspect = true;
    // A glyph lies on top of its button's plate and must not take the press from it.
    image.raycastTarget = false;
    return image;
}

engine::Text& HudWidgets::Label(engine::GameObject& object, const std::string& text, float size, engine::Color color,
                                engine::HorizontalAlign align, bool bold) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.color = color;
    label.horizontal = align;
    label.bold = bold;
    label.raycastTarget = false;
    return label;
}

engine::Text& HudWidgets::Term(engine::GameObject& object, const std::string& term, float size, engine::Color color,
                               bool bold) {
    // The text starts empty and comes from the term. Since the term is set, HudTextWrap will not
    // touch this label.
    engine::Text& label = Label(object, "", size, color, engine::HorizontalAlign::CENTER, bold);
    label.SetTerm(term);
    return label;
}

namespace {

// Units kept free for the glyph. The label is shifted by 30 and narrowed by 72, so it starts 66
// from the button's left edge and ends 6 before the right one, while the glyph spans 22 to 52.
constexpr float GLYPH_ROOM = 60;

void Tint(engine::Selectable& control, engine::Graphic& target) {
    control.targetGraphic = &target;
    control.colors = HudWidgets::ControlTints();
}

}  // namespace

// Shared by the controls made here and by the "hud" control look in HudTheme, so a tint changed
// here changes both.
engine::ColorBlock HudWidgets::ControlTints() {
    engine::ColorBlock tints;
    tints.pressed = HudStyle::PRESSED_TINT;
    tints.highlighted = HudStyle::Hex(0xf0f3f7);
    tints.disabled = HudStyle::Hex(0x8a929c, 0.55f);
    return tints;
}

// `target` is the graphic that takes the tints, so it has to exist before the control is made and
// live as long as it does.
engine::Button& HudWidgets::MakeButton(engine::GameObject& object, engine::Graphic& target) {
    auto& button = object.AddComponent<engine::Button>();
    Tint(button, target);
    object.AddComponent<HudPressFeedback>();
    return button;
}

engine::Toggle& HudWidgets::MakeToggle(engine::GameObject& object, engine::Graphic& target, engine::Graphic& check) {
    auto& toggle = object.AddComponent<engine::Toggle>();
    Tint(toggle, target);
    // Two graphics with separate roles: `target` takes the tints, `check` is the mark tied to the
    // toggle's state.
    toggle.graphic = &check;
    object.AddComponent<HudPressFeedback>();
    return toggle;
}

engine::Button& HudWidgets::WideButton(engine::GameObject& parent, const std::string& name, const std::string& term,
                                       const HudIcons::Icon& glyph, engine::Color plate, const Spot& spot) {
    engine::GameObject& object = Element(parent, name, spot);
    // The plate is kept for the last step, where it becomes the button's tinted graphic.
    engine::Image& back = Panel(object, plate, engine::ImageShape::ROUNDED_RECTANGLE, 14);
    Picture(Element(object, "Glyph", Spot::Pinned({0, 0.5f}, {0, 0.5f}, {22, 0}, {30, 30})), glyph);
    // The label is centred in the room right of the glyph.
    Term(Element(object, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {GLYPH_ROOM / 2, 0}, {-GLYPH_ROOM - 12, 0}}), term, 24,
         HudStyle::TEXT, true);
    return MakeButton(object, back);
}
