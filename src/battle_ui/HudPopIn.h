#pragma once
// Makes a screen's panel appear with a short grow and fade each time it is shown, on real
// time: the screens it opens are shown while the game is paused.
#include "platform/Component.h"

class HudPopIn : public engine::ComponentOf<HudPopIn> {
public:
    static constexpr float SECONDS = 0.24f;
    static constexpr float START_SCALE = 0.86f;

    void OnEnable() override;
};
