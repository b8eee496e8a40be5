#pragma once
// Builds the battle HUD's scene objects.
#include "platform/World.h"

class Hud;

class HudBuilder {
public:
    static Hud& Build(engine::World& world);
};
