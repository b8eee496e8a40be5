/*
 * Chooses whom to heal by comparing health fractions. UpdateTarget first drops a target that no
 * longer qualifies, then weighs it against one random teammate, so repeated calls are needed to
 * find the most hurt one.
 */
#include "units/IlvaneAi.h"

#include <cmath>
#include <limits>

#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Random.h"

namespace {

bool IsWounded(const Unit* unit) { return unit->health < unit->maxHealth; }

}  // namespace

bool IlvaneAi::CanAttack(const Unit* other, const Unit* self) {
    if (!other || other->team != self->team || !IsWounded(other) || NeedsToRunAway()) return false;
    return std::fabs(other->X() - self->X()) < self->attackRange;
}

void IlvaneAi::UpdateTarget() {
    if (target && (target->IsDead() || target->IsGarrisoned() || target->team != unit->team || !IsWounded(target)))
        target = nullptr;
    // Having no target scores highest, so a wounded candidate in reach is accepted at once.
    const float score = target ? target->health / target->maxHealth : std::numeric_limits<float>::max();
    // A target out of reach is left for any more hurt teammate; one in reach only for a clearly more hurt one.
    const float bias = target && !InAgroRange(target, unit) ? 1.0f : 1.2f;
    const std::vector<Unit*>& teammates = unit->team->units;
    if (teammates.empty()) return;
    Unit* candidate = teammates[engine::Random::Range(0, static_cast<int>(teammates.size()))];
    if (!candidate || candidate->IsDead() || candidate->IsGarrisoned()) return;
    if (std::fabs(candidate->X() - unit->X()) >= unit->attackRange) return;
    // With a reachable target at 0.5, a candidate at 0.4 scores 0.48 and takes over, while one at
    // 0.45 scores 0.54 and does not.
    if (IsWounded(candidate) && candidate->type != UnitType::STATUE && score > bias * candidate->health / candidate->maxHealth)
        target = candidate;
}
