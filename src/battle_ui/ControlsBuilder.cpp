#include "battle_ui/ControlsBuilder.h"

void ControlsBuilder::Build(engine::World&, Hud&, Game&) {}
