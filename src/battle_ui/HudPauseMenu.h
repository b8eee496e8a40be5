#pragma once
// The battle's pause screen: while it is shown the game stands still, and hiding it lets the
// game run on. Escape (through the battle) and the HUD's pause button show it; its resume
// button hides it, its restart and quit buttons ask the HUD, its music and effects switches
// show and change the stored sound settings. The screen is the layout UI/PauseMenu, built
// hidden.
#include "platform/Component.h"

class Hud;

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class HudPauseMenu : public engine::ComponentOf<HudPauseMenu> {
public:
    static constexpr const char* LAYOUT = "UI/PauseMenu";

    // Builds the screen under `parent` with its buttons wired to this menu and to `hud`.
    static HudPauseMenu& Build(engine::GameObject& parent, Hud& hud);

    engine::Toggle* toggleMusic = nullptr;
    engine::Toggle* toggleSound = nullptr;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;
    // Others (a level script, the end of a scroll) may restart the clock while the menu shows.
    void Update() override;
    void OnDisable() override;
    void Resume();
};
