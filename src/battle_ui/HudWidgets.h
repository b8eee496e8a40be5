#pragma once
// Small makers of the battle screen's elements, so every panel, label and control is made the
// same way: one RectTransform per element, the palette of HudStyle, a pressed tint and a press
// shrink on every control.
#include <string>

#include "battle_ui/HudIcons.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {
class Button;
class RectTransform;
class Toggle;
}  // namespace engine

class HudWidgets {
public:
    // A screen opened without the menus (from the command line, in a test) has had no language
    // chosen; its terms are then shown in English when the game has English terms.
    static void UseDefaultLanguage();

    // Where an element sits in its parent (see RectTransform).
    struct Spot {
        engine::Vec2 anchorMin{0.5f, 0.5f};
        engine::Vec2 anchorMax{0.5f, 0.5f};
        engine::Vec2 pivot{0.5f, 0.5f};
        engine::Vec2 position;
        engine::Vec2 size{100, 100};

        // Pinned to one point of the parent, with the element's own point `pivot` there.
        static Spot Pinned(engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size);
        static Spot Centered(engine::Vec2 position, engine::Vec2 size);
        // The parent's whole rectangle, less `margin` on every side.
        static Spot Fill(float margin = 0);
    };

    static engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const Spot& spot);
    static engine::Image& Panel(engine::GameObject& object, engine::Color color,
                                engine::ImageShape shape = engine::ImageShape::ROUNDED_RECTANGLE,
                                float cornerRadius = 12);
    // A drawing that keeps its proportions and lets the pointer through.
    static engine::Image& Picture(engine::GameObject& object, const HudIcons::Icon& icon,
                                  engine::Color tint = {1, 1, 1, 1});
    static engine::Text& Label(engine::GameObject& object, const std::string& text, float size,
                               engine::Color color, engine::HorizontalAlign align = engine::HorizontalAlign::CENTER,
                               bool bold = false);
    // The same, showing a localization term.
    static engine::Text& Term(engine::GameObject& object, const std::string& term, float size, engine::Color color,
                              bool bold = false);
    // The tints of every control of the battle screen, by state.
    static engine::ColorBlock ControlTints();
    // A control tinted through `target` when pressed, shrinking under the finger.
    static engine::Button& MakeButton(engine::GameObject& object, engine::Graphic& target);
    static engine::Toggle& MakeToggle(engine::GameObject& object, engine::Graphic& target, engine::Graphic& check);
    // A wide button of a screen: a coloured plate with a glyph and a label.
    static engine::Button& WideButton(engine::GameObject& parent, const std::string& name, const std::string& term,
                                      const HudIcons::Icon& glyph, engine::Color plate, const Spot& spot);
};
