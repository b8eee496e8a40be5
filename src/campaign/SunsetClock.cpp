/*
 * Turns elapsed time and a hit flag into an order for the enemy team, repeated at each Advance;
 * the flag is only set here, never cleared.
 */
#include "campaign/SunsetClock.h"

#include "battle/Game.h"
#include "battle/Statue.h"
#include "battle/Team.h"

void SunsetClock::Describe(engine::Fields& f) {
    f.number("timeForSunToSet", timeForSunToSet, {1, 36000});
    f.number("sunSetPositionY", sunSetPositionY, {-100, 100});
}

void SunsetClock::Advance(float deltaTime, Team& enemy) {
    timeElapsed += deltaTime;
    if (enemy.lastTeamDamagedTime > 0) hasBeenAgroed = true;
    if (IsTimeUp() || hasBeenAgroed) enemy.Attack();
    else enemy.Defend();
}

void SunsetClock::DecideByArmies(bool allSpawnGroupsHaveSpawned) {
    Game& game = *Game::instance;
    // Defeat is tested first, so losing the statue in the same step as the last enemy falls counts
    // as a loss.
    if (game.friendlyStatue && game.friendlyStatue->IsDead()) game.Lose();
    else if (game.enemyTeam->militaryPopulation == 0 && allSpawnGroupsHaveSpawned) game.Win();
}
