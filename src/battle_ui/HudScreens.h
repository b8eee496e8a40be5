#pragma once
// Builds the screens the battle shows over everything: the pause menu (from its layout file),
// the win screen with the battle's gem reward, the campaign-won screen and the defeat screen
// with the level's tip, and the waves mode's defeat menu, whose four value texts
// ("Panel/Waves/Value", "Panel/Killed/Value", "Panel/Gold/Value", "Panel/Result/Value") the
// wave panel fills. Each is a full-screen dimmer that catches every tap, with a panel that
// pops in when shown.
#include "platform/GameObject.h"

class Hud;

class HudScreens {
public:
    static void Build(engine::GameObject& hudRoot, Hud& hud);

private:
    static engine::GameObject& WinScreen(engine::GameObject& root, Hud& hud);
    static engine::GameObject& WinCampaignMenu(engine::GameObject& root, Hud& hud);
    static engine::GameObject& DefeatScreen(engine::GameObject& root, Hud& hud);
    static engine::GameObject& SiegeDefeatMenu(engine::GameObject& root, Hud& hud);
};
