#pragma once
// The small melee unit a caster summons: a plain unit that is slowed by the sword kinds'
// drag rules.
#include "battle/Unit.h"

class Minion : public engine::ComponentOf<Minion, Unit> {
public:
    void UpdateDrag() override;
};
