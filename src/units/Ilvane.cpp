/*
 * Turns the unit's attack cycle into healing. The controller installed by Init picks a wounded
 * teammate as target, Attack shows the healing effect on it, and Hit restores the health. Effect
 * and heal are separate steps, so the effect's timing does not change the amount healed.
 */
#include "units/Ilvane.h"

#include <algorithm>

#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/BattleEffect.h"
#include "units/IlvaneAi.h"

void Ilvane::Describe(engine::Fields& f) {
    Unit::Describe(f);
    f.number("healAmount", healAmount, {0, 10000});
    f.text("healingAnimation", healingAnimation);
}

void Ilvane::Init(Team* newTeam) {
    Unit::Init(newTeam);
    // Kill switches the skeleton off, so a healer initialised again must have it turned back on.
    if (skeletonAnimation) skeletonAnimation->SetEnabled(true);
    ai.reset(std::make_unique<IlvaneAi>(this));
    // Counts as an effect just shown, so none appears during the first second.
    lastHealEffectSpawn = Now();
}

void Ilvane::Update() {
    if (IsSelectedByUser() && ai) ai->UpdateTarget();
    Unit::Update();
}

void Ilvane::Attack() {
    if (CanAttack() && !IsAttacking(false) && Now() - lastHealEffectSpawn > 1) ShowHealing();
    Unit::Attack();
}

void Ilvane::ShowHealing() {
    SoundManager::PlayRandomSound("Healing", transform().position(), 0.2f, false, 128, SoundManager::MIXER_GROUP::DEFAULT);
    engine::GameObject* effect = AssetCache::GetEffect("Healing");
    const Unit* target = ai ? ai->target : nullptr;
    // The sound has already played by now, even when there is no effect or target to show.
    if (!effect || !target) return;
    auto* healing = effect->GetComponent<BattleEffect>();
    // An effect that cannot follow the target is placed once at its position.
    if (!healing || !healing->Follow(&target->gameObject())) effect->transform().SetPosition(target->transform().position());
}

void Ilvane::Hit() {
    Unit* target = ai ? ai->target : nullptr;
    if (!target) return;
    const float amount = healAmount * (IsSelectedByUser() ? USER_CONTROLLED_HEAL_MULTIPLIER : 1);
    // The cast drops the fraction: 25 healed under player control gives 37.5, passed on as 37.
    target->TakeHeal(static_cast<float>(static_cast<int>(amount)), true, false);
}

bool Ilvane::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    const std::string& name = body->AnimationName();
    // An attack counts as running for its first 80 percent, the healing animation for its first
    // 90.
    if (attackAnimations.Holds(body->GetAnimation()) && body->AnimationTime() < 0.8f * body->AnimationEnd()) return true;
    return !healingAnimation.empty() && name == healingAnimation && body->AnimationTime() < 0.9f * body->AnimationEnd();
}

void Ilvane::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    if (engine::GameObject* burst = AssetCache::GetEffect("IlvaneDeath")) {
        burst->transform().SetPosition(transform().position());
        Game::SetRenderLayer(*burst, Y());
    }
    if (skeletonAnimation) skeletonAnimation->SetEnabled(false);
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
}
