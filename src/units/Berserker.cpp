/*
 * Adds a lunge, upgrade scaling and the rage power to the common melee unit. Attack and JumpAttack
 * start an animation, Hit deals the damage for it, and hasHit keeps one animation from hurting
 * twice. The animation on track 0 is the state: the tests at the end read it to tell whether the
 * unit is swinging, lunging or locked in its direction. Rage is looked up through the team each
 * time it is needed, so its effects start and end with the power.
 */
#include "units/Berserker.h"

#include <algorithm>
#include <cmath>

#include "app/core/SoundManager.h"
#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "campaign/core/CampaignData.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/BerserkerAi.h"
#include "units/SwordDrag.h"
#include "units/VorlashRage.h"

void Berserker::Describe(engine::Fields& f) {
    Unit::Describe(f);
    f.number("jumpAttackDamage", berserkerDesign.jumpAttackDamage, {0, 10000});
    f.texts("jumpAttackAnimations", jumpAttackAnimations.Edit());
    f.number("vorlashDamagePercentagePerLevel", vorlashDamagePercentagePerLevel, {0, 10});
    f.number("vorlashHealthPercentagePerLevel", vorlashHealthPercentagePerLevel, {0, 10});
    f.number("rageRunningDragDecrease", rageRunningDragDecrease, {0, 1});
    f.text("attackSwingSound", attackSwingSound);
    f.child("rageParticleEffect", rageParticleEffect);
}

void Berserker::ReadContent(const engine::ContentReader& reader) {
    Unit::ReadContent(reader);
    jumpAttackDamage = berserkerDesign.jumpAttackDamage;
    if (rageParticleEffect) rageParticleEffect->SetActive(false);
}

// Starts again from the design numbers, so that upgrades from an earlier life do not pile up. Only
// a friendly team's unit is scaled by the campaign upgrades.
void Berserker::Init(Team* newTeam) {
    StartFromDesign();
    jumpAttackDamage = berserkerDesign.jumpAttackDamage;
    Unit::Init(newTeam);
    if (team->IsFriendly())
        ScaleForUpgrades(CampaignData::GetUpgradeLevel("vorlash_speed"), CampaignData::GetUpgradeLevel("vorlash_sword"));
    ai.reset(std::make_unique<BerserkerAi>(this));
}

void Berserker::ScaleForUpgrades(int speedLevel, int swordLevel) {
    maxHealth = unitDesign.maxHealth * (1 + vorlashHealthPercentagePerLevel * static_cast<float>(speedLevel));
    health = maxHealth;
    runningDrag = unitDesign.runningDrag;
    // Computed from the design values, not the current ones, so calling it twice changes nothing.
    // At sword level 2 with 0.2 per level the gain is 1.4, and a design damage of 12 becomes 16.8,
    // floored to 16.
    const float gain = 1 + vorlashDamagePercentagePerLevel * static_cast<float>(swordLevel);
    attackDamage = std::floor(unitDesign.attackDamage * gain);
    jumpAttackDamage = std::floor(berserkerDesign.jumpAttackDamage * gain);
}

const VorlashRage* Berserker::Rage() const { return VorlashRage::ActiveFor(team); }

// ---- the fixed step: the rage glow and the lunge ----

void Berserker::FixedUpdate() {
    ShowRage();
    if (IsInJumpAttack() && rigidbody2d) {
        // The lunge keeps the light running drag until it lands. After Hit this stops, but the
        // forward push goes on until 0.8 of the animation.
        if (!hasJumpAttackHit) SetBodyDrag(runningDrag);
        rigidbody2d->AddForce({directionFacing >= 0 ? runPower : -runPower, 0});
    }
    Unit::FixedUpdate();
}

void Berserker::ShowRage() {
    if (!rageParticleEffect) return;
    const bool rage = IsRageActive();
    rageParticleEffect->SetActive(rage);
    // Repeated on each step because the unit's depth changes as it moves.
    if (rage) Game::SetRenderLayer(*rageParticleEffect, Y());
}

void Berserker::UpdateDrag() {
    float runDrag = runningDrag;
    // While the unit blocks with a blocking drag of its own, rage does not speed it up.
    const bool blockDragOwnsTheRun = blockingDrag != 0 && IsBlocking();
    if (IsRageActive() && !blockDragOwnsTheRun) runDrag -= rageRunningDragDecrease;
    SetBodyDrag(SwordDrag::For(*this, runDrag));
}

// ---- attacking ----

void Berserker::Attack() {
    if (!CanAttack()) return;
    SoundManager::PlayRandomSound(attackSwingSound, transform().position(), 1, true, 200, SoundManager::MIXER_GROUP::DUCK2);
    Unit::Attack();
    if (const VorlashRage* rage = Rage()) {
        // Must follow Unit::Attack, so that the speed goes to the new swing and not to the
        // animation it replaces.
        if (engine::TrackEntry* swing = Current(0)) swing->SetTimeScale(rage->vorlashAttackSpeedIncrease);
    }
}

void Berserker::Hit() {
    if (hasHit) return;
    hasJumpAttackHit = true;
    const VorlashRage* rage = Rage();
    // Rage raises damage only for a friendly team, although the swing speed and the glow do not
    // ask whose team it is.
    const float multiplier = team->IsFriendly() && rage ? rage->vorlashDamageIncrease : 1;
    HitWithDamage(multiplier * (IsInJumpAttack() ? jumpAttackDamage : attackDamage));
    hasHit = true;
}

void Berserker::JumpAttack() {
    if (!CanAttack() || jumpAttackAnimations.empty()) return;
    // The ten second cool-down binds units under AI control; one selected by the user may lunge
    // again as soon as CanAttack allows it.
    if (Now() - lastJumpAttack <= JUMP_ATTACK_COOLDOWN && !IsSelectedByUser()) return;
    hasJumpAttackHit = false;
    PlayAnimation(RandomEntry(jumpAttackAnimations), false, 1, 0);
    lastJumpAttack = Now();
    // Arms Hit for this lunge; left true by the previous blow, it would make the lunge do no
    // damage.
    hasHit = false;
}

void Berserker::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
    if (rageParticleEffect) rageParticleEffect->SetActive(false);
}

// ---- animation tests ----

bool Berserker::IsInJumpAttack() const {
    const engine::TrackEntry* body = Current(0);
    // The last fifth of the animation no longer counts, which ends the push in FixedUpdate before
    // the animation itself ends.
    return body && jumpAttackAnimations.Holds(body->GetAnimation()) &&
           body->AnimationTime() < 0.8f * body->AnimationEnd();
}

// A swing and a jump attack end at the same share of their animation: the time is worked out
// once (the units around ask several times a frame).
bool Berserker::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    const engine::Animation& animation = body->GetAnimation();
    return (IsAttackAnimation(animation) || jumpAttackAnimations.Holds(animation)) &&
           body->AnimationTime() < 0.8f * body->AnimationEnd();
}

// A jump holds the direction from its start, a swing from 0.4 of its animation; both until 0.8.
bool Berserker::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    const engine::Animation& animation = body->GetAnimation();
    const bool jump = jumpAttackAnimations.Holds(animation);
    if (!jump && !IsAttackAnimation(animation)) return false;
    const float t = body->AnimationTime();
    const float end = body->AnimationEnd();
    // For an animation of 1.5 seconds, a swing locks the direction between 0.6 and 1.2 seconds, a
    // jump from 0 to 1.2.
    return (jump || 0.4f * end < t) && t < 0.8f * end;
}
