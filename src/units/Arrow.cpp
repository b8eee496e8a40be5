/*
 * Flies a pooled projectile from launch to rest. The shooter's side fills in launchY, damage and
 * team and then calls Init, which sets the arrow moving; Update turns it along its velocity until
 * it drops below launchY, its ground line. A trigger contact or that drop ends in StopProjectile,
 * which runs once per shot, guarded by hasStopped, and either hides the arrow at once or leaves it
 * stuck until a routine calls SetInActive.
 */
#include "units/Arrow.h"

#include <cmath>

#include "app/core/SoundManager.h"
#include "battle/Ai.h"
#include "battle/AssetCache.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/BattleEffect.h"

namespace {

constexpr float RADIANS_TO_DEGREES = 57.29578f;

float Sign(float v) { return engine::mathf::Sign(v); }

}  // namespace

// Falls back to the shooter's own position when it has no skeleton or lacks the bone. The bone
// gives only x and y, so z stays the shooter's.
engine::Vec3 Arrow::LaunchPoint(const Unit& shooter) {
    const engine::Vec3 at = shooter.transform().position();
    engine::SkeletonAnimation* look = shooter.skeletonAnimation;
    const engine::Bone* bone = look ? look->skeleton().FindBone(LAUNCH_BONE) : nullptr;
    if (!bone) return at;
    const engine::Vec2 hand = look->WorldFromSkeleton().Apply(bone->WorldPosition());
    return {hand.x, hand.y, at.z};
}

void Arrow::Describe(engine::Fields& f) {
    f.number("projectileSpeed", projectileSpeed, {0.1f, 200});
    f.flag("doesStickIn", doesStickIn);
    f.flag("causesHeadShotAnimation", causesHeadShotAnimation);
    f.number("poisonAmount", poisonAmount, {0, 100000});
    f.flag("hasReducedDamageToStatue", hasReducedDamageToStatue);
    f.reference("team", team);
    f.reference("inflictor", inflictor);
    f.reference("ArrowEffect", ArrowEffect);
    f.reference("body", body);
    f.reference("collider", collider);
}

void Arrow::Awake() {
    // Taken once, because Init overwrites localScale on every shot; scaling the current value
    // instead would compound the depth factor over pooled lives.
    templateScale = transform().localScale;
    body = GetComponent<engine::Rigidbody2D>();
    collider = gameObject().GetComponentInChildren<engine::Collider2D>(true);
}

// Undoes what StopProjectile did: the arrow leaves the object it stuck in, and its body, collider
// and updates come back on. launchY must be set beforehand, since the scale is worked out from it.
void Arrow::Init(engine::Vec2 arrowVector, float drawPower, Unit* shooter) {
    hasStopped = false;
    gameObject().SetParent(nullptr, true);
    if (body) {
        body->SetBodyType(engine::RigidbodyType2D::DYNAMIC);
        body->SetFreezeRotation(false);
    }
    if (collider) collider->SetEnabled(true);
    const float length = arrowVector.Length();
    // Only the direction of the vector counts. With {1, 1}, drawPower 1 and projectileSpeed 15,
    // each axis gets about 10.6; a near-zero vector gives no launch speed instead of a division by
    // zero.
    const engine::Vec2 direction = length <= 1e-5f ? engine::Vec2() : arrowVector * (1 / length);
    if (body) body->SetVelocity(direction * drawPower * projectileSpeed);
    inflictor = shooter;
    SetEnabled(true);
    transform().localScale = templateScale * Game::BattlefieldScale(launchY);
    Game::SetRenderLayer(gameObject(), inflictor ? inflictor->Y() : launchY);
    // Needs the velocity set above, so that the arrow points along its path from the first frame.
    UpdateRotation();
}

void Arrow::Ignite() {
    engine::GameObject* fire = AssetCache::GetEffect("ArrowFlame");
    if (!fire) return;
    hasEffect = true;
    if (auto* effect = fire->GetComponent<BattleEffect>()) effect->SetEmission(true);
    fire->SetParent(&gameObject(), false);
    // The flame's own placement is reset so that it sits exactly on the arrow, whatever its
    // transform held before.
    fire->transform().localPosition = {};
    fire->transform().localScale = {1, 1, 1};
    fire->transform().localRotation = 0;
    ArrowEffect = fire;
}

void Arrow::Update() {
    if (hasStopped) return;
    if (transform().position2D().y < launchY) StopProjectile(nullptr, nullptr, true);
    else UpdateRotation();
}

void Arrow::UpdateRotation() {
    if (!body) return;
    const engine::Vec2 v = body->velocity();
    // A motionless body has no heading, so the last angle is kept.
    if (v.x == 0 && v.y == 0) return;
    body->SetRotation(std::atan2(v.y, v.x) * RADIANS_TO_DEGREES);
}

void Arrow::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasStopped) return;
    Unit* unit = other.gameObject().GetComponentInParent<Unit>();
    if (!unit) return;
    // The unit the shooter's AI aims at may stand up to 1 away in depth, others only 0.4. With
    // launchY 2, a bystander at Y 2.5 is passed by, but the target there is hit.
    const float depthBand = inflictor && inflictor->ai && inflictor->ai->target == unit ? 1.0f : 0.4f;
    if (unit->IsDead() || !unit->team || unit->team == team) return;
    if (std::fabs(unit->Y() - launchY) >= depthBand) return;
    // Units inside their own castle are safe.
    const float d = static_cast<float>(unit->team->direction);
    // Multiplying by the direction lets one test serve both sides. For direction -1 and a wall at
    // 50, a unit at 52 compares -52 <= -50 and is spared, while one at 48 can be hit.
    if (unit->X() * d <= unit->team->wall->transform().position2D().x * d) return;

    const engine::Bounds box = other.bounds();
    const float y = transform().position2D().y;
    // Measured down from the top of the box: for a box from 0 to 2, a hit at 1.2 gives 0.4 and is
    // a head hit, one at 1.0 gives 0.5 and is not.
    const bool headHit = unit->type != UnitType::STATUE && (box.max().y - y) / box.size.y < HEAD_FRACTION;
    float amount = damage;
    if (hasReducedDamageToStatue) amount *= DAMAGE_REDUCTION_TO_STATUE;
    if (headHit && inflictor) amount += inflictor->headShotBonusDamage;
    const float direction = Sign(body ? body->velocity().x : 0);
    unit->TakeDamage(amount, direction, inflictor, headHit && causesHeadShotAnimation, true, Unit::DAMAGE_TYPE::NORMAL);
    if (poisonAmount > 0) unit->Poison(poisonAmount);
    // Asked after the damage is dealt: a head hit that leaves the unit dead makes the arrow vanish
    // instead of sticking.
    StopProjectile(&unit->transform(), unit, !(headHit && unit->IsDead()));
}

void Arrow::StopProjectile(engine::Transform* stuckInto, Unit* unit, bool shouldStick) {
    if (hasStopped) return;
    hasStopped = true;
    if (body) {
        body->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
        body->SetVelocity({0, 0});
        body->SetFreezeRotation(true);
    }
    if (collider) collider->SetEnabled(false);
    if (stuckInto) {
        gameObject().SetParent(&stuckInto->gameObject(), true);
        if (unit && unit->skeletonAnimation) {
            const engine::Vec3 at = transform().position();
            transform().SetPosition({at.x, at.y, unit->skeletonAnimation->transform().position().z + 0.1f});
        }
    } else {
        SoundManager::PlayRandomSound("ArrowImpact", transform().position(), 1, true, 200, SoundManager::MIXER_GROUP::DUCK2);
    }
    // Must come before the arrow can be switched off, as the flame is still its child and would
    // disappear with it.
    PutOutFire();
    if (shouldStick && doesStickIn) {
        // The ground and statues hold an arrow for 6 seconds, other units for 0.3.
        const bool longStay = !stuckInto || (unit && unit->type == UnitType::STATUE);
        pendingSwitchOff = StartRoutine(SwitchOffAfter(longStay ? GROUND_STICK_SECONDS : UNIT_STICK_SECONDS));
    } else {
        SetInActive();
    }
    SetEnabled(false);
}

// The fire trail leaves a burst where the arrow stopped and fades on its own.
void Arrow::PutOutFire() {
    if (!hasEffect || !ArrowEffect || !ArrowEffect->activeSelf()) return;
    // The rotation is in degrees, while cos and sin take radians. The burst is set 0.3 ahead of
    // the arrow, along its heading.
    const float angle = transform().rotation() / RADIANS_TO_DEGREES;
    const engine::Vec3 pointing{std::cos(angle), std::sin(angle), 0};
    if (engine::GameObject* impact = AssetCache::GetEffect("ArrowImpact"))
        impact->transform().SetPosition(transform().position() + pointing * 0.3f);
    ArrowEffect->SetParent(nullptr, true);
    if (auto* fire = ArrowEffect->GetComponent<BattleEffect>()) {
        fire->SetEmission(false);
        fire->SwitchOffLater();
    } else {
        ArrowEffect->SetActive(false);
    }
    ArrowEffect = nullptr;
    hasEffect = false;
}

void Arrow::SetInActive() {
    gameObject().SetActive(false);
    gameObject().SetParent(nullptr, true);
    // Ends a wait still running, so that it cannot switch off the arrow during a later flight.
    StopRoutine(pendingSwitchOff);
}

engine::Routine Arrow::SwitchOffAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetInActive();
}
