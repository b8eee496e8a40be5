#pragma once
// The battle HUD as the battle sees it: the screens it shows at the end and the refresh calls.
// Until the HUD is built its screens are absent and its refreshes and shakes show nothing.
#include "platform/Component.h"
#include "platform/GameObject.h"

class Hud : public engine::ComponentOf<Hud> {
public:
    static Hud* instance;

    engine::GameObject* pauseMenu = nullptr;
    engine::GameObject* winScreen = nullptr;
    engine::GameObject* defeatScreen = nullptr;
    engine::GameObject* siegeDefeatMenu = nullptr;
    engine::GameObject* winCampaignMenu = nullptr;

    void Start() override;
    void OnDestroy() override;

    void UpdateHud() {}
    void UpdateHudForLockedUnits() {}
    // The "NotEnough" shakes of the gold and population counters.
    void ShakeGold() {}
    void ShakePopulation() {}
};
