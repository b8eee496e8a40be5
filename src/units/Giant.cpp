/*
 * Turns one blow into damage, push and stun for several enemies, and derives health and figure
 * size from the same upgrade level. HitWithDamage gathers the enemies in front through
 * FindTargetsToHit, which passes a capped number of them to HitTarget. In battle Init sets health
 * from the design and keeps the skeleton at scale 1, while SetSlotsFromCampaignData enlarges the
 * skeleton it is given.
 */
#include "units/Giant.h"

#include <algorithm>
#include <cmath>

#include "battle/Game.h"
#include "battle/HealthBar.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "campaign/core/CampaignData.h"
#include "economy/core/SkinData.h"
#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SkeletonAnimation.h"

namespace {

float Sign(float v) { return engine::mathf::Sign(v); }

}  // namespace

void Giant::Describe(engine::Fields& f) {
    Unit::Describe(f);
    f.number("scaleIncreasePerLevel", scaleIncreasePerLevel, {0, 10});
    f.number("numberOfUnitsHitAtOnce", numberOfUnitsHitAtOnce, {1, 40});
    f.references("targetsToHit", targetsToHit);
}

void Giant::ResetBodySize() {
    if (skeletonAnimation) skeletonAnimation->skeleton().SetScale({1, 1});
}

void Giant::Init(Team* newTeam) {
    StartFromDesign();
    Unit::Init(newTeam);
    ResetBodySize();
    // The upgrade comes after the base setup and only for the friendly team, so enemy giants keep
    // the health they were set up with.
    if (team->IsFriendly()) ScaleForUpgrade(CampaignData::GetUpgradeLevel("giant_health"));
}

void Giant::ScaleForUpgrade(int healthLevel) {
    // Starts from the design's health, not the current maximum, so a repeated Init does not
    // compound the bonus. At 0.25 per level, level 2 turns 100 into 150.
    maxHealth = unitDesign.maxHealth * (1 + scaleIncreasePerLevel * static_cast<float>(healthLevel));
    health = maxHealth;
}

void Giant::SetSlotsFromCampaignData(engine::Skeleton& skeleton) {
    const int level = CampaignData::GetUpgradeLevel("giant_health");
    ScaleBody(skeleton, level);
    SetSlotsForSkinSelect(skeleton, SkinData::GetCurrentSkin(Kelvora::Skin::SkinableUnit::GIANT), level);
}

std::optional<Kelvora::Skin::SkinableUnit> Giant::SkinFamily() const {
    if (templateType != UnitType::GIANT) return std::nullopt;
    return Kelvora::Skin::SkinableUnit::GIANT;
}

void Giant::ScaleBody(engine::Skeleton& skeleton, int healthLevel) const {
    const float size = 1 + scaleIncreasePerLevel * static_cast<float>(healthLevel);
    // The sign of x carries the facing, so only the magnitude may change: a left-facing skeleton
    // at size 1.5 gets {-1.5, 1.5}.
    const float facing = skeleton.Scale().x < 0 ? -1.0f : 1.0f;
    skeleton.SetScale({facing * size, size});
}

// ---- blows ----

Unit* Giant::HitWithDamage(float damage) {
    FindTargetsToHit(damage);
    // A blow can strike several units, so no single victim is returned, even when some were hit.
    return nullptr;
}

void Giant::FindTargetsToHit(float damage) {
    for (Unit* enemy : team->enemyTeam->units) {
        const float dx = enemy->X() - X();
        if (engine::Vec2::Distance(enemy->Position2D(), Position2D()) < attackRange && Sign(dx) == directionFacing)
            targetsToHit.push_back(enemy);
    }
    // The cap takes the first enemies in their team's list order, not the nearest: with five in
    // range and a limit of three, the last two go unhurt.
    const size_t hits = std::min<size_t>(targetsToHit.size(), static_cast<size_t>(numberOfUnitsHitAtOnce));
    // A blow may kill and so change the enemy's list: it works on the ones it found.
    const std::vector<Unit*> struck(targetsToHit.begin(), targetsToHit.begin() + static_cast<long>(hits));
    // Emptied before the damage is dealt, so the next blow starts from a fresh list.
    targetsToHit.clear();
    for (Unit* target : struck) HitTarget(target, damage);
}

void Giant::HitTarget(Unit* target, float damage) {
    if (target->type == UnitType::GIANT) damage *= BONUS_AGAINST_GIANTS;
    else if (target->type == UnitType::STATUE) damage *= BONUS_AGAINST_STATUES;
    target->TakeDamage(damage, directionFacing, this, false, true, DAMAGE_TYPE::NORMAL);
    if (!target->rigidbody2d) return;
    if (!target->IsFalling()) {
        // A random value of 0.4 gives 2 * (2 + 1), a push of 6 times attackPushPower, directed
        // away from the giant. Falling units skip the push but are still stunned.
        const float push = attackPushPower * 2 * (2 + 2.5f * engine::Random::Value());
        target->rigidbody2d->AddForce({push * Sign(target->X() - X()), 0});
    }
    target->Stun(StunSecondsOnHit(), true);
}

void Giant::TakeDamage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool /*isBlockable*/,
                       DAMAGE_TYPE damageType) {
    // Passes false for blockable whatever the caller asked.
    Unit::TakeDamage(amount, direction, inflictor, isHeadShot, false, damageType);
}

bool Giant::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    const bool swing = IsAttackAnimation(body->GetAnimation());
    // In a swing lasting one second, the direction is locked until 0.8 seconds.
    return swing && body->AnimationTime() < 0.8f * body->AnimationEnd();
}

// A giant's bar shows exactly while it is hurt.
void Giant::UpdateHealthBar() {
    if (!Game::instance || !healthBar) return;
    healthBar->UpdateStatus(*this);
    engine::GameObject& bar = healthBar->gameObject();
    const float fraction = health / maxHealth;
    if (health < maxHealth && !bar.activeSelf()) {
        bar.SetActive(true);
        healthBar->SetBarAmount(fraction, 1);
    } else if (health >= maxHealth) {
        bar.SetActive(false);
    }
    // A hidden bar needs neither an amount nor a layer.
    if (!bar.activeSelf()) return;
    healthBar->SetBarAmount(fraction, 0.1f);
    Game::SetRenderLayer(bar, Y());
}
