/*
 * Runs the generic controller step, then tries a summon; both reach tests fail for a missing
 * target or while the caster must run away.
 */
#include "units/DruidAi.h"

#include <cmath>

#include "units/Druid.h"

DruidAi::DruidAi(Druid* unit_) : Ai(unit_), druid(unit_) {}

void DruidAi::Update() {
    if (druid->IsFrozen()) return;
    Ai::Update();
    // A caster lying stunned or dead casts nothing.
    if (!druid->IsStunned() && !druid->IsDead() && druid->CanSummon()) druid->CastSummon();
}

bool DruidAi::InAgroRange(const Unit* other, const Unit* self) {
    if (!other || NeedsToRunAway()) return false;
    return std::fabs(other->X() - self->X()) < self->attackRange;
}

bool DruidAi::CanAttack(const Unit* other, const Unit* self) {
    if (!other || NeedsToRunAway()) return false;
    // With ranges of 10 and 15, column 1 attacks below 12, other columns below 8.
    const float reach = colInFormation == 1 ? self->attackRangeSecondLine : self->attackRange;
    return std::fabs(other->X() - self->X()) < 0.8f * reach;
}
