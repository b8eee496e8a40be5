#pragma once
// Thor, the hammer general, joins the team at its castle, past the population limit if need be.
#include "units/Spell.h"

class SpawnThor : public engine::ComponentOf<SpawnThor, Spell> {
protected:
    void OnCast() override;
};
