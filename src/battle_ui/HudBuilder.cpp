#include "battle_ui/HudBuilder.h"

#include "battle_ui/Hud.h"
#include "platform/ui/Text.h"

Hud& HudBuilder::Build(engine::World& world) {
    Hud& hud = world.Create("Hud").AddComponent<Hud>();
    engine::GameObject& tip = world.Create("TutorialMessage");
    tip.CreateChild("Text").AddComponent<engine::Text>();
    hud.tutorialMessage = &tip;
    return hud;
}
