#pragma once
// The touch controller as the battle sees it: whether it exists, and the unit the player
// steers directly. Until touch selection is built nothing is ever selected.
#include "platform/Component.h"

class Unit;

class UserInterface : public engine::ComponentOf<UserInterface> {
public:
    static UserInterface* instance;

    Unit* selectedUnit = nullptr;

    void Start() override;
    void OnDestroy() override;

    static Unit* SelectedUnit() { return instance ? instance->selectedUnit : nullptr; }
};
