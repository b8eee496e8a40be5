#pragma once
// A fight with no result of its own: neither statue nor population decides it, so the battle
// goes on until something outside the level ends it.
#include "battle/Level.h"

class ArenaLevel : public engine::ComponentOf<ArenaLevel, Level> {
public:
    void UpdateWinCondition() override {}
    // Neither side needs a statue that stands.
    void CheckLevelTypeNeeds(const engine::ContentReader& /*reader*/) const override {}
};
