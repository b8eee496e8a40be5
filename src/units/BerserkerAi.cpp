#include "units/BerserkerAi.h"

#include <cmath>

#include "platform/physics/Rigidbody2D.h"
#include "units/Berserker.h"

BerserkerAi::BerserkerAi(Berserker* unit_) : Ai(unit_), berserker(unit_), rigidbody2d(unit_->rigidbody2d) {}

void BerserkerAi::Update() {
    if (ShouldJump()) berserker->JumpAttack();
    Ai::Update();
}

// A running front-line unit jumps when its next step would land on the target's attack spot.
bool BerserkerAi::ShouldJump() const {
    if (colInFormation > 1 || !target || !rigidbody2d) return false;
    const float vx = rigidbody2d->velocity().x;
    if (std::fabs(vx) <= 2) return false;
    float spot = GetTargetAttackSpot(target, unit).x;
    if (target->HasBody()) spot += 0.8f * target->Velocity().x;
    return std::fabs(spot - (unit->X() + vx)) < 0.05f && std::fabs(target->Y() - unit->Y()) < 0.3f;
}
