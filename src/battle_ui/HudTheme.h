#pragma once
// The battle screen's look as a layout style, so a screen written as a layout file looks like
// the screens built in code: HudStyle's palette by name ("panelEdge", "gold"), HudIcons'
// glyphs and counters by name ("resume", "gem"), the control look "hud" (HudWidgets' tints
// and the press shrink) and the behaviour "popIn" for a screen's panel.
#include "platform/ui/UiStyle.h"

class HudTheme {
public:
    static const engine::UiStyle& Style();
};
