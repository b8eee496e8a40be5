/*
 * Adds a configured stat block and an attack cool-down to the giant. ReadContent overwrites the
 * template's numbers, Init hooks the skeleton's events, and a hit event during one of two known
 * attacks spawns smoke and starts the timer. Update runs that timer down, and CanAttack refuses
 * until it reaches zero.
 */
#include "units/Jotun.h"

#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "platform/Time.h"
#include "platform/scene/SkeletonAnimation.h"

// ---- the skeleton reader ----

Jotun::JotunSkeleton::JotunSkeleton(engine::SkeletonAnimation& skeleton_)
    : skeleton(&skeleton_),
      rightLowerArm(skeleton_.skeleton().FindBone(RIGHT_LOWER_ARM)),
      leftLowerArm(skeleton_.skeleton().FindBone(LEFT_LOWER_ARM)) {}

engine::Vec2 Jotun::JotunSkeleton::GetBonePosition(engine::Bone* bone) const {
    // A skeleton lacking the bone yields the object's own position instead.
    if (!bone) return skeleton->transform().position2D();
    return skeleton->WorldFromSkeleton().Apply(bone->WorldPosition());
}

std::string Jotun::JotunSkeleton::GetAnimationName(int track) const {
    const engine::TrackEntry* entry = skeleton->state().GetCurrent(track);
    return entry ? entry->AnimationName() : "";
}

// ---- the giant ----

void Jotun::ReadContent(const engine::ContentReader& reader) {
    Giant::ReadContent(reader);
    // Comes after the base reader, so the configuration wins over what the file gave.
    ApplyConfig(Units::Config::GetJotunConfig());
}

void Jotun::ApplyConfig(const Units::Config::UnitAttributes& attributes) {
    cost = attributes.cost;
    health = attributes.health;
    // The config stands in for the file's numbers, so it sets the design Init starts from.
    unitDesign.maxHealth = attributes.maxHealth;
    unitDesign.attackDamage = attributes.attackDamage;
    maxHealth = attributes.maxHealth;
    attackDamage = attributes.attackDamage;
    attackRange = attributes.attackRange;
    attackPushPower = attributes.attackPushPower;
    attackRangeSecondLine = attributes.attackRangeSecondLine;
    attackCooldownInSeconds = attributes.attackCooldownInSeconds;
    attackStunInSeconds = attributes.attackStunInSeconds;
    runModifier = attributes.runModifier;
    runPower = attributes.runPower;
}

void Jotun::Init(Team* newTeam) {
    // Read before the base Init runs, because it decides whether the event hook below is
    // installed. Hooking again on a later Init would wrap the handler twice and double the smoke
    // for one blow.
    const bool first = !hasInited;
    if (skeletonAnimation) skeleton.reset(std::make_unique<JotunSkeleton>(*skeletonAnimation));
    StartFromDesign();
    // Calls Unit's Init directly, bypassing Giant's, which is where the health upgrade would be
    // applied.
    Unit::Init(newTeam);
    ResetBodySize();
    if (first && skeletonAnimation) {
        auto& onEvent = skeletonAnimation->state().listeners.onEvent;
        // The earlier handler is moved into the new one and runs first, so existing reactions to
        // skeleton events are kept.
        onEvent = [this, base = std::move(onEvent)](engine::TrackEntry& entry, const engine::Event& event) {
            if (base) base(entry, event);
            OnJotunEvent(event);
        };
    }
}

void Jotun::Update() {
    Unit::Update();
    if (timeTillNextAttack > 0) timeTillNextAttack -= engine::Time::deltaTime();
}

bool Jotun::CanAttack() const { return timeTillNextAttack <= 0 && Unit::CanAttack(); }

// Each blow sends a smoke wave from the near fist and starts the cool-down.
void Jotun::OnJotunEvent(const engine::Event& event) {
    if (event.Name() != "Hit" && event.Name() != "hit") return;
    SoundManager::PlayRandomSound("JotunAttack", transform().position(), 0.4f, false, 128, SoundManager::MIXER_GROUP::DEFAULT);
    const std::string attack = skeleton ? skeleton->GetAnimationName(0) : "";
    float offset;
    // The offset lowers the smoke below the forearm bone by an amount suited to the attack. Other
    // animations, or a missing skeleton reader, end here with the sound played but no smoke and no
    // cool-down.
    if (attack == "Jotun-Attack") offset = -1.2f;
    else if (attack == "Jotun-Attack2") offset = -0.7f;
    else return;
    if (engine::GameObject* smoke = AssetCache::GetEffect("SmokeWave")) {
        const engine::Vec2 fist = skeleton->GetRightLowerArmPosition();
        smoke->transform().SetPosition({fist.x, fist.y + offset, transform().position().z + 0.5f});
        smoke->transform().localScale = {SMOKE_WAVE_SCALE, SMOKE_WAVE_SCALE, SMOKE_WAVE_SCALE};
    }
    // Counted from the hit, not from the start of the swing.
    timeTillNextAttack = attackCooldownInSeconds;
}
