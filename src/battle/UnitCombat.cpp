// The fighting half of Unit: attacks landed through the "Hit" event, blocking, the damage
// formula and its numbers, healing and life steal, burning, slowing, freezing, poison, stuns
// and death.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "battle/BlockTick.h"
#include "battle/Game.h"
#include "battle/HealthBar.h"
#include "battle/HealthTick.h"
#include "battle/Level.h"
#include "battle/RuleHelpers.h"
#include "battle/StuckProjectile.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SkeletonAnimation.h"
#include "storage/Save.h"

namespace {

float Sign(float v) { return engine::mathf::Sign(v); }

// Kinds whose block attack gets its own sound: PlayDamageSounds asks this before it swaps the
// weapon's strike sound for the hit sound.
bool IsSpearKind(UnitType type) {
    return type == UnitType::VALKYRIE || type == UnitType::QUENRIK_GOLD || type == UnitType::QUENRIK_ELITE;
}

// Colours a number by the struck or healed unit's side, not the hitter's. A unit without a team
// counts as an enemy.
HealthTick::Side NumberSide(const Team* team) {
    return team && team->IsFriendly() ? HealthTick::Side::FRIENDLY : HealthTick::Side::ENEMY;
}

// Stone chips are looks only: they draw from a stream of their own, so a battle plays out the
// same with them as without. One or two chips a hit.
void EmitStoneChips(engine::ParticleEmitter& emitter) {
    static uint64_t stream = 0x5701eC41b5ULL;
    const engine::Random::SideStream own(stream);
    emitter.Emit(engine::Random::Range(1, 3));
}

}  // namespace

// ---- attacking ----

bool Unit::CanAttack() const {
    // A garrisoned team keeps its units from attacking, except giants, the unit the player steers
    // and a unit being reaped. The team is read without a check, so it must be set before anyone
    // asks.
    const bool garrisonHolds = team->stance == Team::Stance::GARRISON && formationGroup != Formation::Group::GIANTS;
    if (!IsSelectedByUser() && garrisonHolds && !isBeingReaped) return false;
    // The early limit (85% of the animation) lets the next attack be ordered while the last frames
    // of the current one still play.
    if (IsAttacking(true)) return false;
    return !IsStunned();
}

// Starts an attack animation only; the damage lands later, when the animation's "Hit" event leads
// to Hit. Clearing hasHit here arms that one blow.
void Unit::Attack() {
    if (!CanAttack()) return;
    hasHit = false;
    RemoveAllArrows();
    const bool selected = IsSelectedByUser();
    // The skin's faster stroke needs both the perk and direct control, and it is used only by the
    // plain attack below. Second-line and blocking attacks play at normal speed.
    const float speed = selected && GetCurrentSkin().hasUserControlledSpeedAndAttackSpeed ? USER_CONTROLLED_ATTACK_SPEED : 1;
    // Units behind the front use their second-line animations if they have them. A unit steered by
    // the player skips this branch wherever it stands.
    if (ai && !ai->isAtFrontOfFormation && !attackAnimationsSecondLine.empty() && !selected) {
        PlayAnimation(RandomEntry(attackAnimationsSecondLine), false, 1, 0);
    } else if (!attackWhileBlockingAnimations.empty() && IsBlocking()) {
        // The block overlay on track 1 would cover the arms, so it is cleared before the blocking
        // attack plays on the body track.
        if (skeletonAnimation) skeletonAnimation->state().ClearTrack(1);
        PlayAnimation(RandomEntry(attackWhileBlockingAnimations), false, 1, 0);
    } else if (!attackAnimations.empty()) {
        const std::string& attack = RandomEntry(attackAnimations);
        PlayAnimation(attack, false, speed, 0);
        // True only if, after the call above, the body track is still between 85% and 95% of an
        // attack. The stroke is then asked for again with playAfter set.
        if (IsAttacking(false) && !IsAttacking(true)) PlayAnimation(attack, false, speed, 0, true);
    }
    // FindTargetHit accepts only enemies on the facing side, so the unit turns to its target now.
    // A steered unit keeps the direction the player gave it.
    if (ai && ai->target && !selected) directionFacing = Sign(ai->target->X() - X());
}

// Lands one blow per Attack. An animation may raise more than one event, but hasHit swallows the
// rest, and a blow that finds nobody uses up the attack too.
void Unit::Hit() {
    if (hasHit) return;
    HitWithDamage(attackDamage);
    hasHit = true;
}

// Finds the target, hurts it, pushes it away and then splashes around it. Returns the unit struck,
// or null on a miss, so overriding kinds can add effects to it.
Unit* Unit::HitWithDamage(float damage) {
    Unit* target = FindTargetHit();
    if (!target) return nullptr;
    target->TakeDamage(damage, directionFacing, this, false, true, DAMAGE_TYPE::NORMAL);
    // The target may have died in TakeDamage. Its object is still there to push, because Kill
    // leaves it active until DelayedDeath ends.
    if (target->rigidbody2d && CanBePushed())
        target->rigidbody2d->AddForce({attackPushPower * 10 * Sign(target->X() - X()), 0});
    // The splash is a fifth of the blow before the target's own modifiers: a 50 damage hit
    // splashes 10. The target is passed along so it isn't hit twice.
    if (GetCurrentSkin().hasUserControlledSplash && IsSelectedByUser())
        SplashDamage(target->Position2D(), damage * USER_CONTROLLED_SPLASH_MODIFIER, target);
    return target;
}

// Picks whom a melee blow reaches: the behaviour's own target if it qualifies, even when others
// are closer, otherwise the nearest enemy by horizontal distance. Null if none qualifies.
Unit* Unit::FindTargetHit() const {
    const bool secondLine = ai && ai->colInFormation == 1;
    // Reach is half as long again as the designer's range: 1.5 with a multiplier of 1 gives 2.25.
    const float reach = (secondLine ? attackRangeSecondLine : attackRange) * attackRangeMultiplier * 1.5f;
    const Unit* wanted = ai ? ai->target : nullptr;
    Unit* nearest = nullptr;
    float nearestGap = 0;
    for (Unit* enemy : team->enemyTeam->units) {
        const float dx = enemy->X() - X();
        // An enemy must be within reach, on the side the unit faces and less than 3 away
        // vertically.
        if (std::fabs(dx) >= reach || Sign(dx) != directionFacing || std::fabs(enemy->Y() - Y()) >= 3) continue;
        if (enemy == wanted) return enemy;
        if (!nearest || std::fabs(dx) < nearestGap) {
            nearest = enemy;
            nearestGap = std::fabs(dx);
        }
    }
    return nearest;
}

// Victims are gathered first and hurt afterwards, because a death in TakeDamage takes the unit out
// of the very list being walked here.
void Unit::SplashDamage(engine::Vec2 position, float amount, const Unit* targetHit) {
    for (Unit* enemy : team->enemyTeam->units) {
        if (enemy == targetHit) continue;
        if (engine::Vec2::Distance(enemy->Position2D(), position) < USER_CONTROLLED_SPLASH_RANGE)
            targetsToHitWithSplash.push_back(enemy);
    }
    // At most four are hurt, the first ones in the enemy team's list order rather than the
    // nearest.
    const size_t hits = std::min<size_t>(targetsToHitWithSplash.size(), USER_CONTROLLED_SPLASH_HIT_LIMIT);
    for (size_t i = 0; i < hits; ++i)
        targetsToHitWithSplash[i]->TakeDamage(amount, static_cast<float>(team->direction), this, false, true,
                                              DAMAGE_TYPE::NORMAL);
    // The list is a member reused by each splash, so it must be left empty or the next splash
    // would hit these units again.
    targetsToHitWithSplash.clear();
}

// ---- attack animation queries ----

bool Unit::AskIsAttackAnimation(const engine::Animation& animation) const {
    // Remembers one question and its answer. Callers ask about the body track's animation again
    // and again, so the three lists are searched only when that animation changes. Code that
    // changes the lists must reset the key.
    attackAskedKey = animation.NameKey();
    attackAskedAnswer = attackAnimations.Holds(animation) || attackAnimationsSecondLine.Holds(animation) ||
                        attackWhileBlockingAnimations.Holds(animation);
    return attackAskedAnswer != 0;
}

// Whether the body track plays an attack that isn't nearly over. For a one second attack at 0.9 s,
// the check for closeness to finishing (limit 0.85) says no and the plain one (limit 0.95) still
// says yes.
bool Unit::IsAttacking(bool checkIfCloseToFinishing) const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    const bool attack = IsAttackAnimation(body->GetAnimation());
    const float f = checkIfCloseToFinishing ? 0.85f : 0.95f;
    return attack && body->AnimationTime() < f * body->AnimationEnd();
}

// Unlike IsAttacking, this counts the blocking attack right up to its last moment.
bool Unit::IsAttackingWhileBlocking() const {
    const engine::TrackEntry* body = Current(0);
    return body && attackWhileBlockingAnimations.Holds(body->GetAnimation()) &&
           body->AnimationTime() < body->AnimationEnd();
}

bool Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    const bool attack = IsAttackAnimation(body->GetAnimation());
    const float t = body->AnimationTime();
    const float end = body->AnimationEnd();
    // The window is the middle of the stroke, from 40% to 80%: between 0.4 s and 0.8 s of a one
    // second attack. Block won't turn the unit during it.
    return attack && 0.4f * end < t && t < 0.8f * end;
}

// ---- blocking ----

bool Unit::CanBlockAttack() const {
    // Tells whether the shield is up now, judged by the overlay track alone. TakeDamage uses it to
    // reduce a blow, and Block to avoid raising the shield twice.
    const engine::TrackEntry* overlay = Current(1);
    return overlay && blockAnimations.Holds(overlay->GetAnimation());
}

// Has to be called repeatedly to hold a block: each call renews blockTime, and IsBlocking lapses
// BLOCK_COOLDOWN (half a second) after the last one.
void Unit::Block() {
    if (IsStunned() || isBeingReaped || blockAnimations.empty()) return;
    // Raising the shield happens once, and not during an attack. Later calls fall through to the
    // renewal and the turn below.
    if (!CanBlockAttack() && !IsAttacking(false) && skeletonAnimation) {
        RemoveAllArrows();
        engine::AnimationState& state = skeletonAnimation->state();
        const engine::TrackEntry* body = Current(0);
        if (body && !Current(1)) {
            if (body->AnimationName().find("Stand") != std::string::npos)
                SoundManager::PlayRandomSound(blockSound, transform().position(), 0.3f, true, 255,
                                              SoundManager::MIXER_GROUP::DUCK3);
            // The shield arm continues the current pose while the block rises.
            const engine::Animation& pose =
                IsRunning() && basicRunWithOnlyArms ? *basicRunWithOnlyArms : body->GetAnimation();
            // The overlay starts at the body's own track time, so the arms don't jump to another
            // point of the pose.
            if (engine::TrackEntry* overlay = state.SetAnimation(1, pose, false))
                overlay->SetTrackTime(body->AnimationTime());
            state.Apply(skeletonAnimation->skeleton());
        }
        // Swaps the body to its run or stand with the shield up. A running unit without such run
        // animations falls back to the blocking stand.
        if (IsRunning() && !runWhileBlockingAnimations.empty())
            PlayAnimation(RandomEntry(runWhileBlockingAnimations), true, GetRunModifier(), 0);
        else if (!standWhileBlockingAnimations.empty())
            PlayAnimation(RandomEntry(standWhileBlockingAnimations), false, 1, 0);
    }
    blockTime = Now();
    // Only a unit that is nearly still, not steered by the player and not in mid-stroke turns,
    // towards its target or, without one, the way its team advances.
    if (Velocity().Length() < 0.5f && !IsSelectedByUser() && !IsAtEndOfAttackAnimationAndSoCanNotChangeDirections()) {
        const Unit* target = ai ? ai->target : nullptr;
        FaceDirection(target ? Sign(target->X() - X()) : static_cast<float>(team->direction));
    }
}

// The cool-down first: other units ask many times a frame, it is mostly over, and asking
// whether the unit attacks (a search of its animation names) changes nothing.
bool Unit::IsBlocking() const { return InBlockCooldown() && !IsAttacking(false); }

bool Unit::InBlockCooldown() const { return Now() - blockTime < BLOCK_COOLDOWN; }

// ---- damage ----

void Unit::TakeDamage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool /*isBlockable*/,
                      DAMAGE_TYPE damageType) {
    // The dead take no more damage, which also keeps Kill from running twice for one unit.
    if (health <= 0) return;
    PlayDamageSounds(inflictor, damageType);
    const Game& game = *Game::instance;
    const bool friendly = team->IsFriendly();
    // The steps below multiply in turn. A 50 damage blow on a blocking unit drops to 15, doubles
    // to 30 from behind, and doubles again to 60 if the hitter is directly controlled with the
    // default multiplier.
    if (friendly) amount *= game.difficultyModifers.damage;
    if (inflictor) amount *= inflictor->damageMultiplier;
    if (CanBlockAttack()) {
        lastBlockTime = Now();
        amount *= 0.3f;
    }
    // A blow travelling the way the unit faces comes from behind and counts double. Statues are
    // exempt, as is damage without an inflictor, such as burning.
    if (inflictor && direction == directionFacing && type != Type::STATUE) amount *= 2;
    if (inflictor && inflictor->IsTeamSelected()) amount *= inflictor->userControlledDamageMultiplier;
    team->lastTeamDamagedTime = Now();
    lastDamagedTime = Now();
    // The change to CRIT affects only the number's look, since the sounds have already been chosen
    // from the original type.
    if (damageType == DAMAGE_TYPE::NORMAL && inflictor && inflictor->GetCurrentSkin().hasBonusToZombie && isZombie) {
        amount *= BONUS_TO_ZOMBIE_RATIO;
        damageType = DAMAGE_TYPE::CRIT;
    }
    // The number shows the blow before health scaling: with healthMutliplier at 2 and neutral
    // difficulty, a shown 60 takes 30 health.
    ShowDamageNumber(amount, direction, inflictor, damageType);
    ShowHitEffect(inflictor);

    amount *= 1 / healthMutliplier;
    if (!friendly) amount *= 1 / game.difficultyModifers.health;
    // Reflected damage is sent without an inflictor, so it can't be reflected back and the two
    // units can't call each other without end. A loss of 40 sends back 8.
    if (currentSkin && currentSkin->hasDamageReflect && inflictor && inflictor->CanReceiveReflectDamage())
        inflictor->TakeDamage(amount * SKIN_DAMAGE_REFLECT, direction, nullptr, false, false, DAMAGE_TYPE::FIRE);
    if (inflictor && inflictor->currentSkin) {
        const Kelvora::Skin& perks = *inflictor->currentSkin;
        // Burning works for whichever unit a team directly controls, freezing only for the one the
        // player steers, and slowing for any wearer of the skin.
        if (perks.hasUserControlledBurn && inflictor->IsTeamSelected()) Burn();
        if (perks.hasSlowWhenDamageEnemy) Slow();
        if (perks.hasUserControlledFreeze && inflictor->IsSelectedByUser()) Freeze();
    }
    health -= amount;
    // Stolen life is only tallied here, in whole points rounded down, and given back by
    // ApplyLifeSteal: a loss of 25 yields 2, a loss of 9 yields none.
    if (inflictor && inflictor->GetCurrentSkin().hasLifeSteal && inflictor->health < inflictor->maxHealth)
        inflictor->lifeStealed += engine::mathf::TruncateToInt(amount * LIFESTEAL_RATIO);
    lastHealthChange = Now();
    // A headshot by a VALKYRIE selects the spear version of the death.
    if (health <= 0)
        Kill(isHeadShot, static_cast<int>(direction), isHeadShot && inflictor && inflictor->type == Type::VALKYRIE);
}

void Unit::PlayDamageSounds(const Unit* inflictor, DAMAGE_TYPE damageType) {
    // Burn ticks and reflected damage make no sound.
    if (damageType == DAMAGE_TYPE::FIRE) return;
    using Group = SoundManager::MIXER_GROUP;
    const engine::Vec3 at = transform().position();
    SoundManager::PlayRandomSound(painSound, at, 0.4f, false, 200, Group::DUCK2);
    // For a statue the hit sound replaces its impact sound, so the last call below plays it and it
    // isn't heard twice.
    if (type == Type::STATUE) impactSound = "vorlash_attack_hit";
    else SoundManager::PlayRandomSound("vorlash_attack_hit", at, 0.3f, false, 255, Group::DUCK2);
    if (inflictor) {
        const engine::TrackEntry* stroke = inflictor->Current(0);
        const bool shieldBash = IsSpearKind(inflictor->type) && stroke && stroke->AnimationName() == "Quenrik-Block-Attack2";
        SoundManager::PlayRandomSound(shieldBash ? "vorlash_attack_hit" : inflictor->strikeSound, at, 0.3f, false, 254,
                                      Group::DUCK2);
    }
    SoundManager::PlayRandomSound(impactSound, at, 0.4f, false, 253, Group::DUCK2);
}

// The centre of the body raised by half its height / 1.8: where numbers pop out.
engine::Vec3 Unit::RendererTop() const {
    // Without a box collider, the unit's own position serves.
    if (!boxCollider2d) return transform().position();
    const engine::Bounds box = boxCollider2d->bounds();
    return {box.center.x, box.center.y + box.extents().y / 1.8f, Y()};
}

void Unit::ShowDamageNumber(float amount, float direction, const Unit* inflictor, DAMAGE_TYPE damageType) {
    engine::GameObject* effect = AssetCache::GetEffect("HealthTick");
    HealthTick* tick = effect ? effect->GetComponent<HealthTick>() : nullptr;
    if (!tick) return;
    engine::Vec3 at = RendererTop();
    // Out of the hitter's row; a statue's own body stands well above the row its hitters stand in.
    if (inflictor && type != Type::STATUE) {
        const engine::Vec3 source = inflictor->transform().position();
        // Row and depth come from the hitter, while the horizontal place stays with the struck
        // unit.
        at = {at.x, source.y, source.z};
    }
    tick->init(static_cast<int>(direction), at, std::to_string(engine::mathf::TruncateToInt(amount)),
               DisplayTypeFromDamageType(damageType), false, amount / maxHealth, NumberSide(team));
}

void Unit::ShowHitEffect(const Unit* inflictor) {
    // Damage without an inflictor, such as burning, draws no blood and throws no chips.
    if (!inflictor) return;
    if (type == Type::STATUE) ThrowStoneChips();
    else if (engine::GameObject* blood = AssetCache::GetEffect("Blood")) blood->transform().SetPosition(transform().position());
}

void Unit::ThrowStoneChips() {
    engine::GameObject* chips = AssetCache::GetEffect("StoneChips");
    auto* emitter = chips ? chips->GetComponentInChildren<engine::ParticleEmitter>() : nullptr;
    if (!emitter) return;
    // The chips take the skeleton's depth, where the statue is drawn, rather than that of the
    // unit's root object.
    const float depth = skeletonAnimation ? skeletonAnimation->transform().position().z : transform().position().z;
    chips->transform().SetPosition({X(), Y(), depth});
    EmitStoneChips(*emitter);
}

HealthTick::DisplayType Unit::DisplayTypeFromDamageType(DAMAGE_TYPE damageType) {
    switch (damageType) {
        case DAMAGE_TYPE::FIRE: return HealthTick::DisplayType::FIRE;
        case DAMAGE_TYPE::CRIT: return HealthTick::DisplayType::CRIT;
        case DAMAGE_TYPE::POISON: return HealthTick::DisplayType::POISON;
        default: return HealthTick::DisplayType::NORMAL;
    }
}

bool Unit::IsBeingDamaged() const { return Now() - lastDamagedTime < 2; }

// ---- healing ----

void Unit::TakeHeal(float amount, bool canCure, bool /*isLifeSteal*/) {
    // A zero amount returns before the cure, so curing poison needs some healing with it.
    if (amount == 0) return;
    // Health is capped but the number isn't: healing 20 at 90 of 100 health gives 100 and still
    // shows 20.
    health = std::min(health + amount, maxHealth);
    if (engine::GameObject* effect = AssetCache::GetEffect("HealthTick")) {
        if (HealthTick* tick = effect->GetComponent<HealthTick>()) {
            engine::Vec3 at = transform().position();
            if (boxCollider2d) {
                const engine::Bounds box = boxCollider2d->bounds();
                at = {box.center.x, box.center.y + box.extents().y, Y()};
            }
            const Game& game = *Game::instance;
            // Keeps the number inside the field for units standing at or beyond its edges.
            at.x = engine::mathf::Clamp(at.x, game.LeftFieldEdge() + 0.4f, game.RightFieldEdge());
            tick->init(-static_cast<int>(directionFacing), at, std::to_string(engine::mathf::TruncateToInt(amount)),
                       HealthTick::DisplayType::HEALING, false, amount / maxHealth, NumberSide(team));
        }
    }
    lastHealthChange = Now();
    if (canCure) poisonPerPeriod = 0;
}

void Unit::ApplyLifeSteal() {
    // The tally is paid out as one heal and then cleared, so many small hits show a single number.
    if (lifeStealed <= 0) return;
    TakeHeal(static_cast<float>(lifeStealed), false, true);
    lifeStealed = 0;
}

// ---- status effects ----

bool Unit::IsStunned() const { return Now() < timeStunnedTill; }

void Unit::Stun(float t, bool shouldFall) {
    // A stun during a stun is ignored; it neither extends nor replaces the first.
    if (IsStunned()) return;
    // SKIN_STUN_REDUCTION is the share that remains: a 2 second stun lasts 0.4 seconds with the
    // perk.
    timeStunnedTill = Now() + (GetCurrentSkin().hasStunReduction ? SKIN_STUN_REDUCTION * t : t);
    SetBodyDrag(runningDrag);
    if (shouldFall && !IsDead() && !fallAnimations.empty()) PlayAnimation(RandomEntry(fallAnimations), false, 1, 0);
}

// Burning again restarts the ten seconds but leaves burnLastBurn alone, so repeated hits don't
// bring the next tick forward.
void Unit::Burn() { burnStartTime = Now(); }

bool Unit::IsBurnt() const { return Now() - burnStartTime < BURN_PERIOD; }

void Unit::UpdateBurn() {
    // Ticks are 4 seconds apart (1 / 0.25) and deal 32 each (8 / 0.25) before modifiers. On a unit
    // not burnt before, the first comes at once, since burnLastBurn starts at minus infinity, so
    // one burn gives about three ticks.
    if (!IsBurnt() || Now() - burnLastBurn <= 1 / BURN_TIMES_PER_SECOND) return;
    TakeDamage(BURN_AMOUNT_PER_SECOND / BURN_TIMES_PER_SECOND, -static_cast<float>(team->direction), nullptr, false, false,
               DAMAGE_TYPE::FIRE);
    burnLastBurn = Now();
}

// Another slow restarts the one second period and doesn't deepen the effect.
void Unit::Slow() {
    slowStartTime = Now();
    hasBeenSlowed = true;
    if (engine::GameObject* flake = AssetCache::GetEffect("SnowFlake"))
        flake->transform().SetPosition(transform().position() + engine::Vec3(0, 1, 0));
}

bool Unit::IsSlowed() const { return hasBeenSlowed; }

void Unit::UpdateSlow() {
    if (!hasBeenSlowed) return;
    if (Now() - slowStartTime > SLOW_TIME_PERIOD) {
        SetSkeletonTimeScale(1);
        hasBeenSlowed = false;
    } else if (!IsFalling()) {
        SetSkeletonTimeScale(GetSlowTimeScale());
    }
}

void Unit::Freeze() {
    freezeStartTime = Now();
    hasBeenFrozen = true;
    // The freeze eases in from full speed through UpdateFreeze. On a unit already stopped, a new
    // freeze only prolongs it, because UpdateFreeze looks at the skeleton's actual speed.
    freezeTimeScale = 1;
}

bool Unit::IsFrozen() const { return hasBeenFrozen; }

void Unit::UpdateFreeze() {
    if (!hasBeenFrozen) return;
    if (Now() - freezeStartTime > FREEZE_TIME_PERIOD) {
        SetSkeletonTimeScale(1);
        hasBeenFrozen = false;
        return;
    }
    if (IsFalling()) return;
    // Once nearly stopped, the unit is pinned: velocity is zeroed on each call, so pushes can't
    // slide it along while frozen.
    if (SkeletonTimeScale() < 0.1f) {
        if (rigidbody2d) rigidbody2d->SetVelocity({0, 0});
        SetSkeletonTimeScale(FREEZE_TIMESCALE);
        return;
    }
    // Each call covers 4 times the fixed step of the remaining way to zero. With a 0.02 s step
    // that is 8%: 1, 0.92, 0.846, and below 0.1 after 28 calls.
    freezeTimeScale += (FREEZE_TIMESCALE - freezeTimeScale) * std::min(1.0f, 4 * engine::Time::fixedDeltaTime());
    SetSkeletonTimeScale(freezeTimeScale);
}

void Unit::Poison(int amount) {
    if (GetCurrentSkin().isResistantToPoison) {
        BlockTick::Show("Resist", RendererTop());
        return;
    }
    ShowPoisonTipOnce();
    // A new dose replaces the old one and doesn't add to it. It lasts until a curing heal sets it
    // to zero.
    poisonPerPeriod = amount;
}

// The first poisoning in the player's life explains itself.
void Unit::ShowPoisonTipOnce() {
    SaveProvider& store = Save::provider();
    if (store.GetInt(SEEN_POISON_KEY) != 0) return;
    // Saved at once, so the tip stays a single showing even if the game closes soon after.
    store.SetInt(SEEN_POISON_KEY, 1);
    store.Save();
    if (!Level::instance) return;
    Level::instance->ShowTutorialMessage("tip_poison");
    Level::instance->DelayedHideTutorialMessage();
}

// ---- death ----

void Unit::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    hasBeenSlowed = false;
    slowStartTime = -std::numeric_limits<float>::infinity();
    // The unit leaves its team and is disabled first, so it is no longer among the units that
    // enemies search for targets.
    team->RemoveUnit(this);
    SetStar(false);
    SetEnabled(false);
    health = 0;
    if (healthBar) healthBar->gameObject().SetActive(false);
    if (collider2d) collider2d->SetEnabled(false);
    if (skeletonAnimation) skeletonAnimation->state().ClearTrack(1);
    // A slowed or frozen unit would play its death slowly or not at all, so normal speed is
    // restored before the animation is chosen.
    SetSkeletonTimeScale(1);
    hasBeenFrozen = false;
    SetBodyDrag(staticDrag);
    const bool headShotSound = isHeadShot && !headShotDeathSound.empty();
    SoundManager::PlayRandomSound(headShotSound ? headShotDeathSound : deathSound, transform().position(),
                                  headShotSound ? 1.5f : 0.6f, false, 100, SoundManager::MIXER_GROUP::DUCK1);
    PlayDeathAnimation(isHeadShot, dir, isSpearHeadShot);
    StartRoutine(DelayedDeath());
    // Listeners are told last, when the unit is already out of its team, at zero health and
    // playing its death.
    OnKilled.Invoke(*this);
}

void Unit::PlayDeathAnimation(bool isHeadShot, int dir, bool isSpearHeadShot) {
    if (!skeletonAnimation) return;
    // True when the blow travels the way the figure faces: dir 1 on an unmirrored figure, or -1 on
    // a mirrored one. Such headshots use the forward-falling version.
    const bool fromBehind = (dir == 1) != IsMirrored();
    if (isHeadShot && isSpearHeadShot && !headShotSpearDeathAnimations.empty()) {
        PlayAnimation(fromBehind ? headShotSpearFrontDeathAnimation : RandomEntry(headShotSpearDeathAnimations), false, 1, 0);
    } else if (!isHeadShot || headShotDeathAnimations.empty()) {
        if (!deathAnimations.empty()) PlayAnimation(RandomEntry(deathAnimations), false, 1, 0);
    } else {
        PlayAnimation(fromBehind ? headShotFrontDeathAnimation : RandomEntry(headShotDeathAnimations), false, 1, 0);
    }
}

engine::Routine Unit::DelayedDeath() {
    co_await engine::WaitForSeconds(SWOOSH_REMOVAL_DELAY);
    RemoveTheSwoosh();
    // The second wait is 24.5 seconds, so the body disappears 25 seconds after death in all.
    co_await engine::WaitForSeconds(DEATH_DEACTIVATION_DELAY - SWOOSH_REMOVAL_DELAY);
    Remove();
}

void Unit::Remove() { gameObject().SetActive(false); }

void Unit::RemoveAllArrows() {
    for (StuckProjectile* shot : gameObject().GetComponentsInChildren<StuckProjectile>()) shot->SetInActive();
}

void Unit::RemoveTheSwoosh() {
    // Skeletons without a Swoosh slot are left alone.
    if (skeletonAnimation && skeletonAnimation->skeleton().FindSlot("Swoosh"))
        skeletonAnimation->skeleton().SetAttachment("Swoosh", "");
}

// Takes a living unit off the field at once: no death sound, animation or delay, and OnKilled
// isn't raised, so its listeners don't count it as a kill.
void Unit::RemoveWithoutKilling() {
    team->RemoveUnit(this);
    SetStar(false);
    SetEnabled(false);
    health = 0;
    if (healthBar) healthBar->gameObject().SetActive(false);
    if (collider2d) collider2d->SetEnabled(false);
    gameObject().SetActive(false);
}
