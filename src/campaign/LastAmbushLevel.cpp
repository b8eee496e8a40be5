/*
 * Each frame of an undecided battle adds to the sunset clock and renews the enemy's attack order,
 * and the win check reads that clock.
 */
#include "campaign/LastAmbushLevel.h"

#include "battle/Game.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "platform/Time.h"

LastAmbushLevel::LastAmbushLevel() {
    welcomeTerms = {"Level10/welcome1", "Level10/welcome2", "Level10/welcome3", "Level10/welcome4",
                    "Level10/welcome5"};
}

void LastAmbushLevel::Describe(engine::Fields& f) {
    IntroductionLevel::Describe(f);
    clock.Describe(f);
}

void LastAmbushLevel::Update() {
    Game* game = Game::instance;
    if (game && game->enemyTeam && !game->winningTeam) {
        clock.timeElapsed += static_cast<float>(engine::Time::deltaTime());
        game->enemyTeam->Attack();
    }
    IntroductionLevel::Update();
}

void LastAmbushLevel::UpdateWinCondition() {
    Game& game = *Game::instance;
    // The statue is tested first: if it has fallen when the last enemy dies after sunset, the
    // level is lost.
    if (game.friendlyStatue && game.friendlyStatue->IsDead()) game.Lose();
    else if (clock.IsTimeUp() && game.enemyTeam->militaryPopulation == 0) game.Win();
}
