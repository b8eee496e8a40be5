#include "campaign/Level7.h"

#include <algorithm>

#include "battle/Game.h"
#include "battle/Team.h"
#include "platform/Time.h"
#include "platform/scene/AudioSourceComponent.h"

Level7::Level7() {
    welcomeTerms = {"Level7/welcome1", "Level7/welcome2", "Level7/welcome3", "Level7/welcome4", "Level7/welcome5"};
}

void Level7::Describe(engine::Fields& f) {
    IntroductionLevel::Describe(f);
    clock.Describe(f);
}

void Level7::Start() {
    IntroductionLevel::Start();
    clock.timeElapsed = 0;
    if (Game::instance->backgroundMusic) Game::instance->backgroundMusic->loop = false;
}

void Level7::Update() {
    Game* game = Game::instance;
    if (game && game->enemyTeam && !game->winningTeam)
        clock.Advance(static_cast<float>(engine::Time::deltaTime()), *game->enemyTeam);
    IntroductionLevel::Update();
}

void Level7::UpdateWinCondition() {
    SunsetClock::DecideByArmies(std::ranges::all_of(enemyTeam.spawnGroups, [](const SpawnGroup& g) { return g.hasSpawned; }));
}
