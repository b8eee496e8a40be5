/*
 * Adds a granted spear throw ahead of the generic update and decides when to raise the shield.
 */
#include "units/ValkyrieAi.h"

#include <cmath>

#include "units/Valkyrie.h"

ValkyrieAi::ValkyrieAi(Valkyrie* unit_) : Ai(unit_), valkyrie(unit_) {}

void ValkyrieAi::Update() {
    // The grant is spent once the throw has started, so a refused attempt is tried again on a
    // later update.
    if (canThrowASpear && TargetAtThrowingDistance() && valkyrie->ThrowSpear()) canThrowASpear = false;
    Ai::Update();
}

bool ValkyrieAi::TargetAtThrowingDistance() const {
    if (!target) return false;
    const float dx = target->X() - unit->X();
    const bool facing = engine::mathf::Sign(dx) == unit->directionFacing;
    // A target 5 ahead at equal height qualifies; one at 2 or 9 does not.
    return facing && std::fabs(dx) > 3 && std::fabs(dx) < 8 && std::fabs(target->Y() - unit->Y()) < 0.5f;
}

void ValkyrieAi::UpdateBlock() {
    if (unit->IsRunning()) {
        if (!target) return;
        const UnitType type = target->type;
        // The target's kind matters just while running; a standing unit may block against these
        // too.
        if (type == UnitType::ARCHER || type == UnitType::GIANT || type == UnitType::GIANT_BOSS) return;
    }
    if (IsUnderThreat() && !NeedsToRunAway()) unit->Block();
}
