/*
 * Runs the sunset clock against the enemy team and copies its remaining seconds to the HUD's
 * timer. Start resets the clock and shows the timer; Update advances the clock before it refreshes
 * the display, and both stop once a team has won.
 */
#include "campaign/Level7.h"

#include <algorithm>

#include "battle/Game.h"
#include "battle/Team.h"
#include "battle_ui/Hud.h"
#include "battle_ui/TimerView.h"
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
    if (TimerView* timer = Timer()) timer->Show();
    if (Game::instance->backgroundMusic) Game::instance->backgroundMusic->loop = false;
}

void Level7::Update() {
    IntroductionLevel::Update();
    Game* game = Game::instance;
    if (!game || !game->enemyTeam || game->winningTeam) return;
    clock.Advance(static_cast<float>(engine::Time::deltaTime()), *game->enemyTeam);
    ShowRemainingTime();
}

// Once the sun has set the timer goes for good.
void Level7::ShowRemainingTime() {
    TimerView* timer = Timer();
    // A hidden timer is left alone, so nothing here brings it back after sunset.
    if (!timer || !timer->isShown()) return;
    if (clock.Remaining() > 0) timer->SetTime(clock.Remaining());
    else timer->Hide();
}

TimerView* Level7::Timer() { return Hud::instance ? Hud::instance->timerView : nullptr; }

void Level7::UpdateWinCondition() {
    // all_of is true for an empty list, so a level without spawn groups counts as fully spawned.
    SunsetClock::DecideByArmies(std::ranges::all_of(enemyTeam.spawnGroups, [](const SpawnGroup& g) { return g.hasSpawned; }));
}
