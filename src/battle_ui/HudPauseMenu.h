#pragma once
// The battle's pause screen: while it is shown the game stands still, and hiding it lets the
// game run on. Escape (through the battle) and the HUD's pause button show it; its resume
// button hides it.
#include "platform/Component.h"

class HudPauseMenu : public engine::ComponentOf<HudPauseMenu> {
public:
    void OnEnable() override;
    // Others (a level script, the end of a scroll) may restart the clock while the menu shows.
    void Update() override;
    void OnDisable() override;
    void Resume();
};
