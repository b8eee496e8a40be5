#pragma once
// A scene that shows the engine layer working, not part of the game: an animated figure, a
// control panel (button, toggle, slider, scroll view), particles and sounds.
#include "platform/World.h"

class SandboxScene {
public:
    static constexpr const char* NAME = "Sandbox";
    static constexpr const char* FIGURE_SKELETON = "skeletons/sandbox_figure";

    static void Build(engine::World& world);
};
