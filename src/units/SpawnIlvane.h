#pragma once
// A healer joins the team at its castle, past the population limit if need be.
#include "units/Spell.h"

class SpawnIlvane : public engine::ComponentOf<SpawnIlvane, Spell> {
protected:
    void OnCast() override;
};
