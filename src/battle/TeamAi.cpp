/*
 * Plays one side by reading both teams' counters and calling the same QueueUnit and stance methods
 * that serve any team. Each update may buy, then changes the stance at most once, then casts items
 * if a caster is set. Garrison leads back only to defence, while defence and attack can each lead
 * to the other or to garrison. The limits for entering and leaving a stance mostly lie apart,
 * which keeps the side from flickering between two of them.
 */
#include "battle/TeamAi.h"

#include <algorithm>
#include <cmath>

#include "battle/Level.h"
#include "battle/RuleHelpers.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Time.h"

namespace {

// A type missing from the order gives -1, which sorts ahead of position 0.
int BuyOrderPosition(UnitType type) {
    const auto& order = Unit::buyOrder;
    auto found = std::find(order.begin(), order.end(), type);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

}  // namespace

TeamAi::TeamAi(Team* team_) : team(team_) {
    // This is the level's own list, reached through the team's pointer, so other readers see the
    // new order too. Buy relies on it as its priority list.
    std::vector<UnitType>& types = team->teamVariables->unitTypes;
    std::sort(types.begin(), types.end(), [](UnitType a, UnitType b) { return CompareUnitTypes(a, b) < 0; });
}

int TeamAi::CompareUnitTypes(UnitType a, UnitType b) {
    const int pa = BuyOrderPosition(a), pb = BuyOrderPosition(b);
    return pa < pb ? -1 : pa > pb ? 1 : 0;
}

void TeamAi::Update() {
    if (!Level::instance) return;
    if (!playsEveryLevelType && Level::instance->levelType != Level::LEVEL_TYPE::STANDARD) return;
    // Waits for an empty queue because NumberOfUnitsOfType leaves out queued units; a unit on
    // order would otherwise look missing and be ordered again.
    if (Now() - lastBuildUpdate > BUILD_DECISION_PERIOD && team->buildQueue.empty()) Buy();
    UpdateStance();
    if (castItems) castItems();
}

void TeamAi::Buy() {
    const std::vector<UnitType>& types = team->teamVariables->unitTypes;
    bool wantedTooExpensive = false;
    bool bought = false;
    // Takes the first type below its target that the gold covers. With 200 gold and missing types
    // costing 300 and 150, it passes over the first and orders the second.
    for (UnitType type : types) {
        if (team->NumberOfUnitsOfType(type) >= Level::GetTeamAiBuildTargetForUnit(*team, type)) continue;
        const Unit* data = Unit::GetUnitData(type);
        if (!data) continue;
        // The plain template cost: the difficulty's factor is not reckoned with here.
        if (team->gold >= data->cost) {
            team->QueueUnit(type);
            bought = true;
            break;
        }
        wantedTooExpensive = true;
    }
    // Reached with a bought unit or a too expensive wish, this does nothing, so the side saves up.
    // Otherwise it tries one of each fighting type, and QueueUnit refuses what gold or population
    // does not allow.
    if (!bought && !wantedTooExpensive)
        for (UnitType type : types)
            if (type != UnitType::MINER) team->QueueUnit(type);
    lastBuildUpdate = Now();
}

void TeamAi::UpdateStance() {
    switch (team->stance) {
        case Team::Stance::DEFEND:
        case Team::Stance::ATTACK:
            // Garrison is tested first, so it wins over attacking or falling back.
            if (ShouldGarrison()) {
                team->Garrison();
                lastGarrisonTime = Now();
            } else if (team->stance == Team::Stance::DEFEND) {
                if (ShouldAttack()) team->Attack();
            } else if (ShouldDefend()) {
                team->Defend();
            }
            break;
        case Team::Stance::GARRISON:
            if (ShouldUnGarrison()) team->Defend();
            break;
    }
}

// ---- measures ----

float TeamAi::BalanceOfPowersRatio() const {
    const int enemy = team->enemyTeam->militaryPopulation;
    // Avoids dividing by zero and reads as even strength, even when this side has no army either.
    if (enemy == 0) return 1;
    return static_cast<float>(team->militaryPopulation) / static_cast<float>(enemy);
}

float TeamAi::BalanceOfPowers() const {
    return static_cast<float>(team->militaryPopulation - team->enemyTeam->militaryPopulation);
}

bool TeamAi::IsUnderFire() const {
    const float now = Now();
    // Both time stamps start at 0 and would look recent early on, so the first 10 seconds never
    // count as under fire. After that the enemy must have fired and this side been hurt, both
    // within the window.
    return engine::Time::timeSinceLevelLoad() > UNDER_FIRE_WINDOW &&
           now - team->enemyTeam->lastProjectileLaunchTime < UNDER_FIRE_WINDOW &&
           now - team->lastTeamDamagedTime < UNDER_FIRE_WINDOW;
}

bool TeamAi::HasGiants() const {
    return team->NumberOfUnitsOfType(UnitType::GIANT_BOSS) > 0 || team->NumberOfUnitsOfType(UnitType::GIANT) > 0;
}

bool TeamAi::IsRushOrNoGold() const {
    const auto distribution = Level::instance->goldDistrubtionType;
    return distribution == Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH || distribution == Level::GOLD_DISTRIBUTION_TYPE::NONE;
}

float TeamAi::WallX() const { return team->wall->transform().position2D().x; }

// A side without a statue has none to lose.
bool TeamAi::IsStatueLow() const { return team->statue && team->statue->health < LOW_STATUE_HEALTH; }

// ---- the stance rules, each list in order: the first rule that speaks decides ----

bool TeamAi::ShouldGarrison() const {
    if (HasGiants()) return false;
    const Team& enemy = *team->enemyTeam;
    if (IsStatueLow() || !enemy.mostForwardUnit) return false;
    // An undefended side hides at once; this stands before the hold below so that the hold cannot
    // delay it.
    if (enemy.militaryPopulation > 0 && team->militaryPopulation == 0 &&
        std::fabs(enemy.mostForwardUnit->X() - WallX()) < 16)
        return true;
    // The hold runs from the moment of entering: after garrisoning at 100 and leaving at 103, this
    // side may not return by the rules below until 106.
    if (team->stance != Team::Stance::GARRISON && Now() - lastGarrisonTime < GARRISON_HOLD) return false;
    const float enemyDistance = std::fabs(enemy.AverageMilitaryPositionX() - WallX());
    if (IsUnderFire() && enemyDistance < 30 && BalanceOfPowersRatio() < 0.6f) return true;
    // Close to the wall, the difference decides: 5 against 9 is -4 and garrisons, 6 against 9 is
    // -3 and does not.
    if (enemyDistance < 16) return BalanceOfPowers() < -3;
    return false;
}

bool TeamAi::ShouldUnGarrison() const {
    if (HasGiants()) return true;
    const Team& enemy = *team->enemyTeam;
    // A nearly destroyed statue is defended in the open.
    if (IsStatueLow() || !enemy.mostForwardUnit) return true;
    // Slightly above the 0.6 that sends the side in under fire, so a ratio wavering around one
    // value does not toggle the stance.
    if (IsUnderFire()) return BalanceOfPowersRatio() > 0.65f;
    // The populations are whole numbers, so more than -1 means at least equal to the enemy.
    return std::fabs(enemy.mostForwardUnit->X() - WallX()) > 20 ||
           (team->militaryPopulation > 0 && BalanceOfPowers() > -1);
}

bool TeamAi::ShouldAttack() const {
    if (IsRushOrNoGold()) return true;
    if (HasGiants()) return true;
    if (IsUnderFire()) return BalanceOfPowersRatio() > 0.7f;
    // ShouldDefend gives up at 0.6 of this target: with a target of 20, the side attacks from 20
    // and falls back below 12, so a few losses do not end an attack.
    return team->militaryPopulation >= team->teamVariables->aiAttackMilitaryPopulationTarget &&
           BalanceOfPowersRatio() > 0.8f;
}

bool TeamAi::ShouldDefend() const {
    if (IsRushOrNoGold()) return false;
    if (HasGiants()) return false;
    // Under fire, an attack goes on until the ratio drops below 0.3, though starting one takes
    // more than 0.7.
    if (IsUnderFire()) return BalanceOfPowersRatio() < 0.3f;
    return static_cast<float>(team->militaryPopulation) <
               0.6f * static_cast<float>(team->teamVariables->aiAttackMilitaryPopulationTarget) ||
           BalanceOfPowersRatio() < 0.8f;
}
