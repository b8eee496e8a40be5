#pragma once
// The sword general the spawn power brings: a sword unit whose speed upgrade also lowers its
// running drag, and whose sword upgrade counts for more.
#include "units/Berserker.h"

class Thor : public engine::ComponentOf<Thor, Berserker> {
public:
    float vorlashSpeedPercentagePerLevel = 0.05f;

    Thor() { vorlashDamagePercentagePerLevel = 0.3f; }

    void Describe(engine::Fields& f) override;
    void ScaleForUpgrades(int speedLevel, int swordLevel) override;
};
