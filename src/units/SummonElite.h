#pragma once
// The elite summon: four spear units and four archers join the team at its castle at once, past
// the population limit if need be.
#include "units/Spell.h"

class SummonElite : public engine::ComponentOf<SummonElite, Spell> {
public:
    static constexpr int SPEAR_UNITS = 4;
    static constexpr int ARCHERS = 4;

protected:
    void OnCast() override;
};
