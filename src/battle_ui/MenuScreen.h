#pragma once
// The frame of a menu scene: the main camera with the menus' background colour, the event
// system, and the screen built from its layout file with the battle screen's look
// (HudTheme), so menus and HUD share one palette. The layout's root has the canvas.
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

class MenuScreen {
public:
    static engine::GameObject& Build(engine::World& world, std::string_view layout);
};
