#pragma once
// What the battle shows the player, seen from the rules: the screen (the HUD) implements it and
// the scene hands it to the Game. Without a view the battle runs unseen.
#include "platform/render/VectorShape.h"

class BattleView {
public:
    enum class EndScreen { WIN, CAMPAIGN_WON, DEFEAT, SIEGE_DEFEAT };

    virtual ~BattleView() = default;

    // The player's team refused a unit: not enough gold, or no room in the population.
    virtual void RefusedForGold() = 0;
    virtual void RefusedForPopulation() = 0;
    // The counters and buttons follow the teams once the level is loaded.
    virtual void Refresh() = 0;
    // Only the unit kinds the level offers can be bought.
    virtual void ShowOfferedUnits() = 0;
    // A scripted tutorial locks and frees the battle's own controls.
    virtual void SetControlsInteractable(bool interactable) = 0;
    // A stance tip: the tutorial arrow shows the attack (or else the defend) button for a second.
    virtual void PointAtStanceButton(bool /*attack*/) {}
    virtual void HideTutorialArrow() {}
    virtual void TogglePauseMenu() = 0;
    // Clears the screen for the end of the battle; ShowEnd then shows its result.
    virtual void HideAllMenus() = 0;
    virtual void ShowEnd(EndScreen screen) = 0;
    // The marker over a team's directly controlled unit.
    virtual engine::VectorShape SelectionStar(bool friendly) const = 0;
};
