#pragma once
// The thrown spear's look: one of its child drawings is shown, picked by upgrade level.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class SpearUpgradePicker : public engine::ComponentOf<SpearUpgradePicker> {
public:
    // The child drawings, in order of upgrade level.
    std::vector<engine::GameObject*> spears;

    // Takes the object's children as the spears.
    void ReadContent();
    void SetSpear(int upgradeLevel);
    void Describe(engine::Fields& f) override;
};
