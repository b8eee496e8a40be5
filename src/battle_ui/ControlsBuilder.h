#pragma once
// Builds the control panels of the directly controlled unit and the field's scroll view.
#include "platform/World.h"

class Game;
class Hud;

class ControlsBuilder {
public:
    static void Build(engine::World& world, Hud& hud, Game& game);
};
