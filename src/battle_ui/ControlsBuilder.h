#pragma once
// Builds the control panels of the directly controlled unit in the HUD's controls area and the
// field's invisible full-screen scroll view behind the HUD, and binds the HUD's deselect button.
#include <string>

#include "battle_ui/ControlsIcons.h"
#include "platform/World.h"

class ArcherControls;
class Controls;
class ControlsButton;
class Game;
class Hud;
namespace engine {
class Image;
}

class ControlsBuilder {
public:
    static void Build(engine::World& world, Hud& hud, Game& game);

private:
    // What one panel shows: its buttons' pictures and, on a machine without a touch screen,
    // the keys that act.
    struct PanelLook {
        ControlsIcons::Icon attack;
        ControlsIcons::Icon block;
        bool hasCooldowns = false;
        bool leaps = false;
    };

    static void BuildFieldScrollView(engine::World& world, Game& game);
    static Controls& BuildPanel(engine::GameObject& area, const std::string& name, const PanelLook& look);
    static ArcherControls& BuildArcherPanel(engine::GameObject& area);
    static engine::GameObject& EmptyPanel(engine::GameObject& area, const std::string& name);
    static void BuildJoystick(engine::GameObject& panel, Controls& controls);
    static ControlsButton& ActionButton(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                        float size, const ControlsIcons::Icon& icon);
    static engine::Image& Cooldown(ControlsButton& button);
    static engine::GameObject& KeyHint(engine::GameObject& parent, const std::string& key, engine::Vec2 anchor,
                                       engine::Vec2 position, float width);
};
