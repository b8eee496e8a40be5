/*
 * Decides on each step whether an archer aims, draws, shoots, advances or returns to its
 * formation. Update aims at the current target, lets UpdateTarget choose again, and then either
 * stands to shoot, approaches or holds the formation. The archer's own fields carry the result:
 * Aim sets targetAim and drives the draw, and ReleaseAttack follows once both are ready. Positions
 * are compared after multiplying by the team's direction, so one test serves teams facing either
 * way.
 */
#include "units/ArcherAi.h"

#include <algorithm>
#include <cmath>

#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "units/Archer.h"

namespace {

constexpr float RADIANS_TO_DEGREES = 57.29578f;

float Sign(float v) { return engine::mathf::Sign(v); }

}  // namespace

ArcherAi::ArcherAi(Archer* archer_) : Ai(archer_), archer(archer_) {}

float ArcherAi::Direction() const { return static_cast<float>(unit->team->direction); }

float ArcherAi::WallX() const { return unit->team->wall->transform().position2D().x; }

// One unit behind the wall as the team faces: with the wall at 10 this is 9 for direction 1 and 11
// for direction -1.
float ArcherAi::WallPositionX() const { return WallX() - Direction(); }

float ArcherAi::GetRange() const { return archer->isCastleArcher ? archer->castleArcherRange : archer->range; }

// An ordinary archer holds back while garrisoned or sent home; a castle archer never is.
bool ArcherAi::StaysHome() {
    if (archer->isCastleArcher) return false;
    return unit->team->stance == Team::Stance::GARRISON || NeedsToRunAway();
}

void ArcherAi::Update() {
    if (unit->IsFrozen()) return;
    const bool drew = Aim();
    UpdateTarget();
    if (CanAttack(target, unit)) {
        if (drew && archer->IsAttacking(false) && archer->IsBowDrawn() && archer->IsAimed()) archer->ReleaseAttack();
        // The archer stays put even when it does not release, so that it can finish its draw and
        // let the aim settle.
        return;
    }
    if (InAgroRange(target, unit) && (!archer->isCastleArcher || archer->isCastleArcherActivated)) Approach();
    else HoldTheFormation();
}

bool ArcherAi::Aim() {
    if (!target || !ShouldAim(target, unit)) {
        isAiming = false;
        lastNotAimingTime = Now();
        archer->targetAim = 0;
        archer->UnDrawBow();
        return false;
    }
    isAiming = true;
    const engine::Vec2 from = unit->Position2D(), to = target->Position2D();
    const float dx = to.x - from.x;
    // Flight time is estimated from the horizontal gap alone. A target 6 away is 0.4 s off at
    // speed 15; if it closes in at 2 per second the lead is -0.8 and the aim is for 5.2.
    const float lead = std::fabs(dx) / AIM_SPEED * (target->HasBody() ? target->Velocity().x : 0);
    bool reachable = false;
    const float angle = AimAngle(std::fabs(lead + dx), reachable, AIM_SPEED);
    const float dir = dx >= 0 ? 1.0f : -1.0f;
    // With gravity pointing down AimAngle returns a negative angle, and the sign chosen here turns
    // it upwards for an archer facing its target.
    archer->targetAim = unit->directionFacing == 1 ? -dir * angle : dir * angle;
    unit->FaceDirection(dir);
    // A row gap of up to 1 is enough to draw, though CanAttack wants the rows much closer, so the
    // bow can be drawn while the archer is still lining up.
    if (reachable && std::fabs(to.y - from.y) < 1) {
        archer->DrawBowGradually(1);
        return true;
    }
    archer->UnDrawBow();
    return false;
}

void ArcherAi::Approach() {
    const float d = Direction();
    engine::Vec2 spot = GetTargetAttackSpot(target, unit);
    if (archer->isCastleArcher) {
        RunToTargetCastleArcher(unit, spot, false);
        unit->FaceDirection(d);
    } else {
        // A spot behind the team's own wall is moved to 0.1 in front of it, as CanAttack refuses
        // an ordinary archer behind the wall.
        if (spot.x * d < WallX() * d) spot.x = WallX() + 0.1f * d;
        RunToTarget(unit, spot, false);
    }
    if (std::fabs(spot.x - unit->X()) < 0.2f) unit->FaceDirection(Sign(target->X() - unit->X()));
}

void ArcherAi::HoldTheFormation() {
    if (!AtWaypoint(unit, waypoint)) {
        RunToTarget(unit, waypoint, true);
        return;
    }
    if (target) unit->FaceDirection(Sign(target->X() - unit->X()));
    hasMadeItToFormationAfterSpawn = true;
}

bool ArcherAi::ShouldAim(const Unit* other, const Unit* self) {
    if (!other) return false;
    // An aim, once begun, lasts at least 2 s.
    if (isAiming && Now() - lastNotAimingTime < 2) return true;
    if (StaysHome()) return false;
    // Aiming begins 2 units beyond the shooting range, which gives the draw a head start.
    return std::fabs(other->X() - self->X()) < GetRange() + 2;
}

bool ArcherAi::InAgroRange(const Unit* other, const Unit* self) {
    if (!other || StaysHome()) return false;
    return std::fabs(other->X() - self->X()) < GetRange();
}

bool ArcherAi::CanAttack(const Unit* other, const Unit* self) {
    if (!other) return false;
    const bool castle = archer->isCastleArcher;
    if (!castle && unit->team->stance == Team::Stance::GARRISON) return false;
    if (castle && !archer->isCastleArcherActivated) return false;
    if (!castle && NeedsToRunAway()) return false;
    const float d = Direction();
    const engine::Vec2 from = self->Position2D();
    // A castle archer must stand within 0.2 of its place at the wall; an ordinary one must not be
    // behind the wall.
    if (castle ? std::fabs(from.x - WallPositionX()) >= 0.2f : WallX() * d > from.x * d) return false;
    const engine::Vec2 to = other->Position2D();
    const float dx = std::fabs(to.x - from.x);
    if (dx < 0.8f) return false;
    const float dy = std::fabs(to.y - from.y);
    const bool climbing = other->HasBody() && std::fabs(other->Velocity().y) > 1;
    // The target must be almost in the same row, except that one moving vertically faster than 1
    // may be up to 0.6 off.
    if (!(dy < 0.1f || (climbing && dy < 0.6f))) return false;
    return dx < GetRange();
}

engine::Vec2 ArcherAi::GetTargetAttackSpot(const Unit* other, const Unit* self) const {
    const engine::Vec2 to = other->Position2D();
    if (archer->isCastleArcher) return {WallPositionX(), to.y};
    const engine::Vec2 from = self->Position2D();
    const float dx = to.x - from.x;
    const float d = Direction();
    const bool inFrontOfWall = WallX() * d < from.x * d;
    // Already in range, not too close and outside the castle: it stays where it is.
    if (std::fabs(dx) < GetRange() && std::fabs(dx) > 0.9f && inFrontOfWall) return {from.x, to.y};
    // Otherwise it heads for a point 3 units from the target on its own side: a target at 10 and
    // an archer at 9.5 give 7, so it backs away.
    return {to.x + 3 * Sign(from.x - to.x), to.y};
}

// Archers turn without the melee units' one-second limit.
void ArcherAi::RunToTarget(Unit* self, engine::Vec2 point, bool adjustYEarly) { RunTowards(self, point, adjustYEarly, true); }

// A castle archer keeps facing the field while it shuffles along its wall.
void ArcherAi::RunToTargetCastleArcher(Unit* self, engine::Vec2 point, bool adjustYEarly) {
    RunTowards(self, point, adjustYEarly, false);
}

void ArcherAi::RunTowards(Unit* self, engine::Vec2 point, bool adjustYEarly, bool shouldFaceDirection) {
    const engine::Vec2 at = self->Position2D();
    const float dx = point.x - at.x;
    // Unless early adjustment is asked for, the row is corrected only within 7 units of the goal.
    const float yForce = adjustYEarly || std::fabs(dx) < 7 ? self->runPower * (point.y - at.y) : 0;
    // Full power applies beyond half a unit; closer in, it shrinks with the distance, so a gap of
    // 0.2 gives a fifth of it and the unit slows into place.
    const float c = std::fabs(dx) > 0.5f ? Sign(dx) : dx;
    self->Run(c * self->runPower, yForce, shouldFaceDirection);
}

// Targets far from the archer's own row look much further away.
float ArcherAi::AiDistance(const Unit* other, const Unit* self) const {
    const float rowY = Team::GetYPositionFromRow(rowInFormation, std::max(unitsInColumn, 1));
    const engine::Vec2 at = other->Position2D();
    const float dx = at.x - self->X();
    // Row distance counts tenfold: a target 3 ahead and 1 row unit off measures about 10.4, so a
    // target 10 ahead in the same row is nearer.
    const float dy = 10 * (at.y - rowY);
    return std::sqrt(dx * dx + dy * dy);
}

float ArcherAi::AimAngle(float distance, bool& isAbleToHitTarget, float v) {
    isAbleToHitTarget = true;
    if (distance == 0) return 0;
    const float g = engine::Engine::Current().physics().gravity().y;
    // Below zero means out of reach. With speed 15 and gravity -10 the limit is 22.5; a distance
    // of 10 leaves 40625 here and gives about -13.2 degrees.
    const float c = v * v * v * v - g * g * distance * distance;
    if (c < 0) {
        isAbleToHitTarget = false;
        return 0;
    }
    return std::atan2(g * distance, v * v + std::sqrt(c)) * RADIANS_TO_DEGREES;
}
