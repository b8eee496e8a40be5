/*
 * Decides on each update whether the miner carries gold home, works a mine or fights. Going home
 * is tested first and so applies in a garrison too; mining needs a mine and another stance, and
 * fighting is the fallback. The chosen mine is kept between updates, and movement is given to the
 * miner as run forces.
 */
#include "battle/MinerAi.h"

#include <cmath>

#include "battle/Game.h"
#include "battle/Mine.h"
#include "battle/Miner.h"
#include "battle/Team.h"

namespace {

float Sign(float v) { return engine::mathf::Sign(v); }

// A later mine up to this much farther than the current choice still replaces it.
constexpr float CHOICE_SLACK = 1.2f;
constexpr float HOME_RUN_DISTANCE = 4;
constexpr float SPOT_REACHED = 0.1f;

}  // namespace

MinerAi::MinerAi(Miner* miner_) : Ai(miner_), miner(miner_) {}

void MinerAi::Update() {
    UpdateMineTarget();
    const Team& team = *miner->team;
    const float wallX = team.wall->transform().position2D().x;
    // A part-filled bag is delivered too if the wall is near: with 25 gold the miner turns home at
    // distance 3.5, but not at 5.
    if (miner->IsBagFull() || (miner->goldInBag > 0 && std::fabs(miner->X() - wallX) < HOME_RUN_DISTANCE)) {
        RunHome();
        return;
    }
    if (isAbleToMine && currentMine && team.stance != Team::Stance::GARRISON) {
        UpdateMineTarget();
        if (currentMine) {
            const engine::Vec2 spot = currentMine->GetMiningSpotForMiner(miner).xy();
            if (engine::Vec2::Distance(miner->Position2D(), spot) < SPOT_REACHED) miner->MineGold(currentMine);
            else RunToTarget(miner, spot, false);
            return;
        }
    }
    Fight();
}

void MinerAi::RunHome() {
    const float d = static_cast<float>(miner->team->direction);
    miner->Run(-miner->runPower * d, 0, true);
}

// A plain fighter's step without a formation: attack, charge, or walk to the waypoint once.
void MinerAi::Fight() {
    UpdateTarget();
    if (CanAttack(target, miner)) {
        miner->Attack();
        return;
    }
    if (InAgroRange(target, miner)) {
        RunToTarget(miner, GetTargetAttackSpot(target, miner), false);
        return;
    }
    // Once reached, the waypoint is not walked to again, even if a fight has drawn the miner away
    // from it.
    if (reachedWaypoint) return;
    if (AtWaypoint(miner, waypoint)) reachedWaypoint = true;
    else RunToTarget(miner, waypoint, true);
}

// Far from the point the push is constant, and within 0.5 it shrinks with the distance to soften
// the arrival. Without adjustYEarly, height is corrected only within 7: for dy = 2 the vertical
// force is 0 at dx = 10 and 2 * runPower at dx = 6.
void MinerAi::RunToTarget(Unit* self, engine::Vec2 point, bool adjustYEarly) {
    const engine::Vec2 at = self->Position2D();
    const float dx = point.x - at.x;
    const float yForce = adjustYEarly || std::fabs(dx) < 7 ? self->runPower * (point.y - at.y) : 0;
    const float c = std::fabs(dx) > 0.5f ? Sign(dx) : dx;
    self->Run(c * self->runPower, yForce, true);
}

// A mine within reach is kept while it has gold; otherwise the choice is made anew. If no mine
// qualifies, a current one that still has gold stays.
void MinerAi::UpdateMineTarget() {
    if (currentMine && !currentMine->HasGold()) currentMine = nullptr;
    if (currentMine && miner->CanMine(currentMine)) return;
    Mine* choice = ChooseMine();
    if (!choice) return;
    if (!choice->MinerAlreadyHasSpot(miner)) choice->ReserveSpotForMiner(miner);
    currentMine = choice;
}

Mine* MinerAi::ChooseMine() const {
    if (!Game::instance) return nullptr;
    Mine* choice = nullptr;
    float choiceDistance = 0;
    for (Mine* mine : Game::instance->mines) {
        if (!mine->HasGold()) continue;
        const float distance = engine::Vec2::Distance(mine->transform().position2D(), miner->Position2D());
        // The result depends on list order. With distances 10, 11 and 14, the second replaces the
        // first (11 < 12), but the third is passed over (14 >= 13.2).
        if (choice && distance >= CHOICE_SLACK * choiceDistance) continue;
        if (!mine->HasSpaceForMiner(miner)) continue;
        choice = mine;
        choiceDistance = distance;
    }
    return choice;
}
