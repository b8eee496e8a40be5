#pragma once
// Builds the battle HUD's scene objects: one screen canvas laid out for 1280 x 720 and fitted
// into the window (pieces keep to their corners), with the counters, the build buttons and the
// stance toggles along the top, the item bar and the steering marker below them, the field
// strip (both statues' health, the armies, the camera's view) under those, then the tip box,
// the control panels' area under all of it, and the pause and result screens over it. The
// lower part of the screen stays free for the control panels' joystick and action buttons.
// Also makes the scene's event system.
#include "battle_ui/HudStyle.h"
#include "platform/World.h"

class Hud;

class HudBuilder {
public:
    // Canvas units from the top of the screen that the HUD's own controls may use.
    static constexpr float TOP_AREA = 420;
    // The top of the second row, under the counters and build buttons.
    static constexpr float SECOND_ROW = -(HudStyle::MARGIN + 108 + 12);
    // The timer's left edge, right of the screen's middle; the wave panel ends left of it.
    static constexpr float TIMER_LEFT = -10;

    static Hud& Build(engine::World& world);
};
