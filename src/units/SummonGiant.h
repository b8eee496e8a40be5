#pragma once
// The leader giant joins the team at its castle, past the population limit if need be. No item
// casts it; levels make it from its template by name.
#include "units/Spell.h"

class SummonGiant : public engine::ComponentOf<SummonGiant, Spell> {
protected:
    void OnCast() override;
};
