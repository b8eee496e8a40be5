/*
 * Each Update is one decision step: UpdateTarget samples an enemy, then the unit attacks if
 * CanAttack allows it, else charges, else keeps formation, and may block once that step reports
 * its place reached. NeedsToRunAway guards both the attack and the charge, so a unit that is
 * called back falls through to its formation. RunToTarget and FaceDirection share
 * `lastDirectionChangeTime` to limit how often the unit turns. Positions along x are multiplied by
 * the team's direction where they are compared, so one test serves both sides.
 */
#include "battle/Ai.h"

#include <cmath>
#include <limits>

#include "battle/Level.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

float Sign(float v) { return engine::mathf::Sign(v); }

// The target is moving away from the unit along x.
bool MovesAway(const Unit* target, const Unit* unit) {
    // A target at 10 and a unit at 4 differ by +6, so a positive velocity means moving away.
    return Sign(target->Velocity().x) == Sign(target->X() - unit->X());
}

bool IsBehindOwnWall(const Unit* unit) {
    const float d = static_cast<float>(unit->team->direction);
    // With direction -1 and the wall at 20, a unit at 25 gives -25 < -20: it is behind.
    return unit->X() * d < unit->team->wall->transform().position2D().x * d;
}

}  // namespace

// The random part is drawn once per unit, so units do not all feel threatened at the same
// distance.
Ai::Ai(Unit* unit_) : unit(unit_), safetyOffset(3 * engine::Random::Value()) {}

float Ai::Direction() const { return static_cast<float>(unit->team->direction); }

void Ai::Update() {
    if (unit->IsFrozen()) return;
    UpdateTarget();
    // Stays true after an attack or a charge, so those steps also count as having made it to the
    // formation.
    bool reachedEnd = true;
    if (CanAttack(target, unit)) {
        unit->Attack();
        unit->ReleaseAttack();
    } else if (!Charge()) {
        reachedEnd = KeepFormation();
    }
    if (!reachedEnd) return;
    hasMadeItToFormationAfterSpawn = true;
    UpdateBlock();
}

// Runs at a target in agro range; false when there is nothing to charge.
bool Ai::Charge() {
    if (!InAgroRange(target, unit)) return false;
    // InAgroRange has already turned down a null target. Away from the front, a unit leaves its
    // place only for a statue, or as a giant in column 1.
    const bool mayCharge = isAtFrontOfFormation || target->type == UnitType::STATUE ||
                           (target->type == UnitType::GIANT && colInFormation == 1);
    if (!mayCharge) return false;
    const float d = Direction();
    const float wallX = unit->team->wall->transform().position2D().x;
    engine::Vec2 spot = GetTargetAttackSpot(target, unit);
    // Keeps the spot 0.1 ahead of the own wall, since CanAttack refuses a unit that stands behind
    // it.
    if (spot.x * d < wallX * d) spot.x = wallX + 0.1f * d;
    RunToTarget(unit, spot, false);
    if (engine::Vec2::Distance(unit->Position2D(), spot) < 1) FaceDirection(Sign(spot.x - unit->X()));
    return true;
}

// Turns down a leader the player has selected or one that has not yet reached its first place, so
// followers are not drawn away with it.
bool Ai::CanFollow(const Unit* leader) const {
    return leader && !leader->IsSelectedByUser() && leader->ai && leader->ai->IsInTheFormation();
}

bool Ai::KeepFormation() {
    // A garrisoned team ignores leaders and goes by waypoints. Otherwise the leader to follow
    // comes first, then the unit to stay behind, then the waypoint.
    if (unit->team->stance != Team::Stance::GARRISON) {
        if (CanFollow(unitToFollowInFormation) && !unitToFollowInFormation->IsBeingReaped())
            return FollowLeader(unitToFollowInFormation);
        if (CanFollow(unitToStayBehind)) return FollowLeader(unitToStayBehind);
    }
    if (!AtWaypoint(unit, waypoint)) {
        RunToTarget(unit, waypoint, true);
        return false;
    }
    FaceDirection(Direction());
    return true;
}

// One row gap behind the leader, led by half its speed, with the slant of the own row.
bool Ai::FollowLeader(Unit* leader) {
    const Team& team = *unit->team;
    const float d = Direction();
    const engine::Vec2 led = leader->Position2D();
    engine::Vec2 place;
    place.y = Team::GetYPositionFromRow(rowInFormation, unitsInColumn);
    // Swaps the slant offset at the leader's y for the one at the own y. For direction 1, a leader
    // at 20 with speed 4 gives 20 - ROW_GAP + 2 before that swap.
    place.x = led.x - Formation::ROW_GAP * d + 0.5f * leader->Velocity().x - team.GetXOffsetFromY(led.x, led.y) +
              team.GetXOffsetFromY(led.x, place.y);
    if (target && engine::Vec2::Distance(place, unit->Position2D()) < 0.1f)
        FaceDirection(unit->type == UnitType::ILVANE ? d : Sign(target->X() - unit->X()));
    const float gap = std::fabs(place.x - unit->X());
    // This far off, the unit is still catching up: false keeps it from blocking and from counting
    // as in formation.
    if (gap >= 4) {
        RunToTarget(unit, place, false);
        lastFollowUpdate = Now();
        return false;
    }
    if (leader->IsStunned()) return true;
    // A follower that is close enough does not copy the jolts of a leader being hit, but waits at
    // most 5 seconds since it last followed.
    if (gap <= 0.7f && leader->IsBeingDamaged() && Now() - lastFollowUpdate <= 5) return true;
    RunToTarget(unit, place, false);
    lastFollowUpdate = Now();
    return true;
}

void Ai::UpdateTarget() {
    if (target && (target->IsDead() || target->IsGarrisoned() || target->team != unit->team->enemyTeam))
        target = nullptr;
    const float current = target ? AiDistance(target, unit) : std::numeric_limits<float>::max();
    // A target in agro range is given up only for a clearly nearer one: at distance 12 the
    // candidate must be nearer than 10. This avoids flipping between two similar enemies.
    const float factor = !target || InAgroRange(target, unit) ? 1.2f : 1.0f;
    const std::vector<Unit*>& enemies = unit->team->enemyTeam->units;
    if (enemies.empty()) return;
    // Tests one random enemy per step instead of searching the list, so a better target may take
    // several frames to turn up.
    Unit* candidate = enemies[engine::Random::Range(0, static_cast<int>(enemies.size()))];
    if (!candidate->IsDead() && !candidate->IsGarrisoned() && current > factor * AiDistance(candidate, unit))
        target = candidate;
}

float Ai::AiDistance(const Unit* other, const Unit* self) const {
    const float weight = other->type == UnitType::STATUE ? 15.0f : other->type == UnitType::MINER ? 3.0f : 1.0f;
    // Each position is read once: a unit's world position is worked out through its parent.
    const engine::Vec2 at = other->Position2D();
    const float dx = (at.x - self->X()) * weight;
    // Measured from the unit's formation row, not its present y, and weighted by 10 to favour
    // enemies in that row: 3 ahead and 0.4 off counts as sqrt(9 + 16) = 5.
    const float dy = (at.y - self->ai->formationY) * 10;
    float squared = dx * dx + dy * dy;
    const Team& team = *self->team;
    if (self == team.UnitSelected() && !team.IsFriendly()) {
        // The factor acts on the square, so the distance itself shrinks to about 0.63 for a druid
        // and 0.71 for an archer.
        if (self->type == UnitType::DRUID) squared *= 0.4f;
        else if (self->type == UnitType::ARCHER) squared *= 0.5f;
    }
    return std::sqrt(squared);
}

bool Ai::InAgroRange(const Unit* other, const Unit* self) {
    if (!other || NeedsToRunAway()) return false;
    const float d = static_cast<float>(self->team->direction);
    // Only the forward side is limited: with direction 1 a unit at 10 accepts a target anywhere
    // below 15, even behind it.
    return (self->X() + AGRO_RANGE * d) * d > other->X() * d;
}

bool Ai::CanAttack(const Unit* other, const Unit* self) {
    if (!other || NeedsToRunAway()) return false;
    const float reach = colInFormation == 1 ? self->attackRangeSecondLine : self->attackRange * self->attackRangeMultiplier;
    if (IsBehindOwnWall(self)) return false;
    const bool fleeing = other->HasBody() && MovesAway(other, self) && std::fabs(other->Velocity().x) > 1;
    // A fleeing target must be much closer, as it may slip out of reach: with a reach of 10,
    // within 2.5 instead of 8.
    const float f = fleeing ? 0.25f : 0.8f;
    const engine::Vec2 from = self->Position2D(), to = other->Position2D();
    return std::fabs(to.x - from.x) < reach * f && std::fabs(to.y - from.y) < 0.2f;
}

engine::Vec2 Ai::GetTargetAttackSpot(const Unit* other, const Unit* self) const {
    const engine::Vec2 at = other->Position2D();
    float x = at.x;
    if (MovesAway(other, self)) x += 0.8f * other->Velocity().x;
    // Stops at 70% of the range on the unit's side, inside the 80% CanAttack asks for a target
    // that is not fleeing. With range 10, an enemy standing at 20 and the unit at 5, the spot is
    // 13.
    x += self->attackRangeMultiplier * self->attackRange * Sign(self->X() - x) * 0.7f;
    return {x, at.y};
}

void Ai::RunToTarget(Unit* self, engine::Vec2 point, bool adjustYEarly) {
    const engine::Vec2 at = self->Position2D();
    const float dx = point.x - at.x;
    // Unless asked to adjust early, the unit runs straight and moves towards the target row only
    // within 7 of the point.
    const float yForce = adjustYEarly || std::fabs(dx) < 7 ? self->runPower * (point.y - at.y) : 0;
    const bool facingAway = self->directionFacing != Sign(dx);
    // Too soon after the last turn the unit may not run the other way and only its y movement goes
    // through; behind its own wall it may turn at once.
    if (facingAway && Now() - lastDirectionChangeTime <= DIRECTION_CHANGE_FREQUENCY && !IsBehindOwnWall(self)) {
        self->Run(0, yForce, false);
        return;
    }
    // Within 0.5 the push shrinks with the distance, so the unit eases in: 0.2 away gives a fifth
    // of the run power.
    const float c = std::fabs(dx) > 0.5f ? Sign(dx) : dx;
    const bool turnStarts = self->intendedRunDirection != Sign(dx);
    self->Run(c * self->runPower, yForce, true);
    // Only a turn that starts now restarts the limit: a push too gentle to turn the body would
    // otherwise be held back for a second after every frame, and the unit would never arrive.
    if (facingAway && turnStarts) lastDirectionChangeTime = Now();
}

void Ai::FaceDirection(float direction) {
    if (Now() - lastDirectionChangeTime <= DIRECTION_CHANGE_FREQUENCY) return;
    if (!unit->IsAtEndOfAttackAnimationAndSoCanNotChangeDirections()) {
        unit->directionFacing = direction;
        unit->intendedRunDirection = direction;
    }
    // Restarts even when the attack animation forbade the turn, so the next try also has to wait.
    lastDirectionChangeTime = Now();
}

bool Ai::NeedsToRunAway() {
    if (unit->IsSelectedByUser()) return false;
    const Team& team = *unit->team;
    if (team.stance == Team::Stance::GARRISON && unit->formationGroup != Formation::Group::GIANTS) return true;
    // Only defenders are called back: the castle's reach is worked out for them alone.
    if (team.stance != Team::Stance::DEFEND) {
        neededToRunAway = false;
        return false;
    }
    float limit = 21;
    const float castleX = team.castle->transform().position2D().x;
    if (Level::instance && Level::instance->goldDistrubtionType == Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH)
        limit = std::fabs(castleX - team.GetDefendPositionX()) + 7;
    const float d = Direction();
    // Once called back, the unit must come 4 closer before it is released: with a limit of 21 it
    // turns back beyond 21 and stays called back until 17, which prevents flickering at the edge.
    const float reach = neededToRunAway ? limit - 4 : limit;
    if (unit->X() * d > (castleX + reach * d) * d && unit != team.UnitSelected()) {
        neededToRunAway = true;
        return true;
    }
    neededToRunAway = false;
    return false;
}

bool Ai::IsUnderThreat() const {
    const Team& team = *unit->team;
    const Team& enemy = *team.enemyTeam;
    // While defending, a recent enemy shot is threat enough, however far away the enemy stands.
    if (team.stance == Team::Stance::DEFEND && Now() - enemy.lastProjectileLaunchTime < 5) return true;
    return enemy.mostForwardUnit && std::fabs(enemy.mostForwardUnit->X() - unit->X()) < safetyOffset + 13;
}

void Ai::UpdateBlock() {
    if (!unit->IsRunning() && IsUnderThreat() && !NeedsToRunAway()) unit->Block();
}

void Ai::SetWaypoint(engine::Vec2 point) {
    waypoint = point;
    reachedWaypoint = false;
}

bool Ai::AtWaypoint(const Unit* unit, engine::Vec2 point) {
    return engine::Vec2::Distance(unit->Position2D(), point) < 0.1f;
}
