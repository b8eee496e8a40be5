#pragma once
// The battle HUD as the battle sees it: the screens it shows at the end, the controls a level
// script can lock, and the refresh calls. Until the HUD is built its screens and controls are
// absent and its refreshes and shakes show nothing.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

class Hud : public engine::ComponentOf<Hud> {
public:
    static Hud* instance;

    engine::GameObject* pauseMenu = nullptr;
    engine::GameObject* winScreen = nullptr;
    engine::GameObject* defeatScreen = nullptr;
    engine::GameObject* siegeDefeatMenu = nullptr;
    engine::GameObject* winCampaignMenu = nullptr;
    // The level's tip box; its Text child shows the message.
    engine::GameObject* tutorialMessage = nullptr;

    // The controls scripted levels lock and unlock.
    engine::Button* defendButton = nullptr;
    engine::Button* attackButton = nullptr;
    engine::Button* garrisonButton = nullptr;
    std::vector<engine::Button*> unitBuildButtons;
    engine::Toggle* inventoryToggle = nullptr;

    void Start() override;
    void OnDestroy() override;

    void UpdateHud() {}
    void UpdateHudForLockedUnits() {}
    // The "NotEnough" shakes of the gold and population counters.
    void ShakeGold() {}
    void ShakePopulation() {}
};
