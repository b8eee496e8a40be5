/*
 * Rains arrows for as long as the spell runs, with no shooter behind them. Each fixed step past
 * the quiet start may launch one: LaunchArrow takes it from the effect cache, fills in its damage,
 * team and ground line, and hands it to Arrow::Init, after which the arrow acts by itself.
 */
#include "units/ArrowVolley.h"

#include "battle/AssetCache.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "units/Arrow.h"

void ArrowVolley::Describe(engine::Fields& f) {
    Spell::Describe(f);
    f.number("arrowSpawnChancePerFixedUpdate", arrowSpawnChancePerFixedUpdate, {0, 1});
    f.number("arrowEffectChance", arrowEffectChance, {0, 1});
    f.number("damage", damage, {0, 10000});
}

// Arrows need someone to fall on.
bool ArrowVolley::AiShouldCast(const Team& caster) const {
    return caster.enemyTeam && caster.enemyTeam->militaryPopulation > 0;
}

void ArrowVolley::OnCast() { PlayAtCamera("ArrowVolley", 2, false, 1, SoundManager::MIXER_GROUP::UI); }

void ArrowVolley::FixedUpdate() {
    // The enemy team is checked here because LaunchPoint reads its wall.
    if (!team || !team->enemyTeam || GetCooldownRatioRemaining() >= QUIET_START_RATIO) return;
    if (engine::Random::Value() < arrowSpawnChancePerFixedUpdate) LaunchArrow();
}

void ArrowVolley::LaunchArrow() {
    engine::GameObject* object = AssetCache::GetEffect("VolleyArrow");
    Arrow* arrow = object ? object->GetComponent<Arrow>() : nullptr;
    if (!arrow) return;
    arrow->damage = damage;
    arrow->team = team;
    if (engine::Random::Value() < arrowEffectChance) arrow->Ignite();
    const float bottom = Game::BATTLEFIELD_BOTTOM, top = Game::BATTLEFIELD_TOP;
    // Within the middle 90 % of the band's depth.
    arrow->launchY = bottom + (top - bottom) * (0.05f + 0.9f * engine::Random::Value());
    arrow->transform().SetPosition(LaunchPoint());
    const auto direction = static_cast<float>(team->direction);
    // Equal parts forward and up give a 45 degree launch. Without a shooter there is no head shot
    // bonus, and the narrow depth band applies to every unit.
    arrow->Init({direction, 1}, 1, nullptr);
    if (engine::Random::Value() < SHOT_SOUND_CHANCE) PlayAtCamera("ShootBow", 1, false, 128, SoundManager::MIXER_GROUP::DEFAULT);
    team->lastProjectileLaunchTime = static_cast<float>(engine::Time::time());
}

engine::Vec3 ArrowVolley::LaunchPoint() const {
    // Both ends shift back against the team's direction. With walls at 0 and 100 and direction 1,
    // launches fall between -40 and 60; for the opposite team, between 140 and 40.
    const float setback = LAUNCH_SETBACK * static_cast<float>(team->direction);
    const float from = team->wall->transform().position2D().x - setback;
    const float to = team->enemyTeam->wall->transform().position2D().x - setback;
    return {from + engine::Random::Value() * (to - from), LAUNCH_HEIGHT, 0};
}
