#pragma once
// The golden spear unit joins the team at its castle, past the population limit if need be.
#include "units/Spell.h"

class SummonGoldenQuenrik : public engine::ComponentOf<SummonGoldenQuenrik, Spell> {
protected:
    void OnCast() override;
};
