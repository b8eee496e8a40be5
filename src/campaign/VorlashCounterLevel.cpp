/*
 * Connects a SunsetClock to a level: each Update advances the clock, which orders the enemy about,
 * and then sets the sun's height from the time elapsed. LoadBackground creates the sun under the
 * camera and remembers its starting place, from which LowerTheSun works.
 */
#include "campaign/VorlashCounterLevel.h"

#include <algorithm>

#include "battle/Game.h"
#include "battle/Team.h"
#include "battle/TemplateReader.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/scene/CameraComponent.h"

void VorlashCounterLevel::Describe(engine::Fields& f) {
    Level::Describe(f);
    clock.Describe(f);
    f.reference("sun", sun);
}

void VorlashCounterLevel::Start() {
    clock.timeElapsed = 0;
    if (Game::instance && Game::instance->backgroundMusic) Game::instance->backgroundMusic->loop = false;
}

void VorlashCounterLevel::Update() {
    Level::Update();
    Game* game = Game::instance;
    // A decided battle stops the clock and leaves the sun where it is.
    if (!game || !game->enemyTeam || game->winningTeam) return;
    clock.Advance(static_cast<float>(engine::Time::deltaTime()), *game->enemyTeam);
    LowerTheSun();
}

void VorlashCounterLevel::LowerTheSun() {
    if (!sun) return;
    // Halfway through the time, 72.5 of 145, this is 0.5: a sun starting at 2 and ending at -1.65
    // stands at 0.175. The clamp keeps it at its end afterwards.
    const float setting = std::clamp(clock.timeElapsed / clock.timeForSunToSet, 0.0f, 1.0f);
    engine::Vec3 position = sun->transform().localPosition;
    position.y = originalSunPosition.y + setting * (clock.sunSetPositionY - originalSunPosition.y);
    sun->transform().localPosition = position;
}

void VorlashCounterLevel::UpdateWinCondition() {
    // With no spawn groups at all, all_of is true and only the enemy's population counts.
    SunsetClock::DecideByArmies(std::ranges::all_of(enemyTeam.spawnGroups, [](const SpawnGroup& g) { return g.hasSpawned; }));
}

void VorlashCounterLevel::LoadBackground() {
    Level::LoadBackground();
    Game* game = Game::instance;
    if (!game || !game->mainCamera) return;
    engine::GameObject& made = engine::Engine::Current().world().Instantiate(*TemplateReader::Load(SUN_RESOURCE),
                                                                             &game->mainCamera->gameObject());
    made.tag = "Sun";
    originalSunPosition = made.transform().localPosition;
    sun = &made;
}

void VorlashCounterLevel::DestroyBackground() {
    Level::DestroyBackground();
    if (sun) engine::Engine::Current().world().Destroy(*sun);
    // Cleared so that LowerTheSun does nothing until a background is loaded again.
    sun = nullptr;
}
