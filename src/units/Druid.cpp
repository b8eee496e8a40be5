/*
 * Fights with two spells, a stunning fire wave and a summoned minion. Casting only starts the
 * spell's animation and stamps its cool-down; the effect comes when Hit is called and finds which
 * of the two animations is playing. Summoning is also bounded by maxMinions, set in Init, and by
 * the minions list, which SpawnMinion fills and Update clears of the dead.
 */
#include "units/Druid.h"

#include <algorithm>

#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "campaign/core/CampaignData.h"
#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/DruidAi.h"

namespace {

float Sign(float v) { return engine::mathf::Sign(v); }

}  // namespace

void Druid::Describe(engine::Fields& f) {
    Unit::Describe(f);
    f.text("stunAnimation", stunAnimation);
    f.text("summonAnimation", summonAnimation);
    f.number("stunDuration", stunDuration, {0, 60});
    f.number("stunDamage", stunDamage, {0, 10000});
    f.number("stunUpgradePercentagePerLevel", stunUpgradePercentagePerLevel, {0, 10});
    f.number("extraMinionPerUpgradeLevel", extraMinionPerUpgradeLevel, {0, 100});
    f.number("userControlledDragMultiplier", userControlledDragMultiplier, {0, 10});
    f.number("userControlledCooldownMultiplier", userControlledCooldownMultiplier, {0.01f, 10});
    f.references("minions", minions);
    f.references("minionsToRemove", minionsToRemove);
    f.references("unitsToDamage", unitsToDamage);
}

void Druid::Init(Team* newTeam) {
    StartFromDesign();
    Unit::Init(newTeam);
    ai.reset(std::make_unique<DruidAi>(this));
    const bool friendly = team->IsFriendly();
    // The upgrade is read first: reading it loads the record the difficulty belongs to.
    const int summonLevel = CampaignData::GetUpgradeLevel(CampaignData::DRUID_SUMMON);
    maxMinions = MinionLimit(friendly, summonLevel, CampaignData::difficulty);
}

int Druid::MinionLimit(bool isFriendly, int summonLevel, int difficulty) const {
    // A friendly druid gains extraMinionPerUpgradeLevel for each summon level, so 1 per level at
    // level 2 allows two more than the minimum. An enemy's limit depends on difficulty alone, one
    // lower at difficulty 0.
    if (isFriendly) return MIN_SPAWNED_MINIONS + extraMinionPerUpgradeLevel * summonLevel;
    return difficulty == 0 ? MAX_SPAWNED_MINIONS - 1 : MAX_SPAWNED_MINIONS;
}

void Druid::Update() {
    Unit::Update();
    UpdateMinions();
}

void Druid::UpdateMinions() {
    // The dead are collected first and erased afterwards, because erasing from minions while
    // looping over it would invalidate the loop. Null entries are dropped in the same way.
    minionsToRemove.clear();
    for (Unit* minion : minions)
        if (!minion || minion->IsDead()) minionsToRemove.push_back(minion);
    for (Unit* gone : minionsToRemove) minions.erase(std::remove(minions.begin(), minions.end(), gone), minions.end());
}

// ---- the fire wave ----

bool Druid::CanAttack() const { return !IsDead() && !IsAttacking(false) && !IsStunned() && !IsBeingReaped(); }

void Druid::Attack() {
    if (!CanAttack() || Now() - lastStunCast <= STUN_COOLDOWN) return;
    CastStun();
    // StunOpponents works in the direction faced when Hit comes, so the druid turns to its target
    // at the cast. A unit selected by the user keeps the facing it has.
    if (ai && ai->target && !IsSelectedByUser()) directionFacing = Sign(ai->target->X() - X());
}

void Druid::CastStun() {
    if (!CanAttack() || Now() - lastStunCast <= STUN_COOLDOWN) return;
    PlayAnimation(stunAnimation, false, 1, 0);
    lastStunCast = Now();
}

void Druid::Hit() {
    const engine::TrackEntry* body = Current(0);
    if (!body) return;
    if (body->AnimationName() == stunAnimation) StunOpponents();
    else if (body->AnimationName() == summonAnimation) SpawnMinion();
}

void Druid::StunOpponents() {
    unitsToDamage.clear();
    SoundManager::PlayRandomSound("DruidFirewave", transform().position(), 1, false, 200, SoundManager::MIXER_GROUP::DUCK2);
    const float middle = (Game::BATTLEFIELD_TOP + Game::BATTLEFIELD_BOTTOM) / 2;
    // The wave is drawn at the middle of the field's depth, whatever row the druid stands in. It
    // is only the visible part: who is struck is decided by range and side below.
    const engine::Vec3 wave{X() + FIRE_WAVE_REACH * directionFacing, middle, middle};
    if (engine::GameObject* fire = AssetCache::GetEffect("FireWave")) fire->transform().SetPosition(wave);
    if (engine::GameObject* scorch = AssetCache::GetEffect("ExplosionGroundScorch")) scorch->transform().SetPosition(wave);

    const engine::Vec3 at = transform().position();
    for (Unit* enemy : team->enemyTeam->units) {
        // Enemies are taken in the order of their team's list, not by distance, until the limit is
        // reached.
        if (static_cast<int>(unitsToDamage.size()) == UNITS_STUNNED_AT_ONCE) break;
        const engine::Vec3 them = enemy->transform().position();
        // Spares those out of attackRange and those on the side the druid is not facing.
        if (engine::Vec3::Distance(them, at) >= attackRange || Sign(them.x - at.x) != directionFacing) continue;
        if (!enemy->IsFalling() && enemy->rigidbody2d) {
            // A random value of 0.4 gives 2 * (2 + 1), six times attackPushPower; the range runs
            // from four to nine times.
            const float push = attackPushPower * 2 * (2 + 2.5f * engine::Random::Value());
            enemy->rigidbody2d->AddForce({push * Sign(them.x - at.x), 0});
        }
        enemy->Stun(stunDuration, true);
        // Remembered for a second pass, so that the walk over the enemy's unit list is finished
        // before any damage is dealt.
        unitsToDamage.push_back(enemy);
    }

    // Each level adds its share of the base: 20 damage with 0.1 per level at level 3 gives 26.
    float damage = stunDamage + stunDamage * stunUpgradePercentagePerLevel *
                                    static_cast<float>(CampaignData::GetUpgradeLevel("zendrith_stun"));
    if (IsTeamSelected()) damage *= userControlledDamageMultiplier;
    for (Unit* enemy : unitsToDamage) {
        float direction = static_cast<float>(team->direction);
        // A unit with a body is struck away from the druid. One without takes the direction of its
        // own team, or the druid's team direction if it has none.
        if (enemy->rigidbody2d) direction = Sign(enemy->X() - X());
        else if (enemy->team) direction = enemy->team->direction < 0 ? -1.0f : 1.0f;
        enemy->TakeDamage(damage, direction, this, false, true, DAMAGE_TYPE::NORMAL);
    }
}

// ---- summoning ----

float Druid::SummonCooldownSeconds() const {
    // Shared by CastSummon and SummonCooldown, so the displayed progress and the actual wait
    // change together when the team is selected.
    return (IsTeamSelected() ? userControlledCooldownMultiplier : 1) * static_cast<float>(SUMMON_COOLDOWN);
}

bool Druid::CanSummon() const {
    // Counts the living anew, since a minion may have died after UpdateMinions last cleared the
    // list.
    const auto living = std::count_if(minions.begin(), minions.end(), [](const Unit* m) { return m && !m->IsDead(); });
    return living < maxMinions && !IsAttacking(false);
}

void Druid::CastSummon() {
    if (Now() - lastSummonCast <= SummonCooldownSeconds() || !CanSummon()) return;
    SoundManager::PlayRandomSound("SummonMinion", transform().position(), 0.6f, true, 200, SoundManager::MIXER_GROUP::DUCK2);
    PlayAnimation(summonAnimation, false, 1, 0);
    // The cool-down runs from the cast, not from the minion's arrival.
    lastSummonCast = Now();
}

void Druid::SpawnMinion() {
    engine::GameObject* lightning = AssetCache::GetEffect("LightningEffect");
    Unit* minion = team->BuildUnit(UnitType::MINION, true);
    // If the team cannot build the minion, nothing is added to the list, but the cool-down is
    // already spent.
    if (!minion) return;
    minion->SetPosition(transform().position() + engine::Vec3(static_cast<float>(team->direction), 0, 0));
    if (lightning) lightning->transform().SetPosition(minion->transform().position());
    minions.push_back(minion);
    SoundManager::PlayRandomSound("DruidSpawnSpell", transform().position(), 1, true, 200, SoundManager::MIXER_GROUP::DUCK2);
}

float Druid::StunCooldown() const {
    // Runs from 0 just after a cast to 1 when the wait is over; halfway through it gives 0.5.
    return engine::mathf::Clamp((Now() - lastStunCast) / static_cast<float>(STUN_COOLDOWN), 0, 1);
}

float Druid::SummonCooldown() const {
    return engine::mathf::Clamp((Now() - lastSummonCast) / SummonCooldownSeconds(), 0, 1);
}

// ---- animation and drag ----

bool Druid::IsPlaying(const std::string& animation, float fraction) const {
    const engine::TrackEntry* body = Current(0);
    return body && !animation.empty() && body->AnimationName() == animation &&
           body->AnimationTime() < fraction * body->AnimationEnd();
}

bool Druid::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    if (attackAnimations.Holds(body->GetAnimation()) && body->AnimationTime() < 0.8f * body->AnimationEnd())
        return true;
    // Spells hold the druid until 0.9 of their animation, ordinary attacks until 0.8. CanAttack
    // and CanSummon both ask this, so one spell cannot break off the other before then.
    return IsPlaying(stunAnimation, 0.9f) || IsPlaying(summonAnimation, 0.9f);
}

void Druid::UpdateDrag() {
    // The first state that applies wins: falling, stunned, running, then coming to rest. Half a
    // second after the last run command gives stoppingDrag, and more than one second staticDrag.
    const float since = Now() - lastRunCommand;
    float drag;
    if (IsFalling()) {
        // A fall slides freely for its first 0.8 seconds and is then braked.
        drag = Current(0)->AnimationTime() < 0.8f ? 0.0f : 4.0f;
    } else if (IsStunned()) {
        drag = runningDrag;
    } else if (since < 0.1f) {
        drag = blockingDrag != 0 && IsBlocking() ? blockingDrag : runningDrag;
        if (IsSelectedByUser()) drag *= userControlledDragMultiplier;
    } else {
        drag = since > 1 ? staticDrag : stoppingDrag;
    }
    SetBodyDrag(drag);
}
