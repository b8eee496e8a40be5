#pragma once
// The scene "MainMenu" until the menus exist: a plain screen that says they are coming, with
// a button back into the last battle's level. Leaving a battle lands here.
#include "platform/World.h"

class MenuStubScene {
public:
    static constexpr const char* NAME = "MainMenu";

    static void Build(engine::World& world);
};
