/*
 * Runs the spear infantry's fight: blocking, melee, the single spear throw and the sword that
 * follows it. Init sets the numbers from the design and the player's upgrades and installs the
 * controller, which later calls ThrowSpear. The throw is an animation whose Hit releases the
 * projectile, empties the hand and starts a delayed sword draw. FixedUpdate then waits for the
 * unit to be back behind its wall to return the spear. The running madness power is looked up anew
 * wherever its numbers or its glow are needed.
 */
#include "units/Valkyrie.h"

#include <algorithm>
#include <cmath>

#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "battle/BlockTick.h"
#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "campaign/core/CampaignData.h"
#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/Arrow.h"
#include "units/QuenrikMadness.h"
#include "units/SpearUpgradePicker.h"
#include "units/ValkyrieAi.h"

void Valkyrie::Describe(engine::Fields& f) {
    Unit::Describe(f);
    f.number("helmetUpgradePercentagePerLevel", helmetUpgradePercentagePerLevel, {0, 10});
    f.number("spearDamageUpgradePercentagePerLevel", spearDamageUpgradePercentagePerLevel, {0, 10});
    f.number("blockChanceUpgradePercentargePerLevel", blockChanceUpgradePercentargePerLevel, {0, 1});
    f.text("sword", sword);
    f.text("spearThrowAnimation", spearThrowAnimation);
    f.number("quenrikBlockChance", valkyrieDesign.quenrikBlockChance, {0, 1});
    f.number("spearDamage", spearDamage, {0, 10000});
    f.child("madnessEffect", madnessEffect);
}

void Valkyrie::ReadContent(const engine::ContentReader& reader) {
    Unit::ReadContent(reader);
    // The design value stays untouched as the base for upgrades; the unit blocks by this copy.
    quenrikBlockChance = valkyrieDesign.quenrikBlockChance;
    if (madnessEffect) madnessEffect->SetActive(false);
}

void Valkyrie::Init(Team* newTeam) {
    StartFromDesign();
    quenrikBlockChance = valkyrieDesign.quenrikBlockChance;
    Unit::Init(newTeam);
    // Needs the team that the base Init has just been given; other teams keep the design numbers.
    if (team->IsFriendly())
        ScaleForUpgrades(CampaignData::GetUpgradeLevel("quenrik_spear"), CampaignData::GetUpgradeLevel("quenrik_helmet"),
                         CampaignData::GetUpgradeLevel("quenrik_shield"));
    // Set after the upgrades, so a unit with a raised maximum starts at full health.
    health = maxHealth;
    // A sword the skeleton does not have is not kept, and a unit without one does not get its
    // spear back after a throw.
    const bool hasSword = skeletonAnimation && skeletonAnimation->skeleton().GetAttachment(SLOT_WEAPON, sword);
    swordToAttach = hasSword ? sword : "";
    hasThrownSpear = false;
    attackRangeMultiplier = 1;
    ai.reset(std::make_unique<ValkyrieAi>(this));
}

void Valkyrie::ScaleForUpgrades(int spearLevel, int helmetLevel, int shieldLevel) {
    // Works from the design numbers, not the current ones, so repeated calls do not add up. A
    // damage of 50 at 0.25 per level and level 1 gives 62.5, rounded down to 62; health is not
    // rounded.
    const float d = unitDesign.attackDamage;
    attackDamage = std::floor(d + d * spearDamageUpgradePercentagePerLevel * static_cast<float>(spearLevel));
    const float h = unitDesign.maxHealth;
    maxHealth = h + h * helmetUpgradePercentagePerLevel * static_cast<float>(helmetLevel);
    quenrikBlockChance =
        valkyrieDesign.quenrikBlockChance + blockChanceUpgradePercentargePerLevel * static_cast<float>(shieldLevel);
}

const QuenrikMadness* Valkyrie::Madness() const { return QuenrikMadness::ActiveFor(team); }

// ---- the shield ----

void Valkyrie::TakeDamage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                          DAMAGE_TYPE damageType) {
    // Drawn for unblockable hits too. At a chance of 0.3, a draw of 0.2 blocks and one of 0.5 lets
    // the hit through.
    const float r = engine::Random::Value();
    if (r < quenrikBlockChance && isBlockable) {
        // A block takes the whole hit: the base class never hears of it, so no damage is dealt.
        ShowBlock();
        return;
    }
    Unit::TakeDamage(amount, direction, inflictor, isHeadShot, isBlockable, damageType);
}

void Valkyrie::ShowBlock() {
    BlockTick::Show("Block", RendererTop());
    SoundManager::PlayRandomSound("ImpactShield", transform().position(), 0.4f, true, 253, SoundManager::MIXER_GROUP::DUCK3);
}

// ---- attacking ----

void Valkyrie::Attack() {
    // Checked here as well, since otherwise a refused attack would still speed up whatever
    // animation is playing.
    if (!CanAttack()) return;
    Unit::Attack();
    if (const QuenrikMadness* madness = Madness()) {
        // Has to follow the base Attack, which starts the swing. At a factor of 1.5, a swing of
        // 0.9 seconds takes 0.6.
        if (engine::TrackEntry* swing = Current(0)) swing->SetTimeScale(madness->quenrikAttackSpeedIncrease);
    }
}

void Valkyrie::Hit() {
    // One animation may report its hit more than once; the first one counts until the flag is
    // cleared for a new attack.
    if (hasHit) return;
    if (IsThrowingSpear()) {
        SpawnSpear();
    } else {
        const QuenrikMadness* madness = Madness();
        // The damage bonus is for the friendly team, while the faster swing in Attack serves
        // either side. An attack damage of 75 at 1.2 becomes 90.
        const float multiplier = team->IsFriendly() && madness ? madness->quenrikDamageIncrease : 1;
        HitWithDamage(multiplier * attackDamage);
    }
    hasHit = true;
}

bool Valkyrie::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
    const engine::TrackEntry* body = Current(0);
    if (!body) return false;
    if (IsThrowingSpear()) return true;
    const bool swing = IsAttackAnimation(body->GetAnimation());
    // The last fifth of a swing no longer counts, so a one-second swing ends for this test at 0.8
    // seconds; a throw counts up to 0.95.
    return swing && body->AnimationTime() < 0.8f * body->AnimationEnd();
}

// ---- the spear throw ----

bool Valkyrie::IsThrowingSpear() const {
    const engine::TrackEntry* body = Current(0);
    return body && !spearThrowAnimation.empty() && body->AnimationName() == spearThrowAnimation &&
           body->AnimationTime() < 0.95f * body->AnimationEnd();
}

bool Valkyrie::ThrowSpear() {
    if (!CanAttack() || hasThrownSpear || spearThrowAnimation.empty()) return false;
    // A flag left over from an earlier swing would make Hit skip the spear.
    hasHit = false;
    PlayAnimation(spearThrowAnimation, false, 1, 0);
    // Confirms that the animation really took the body track, so the controller keeps its grant if
    // it did not.
    return IsThrowingSpear();
}

void Valkyrie::SpawnSpear() {
    engine::GameObject* object = AssetCache::GetEffect("Spear");
    Arrow* spear = object ? object->GetComponent<Arrow>() : nullptr;
    // Without a projectile the unit keeps its spear and may throw again.
    if (!spear) return;
    spear->damage = spearDamage * (IsTeamSelected() ? userControlledDamageMultiplier : 1);
    spear->team = team;
    spear->launchY = Y();
    spear->transform().SetPosition(Arrow::LaunchPoint(*this));
    const float lift = SPEAR_LIFT_DEGREES * engine::mathf::DEG_TO_RAD;
    // Damage, team and position are set before the launch. The direction has length 1 and points
    // slightly upwards, about 0.996 forward and 0.087 up.
    spear->Init({directionFacing * std::cos(lift), std::sin(lift)}, 1, this);
    if (IsSelectedByUser() && Game::instance) Game::instance->shotByPlayer.Invoke(*spear);
    team->lastProjectileLaunchTime = Now();
    if (auto* picker = object->GetComponentInChildren<SpearUpgradePicker>(true)) picker->SetSpear(1);

    // Read before the hand is emptied, as the name would be lost afterwards.
    spearToReattach = Weapon();
    if (skeletonAnimation) skeletonAnimation->skeleton().SetAttachment(SLOT_WEAPON, "");
    hasThrownSpear = true;
    attackRangeMultiplier = THROWN_RANGE_MULTIPLIER;
    StartRoutine(PullOutSwordLater());
}

engine::Routine Valkyrie::PullOutSwordLater() {
    co_await engine::WaitForSeconds(SWORD_DRAW_DELAY);
    PullOutSword();
}

void Valkyrie::PullOutSword() {
    // Draws the sword into an empty hand and leaves any weapon already held in place.
    if (skeletonAnimation && Weapon().empty()) skeletonAnimation->skeleton().SetAttachment(SLOT_WEAPON, swordToAttach);
}

std::string Valkyrie::Weapon() const {
    if (!skeletonAnimation) return "";
    const engine::Slot* slot = skeletonAnimation->skeleton().FindSlot(SLOT_WEAPON);
    const engine::Attachment* attachment = slot ? slot->GetAttachment() : nullptr;
    return attachment ? attachment->Name() : "";
}

// ---- the fixed step ----

void Valkyrie::FixedUpdate() {
    ShowMadness();
    // Runs before the base step, which then already works with the returned spear and the full
    // range.
    RearmBehindTheWall();
    Unit::FixedUpdate();
}

void Valkyrie::ShowMadness() {
    if (!madnessEffect) return;
    const bool madness = IsMadnessActive();
    // Set on every step, so the glow goes out by itself when the power ends.
    madnessEffect->SetActive(madness);
    if (madness) Game::SetRenderLayer(*madnessEffect, Y());
}

// Back inside its castle a spear unit that threw its spear takes a new one.
void Valkyrie::RearmBehindTheWall() {
    // Waits until the sword is really in hand; during the draw delay the hand is still empty and
    // the pending draw would clash with a new spear.
    if (!team || !hasThrownSpear || swordToAttach.empty() || Weapon() != swordToAttach) return;
    const float d = static_cast<float>(team->direction);
    // Multiplying by the direction lets one test serve both sides. For direction -1 and a wall at
    // 20, a unit at 22 gives -22 < -20 and counts as behind it.
    if (X() * d >= team->wall->transform().position2D().x * d) return;
    skeletonAnimation->skeleton().SetAttachment(SLOT_WEAPON, spearToReattach);
    attackRangeMultiplier = 1;
    hasThrownSpear = false;
}

void Valkyrie::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
    Unit::Kill(isHeadShot, dir, isSpearHeadShot);
    if (madnessEffect) madnessEffect->SetActive(false);
}
