#pragma once
// Builds the HUD's prompts for scripted levels, all hidden until a script shows them: the
// tutorial arrow's full-screen layer, the skip-tutorial button, the swipe hint and the tap
// prompt of the finale.
#include "platform/GameObject.h"

class Hud;

class HudPromptsBuilder {
public:
    static void Build(engine::GameObject& root, Hud& hud);
};
