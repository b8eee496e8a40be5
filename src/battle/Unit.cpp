/*
 * Runs a battle unit from template to battlefield: it dresses the skeleton, moves the body, picks
 * animations and reads the tuning numbers. Init must give the unit a team before the steps do real
 * work. FixedUpdate then handles timed effects, healing, poison and castle limits, while Update
 * handles facing, animation and drag. Movement is indirect: Run adds a force and stamps
 * lastRunCommand, and that time later decides drag, facing and whether a run animation may start.
 * Skeleton track 0 carries the body animation, track 1 the block overlay, and many state questions
 * are answered by looking at what those tracks play.
 */
#include "battle/Unit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "battle/BattleContentNames.h"
#include "battle/Game.h"
#include "battle/HealthBar.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "battle/UnitSkin.h"
#include "campaign/core/CampaignData.h"
#include "economy/core/SkinData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SkeletonAnimation.h"

// A type's index here is its formation position, so reordering the list moves units. A type left
// out gets -1 from FormationOrderPosition.
const std::vector<Unit::Type> Unit::formationOrder = {
    Type::VORLASH_GENERAL, Type::GIANT,  Type::MINION, Type::QUENRIK_DRAVOS, Type::VALKYRIE,
    Type::THOR,            Type::BERSERKER, Type::ARCHER, Type::DRUID,     Type::ILVANE,
    Type::MINER,           Type::STATUE, Type::GIANT_BOSS, Type::GIANT_LEADER, Type::QUENRIK_GOLD,
};
const std::vector<Unit::Type> Unit::buyOrder = {Type::GIANT, Type::DRUID, Type::VALKYRIE,
                                                Type::BERSERKER, Type::ARCHER, Type::MINER};
// Static, so all units share one regeneration clock. Handing the selection to another wounded unit
// doesn't bring an extra heal before the period has passed.
float Unit::lastHealthRegenTime = 0;
Unit::KilledEvent Unit::OnKilled;

namespace {

float Sign(float v) { return engine::mathf::Sign(v); }

// EndOfGameAnimationUpdate recognises a running cheer by the exact name "Cheering" or by "Control"
// inside the name. A new name that fits neither would make it ask for the cheer again each frame.
const char* CheerAnimation(UnitType type) {
    switch (type) {
        case UnitType::BERSERKER:
        case UnitType::VORLASH_GENERAL: return "Berserker-Control-Unit1";
        case UnitType::ARCHER: return "Archer-Control-Unit1";
        case UnitType::VALKYRIE: return "Valkyrie-Control-Unit1";
        case UnitType::DRUID: return "Druid-Control-Unit1";
        case UnitType::GIANT: return "Giant-Control-Unit1";
        case UnitType::MINER: return "Peasant-Control-Unit1";
        default: return "Cheering";
    }
}

// How far forward a giant's ground slam lands for each of its attacks.
float SlamReach(UnitType type) {
    // The reach is a factor, multiplied in OnAnimationEvent by a distance for the attack. A
    // GIANT_BOSS in "Giant-Attack" slams 1.9 * 1.8 = 3.42 ahead, a plain GIANT 1.8.
    if (type == UnitType::GIANT_LEADER) return 1.7f;
    if (type == UnitType::GIANT_BOSS) return 1.9f;
    return 1;
}

bool IsGiantKind(UnitType type) {
    return type == UnitType::GIANT || type == UnitType::GIANT_LEADER || type == UnitType::GIANT_BOSS;
}

// An equipment slot a skin dresses and the campaign upgrade whose level picks its look.
struct Equipment {
    const char* slot;
    const char* upgrade;
};

// One upgrade may drive two slots, as the archer's quiver and weapon share a level. Families
// without an entry get an empty list, so the loops over it change nothing.
std::vector<Equipment> EquipmentOf(Kelvora::Skin::SkinableUnit family) {
    using Family = Kelvora::Skin::SkinableUnit;
    switch (family) {
        case Family::MINER: return {{Unit::SLOT_WEAPON, "miner_pickaxe"}, {Unit::SLOT_BAG, "miner_bag"}};
        case Family::VORLASH: return {{Unit::SLOT_HELMET, "vorlash_speed"}, {Unit::SLOT_WEAPON, "vorlash_sword"}};
        case Family::ARCHER: return {{Unit::SLOT_QUIVER, "ossilar_arrow"}, {Unit::SLOT_WEAPON, "ossilar_arrow"}};
        case Family::QUENRIK:
            return {{Unit::SLOT_WEAPON, "quenrik_spear"}, {Unit::SLOT_HELMET, "quenrik_helmet"},
                    {Unit::SLOT_ARROW, "quenrik_shield"}};
        case Family::ZENDRITH: return {{Unit::SLOT_HELMET, "zendrith_summon"}, {Unit::SLOT_WEAPON, "zendrith_stun"}};
        case Family::CASTLE_ARCHER:
            return {{Unit::SLOT_QUIVER, "castle_archer"}, {Unit::SLOT_WEAPON, "castle_archer"}};
        case Family::GIANT: return {{Unit::SLOT_WEAPON, "giant_health"}};
        default: return {};
    }
}

}  // namespace

// ---- the killed event ----

int Unit::KilledEvent::add(Listener listener) {
    // The handle is stored with the listener before the counter moves on, so the returned number
    // is the one remove looks for. Handles aren't reused after a removal.
    listeners.emplace_back(nextHandle, std::move(listener));
    return nextHandle++;
}

// An unknown or already removed handle matches no entry and leaves the list as it is.
void Unit::KilledEvent::remove(int handle) {
    std::erase_if(listeners, [handle](const auto& entry) { return entry.first == handle; });
}

void Unit::KilledEvent::Invoke(Unit& unit) const {
    // Iterates over a copy, so a listener may add or remove listeners while it runs. A change made
    // during the call counts from the next Invoke: a listener removed midway is still called this
    // time.
    const auto snapshot = listeners;
    for (const auto& [handle, listener] : snapshot) listener(unit);
}

// ---- templates and pools ----

const Unit* Unit::GetUnitData(Type type) {
    // Returns the component on the shared template, for reading numbers without creating a unit.
    // It is null when there is no template or it carries no Unit.
    const engine::GameObject* original = AssetCache::GetUnitTemplate(type);
    return original ? original->GetComponent<Unit>() : nullptr;
}

// The unit returned still needs Init with a team; until then FixedUpdate returns at once. Callers
// must also expect null.
Unit* Unit::CreateUnit(Type type) {
    engine::GameObject* instance = AssetCache::GetUnit(type);
    return instance ? instance->GetComponent<Unit>() : nullptr;
}

// Gives the index in formationOrder, for example 0 for VORLASH_GENERAL and 10 for MINER, or -1 for
// an unlisted type.
int Unit::FormationOrderPosition(Type type) {
    auto found = std::find(formationOrder.begin(), formationOrder.end(), type);
    return found == formationOrder.end() ? -1 : static_cast<int>(found - formationOrder.begin());
}

// The discounts multiply rather than add: with both flags a cost of 100 becomes 90, then 72. The
// skin is looked up by templateType instead of currentSkin, so the price can also be asked of a
// template that never went through Init.
int Unit::GetCost(bool isOwnedByUser) const {
    float c = static_cast<float>(cost);
    if (isOwnedByUser) {
        const Kelvora::Skin& skinOfType = UnitSkin::CurrentOf(templateType);
        if (skinOfType.hasBuildCostDecrease) c *= 0.9f;
        if (skinOfType.hasDoubleBuildCostDecrease) c *= 0.8f;
    }
    return static_cast<int>(std::nearbyint(c));
}

// Only stores the factors; maxHealth, health and attackDamage keep their values here.
void Unit::SetMultipliers(float healthFactor, float damageFactor) {
    healthMutliplier = healthFactor;
    damageMultiplier = damageFactor;
}

// Call this after Init, because Init puts the skeleton back to its setup pose and dresses it
// again. An empty override keeps the piece already worn.
void Unit::SetCustomSlots(const Level::UnitOverrides& overrides) {
    if (!skeletonAnimation) return;
    engine::Skeleton& s = skeletonAnimation->skeleton();
    SetSlot(s, SLOT_ARROW, overrides.slot_arrow);
    SetSlot(s, SLOT_HELMET, overrides.slot_helm);
    SetSlot(s, SLOT_WEAPON, overrides.slot_weapon);
    SetSlot(s, SLOT_BAG, overrides.slot_bag);
    SetSlot(s, SLOT_QUIVER, overrides.slot_quiver);
}

// Clears the names that the next SetSlots will read, not the skeleton itself. Since SetSlot skips
// empty names, a piece already worn stays until the skeleton is reset. slot_bag keeps its name.
void Unit::ResetUpgradeSlots() {
    slot_helm.clear();
    slot_weapon.clear();
    slot_arrow1.clear();
    slot_quiver.clear();
}

// ---- lifecycle ----

void Unit::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void Unit::Start() { BuildArmsOnlyRun(); }

// The arms of the first run, laid over a block so the shield arm keeps swinging.
void Unit::BuildArmsOnlyRun() {
    // Built at most once, from the first run animation. Without a skeleton or a matching run the
    // pointer simply stays empty.
    if (basicRunWithOnlyArms || runAnimations.empty() || !skeletonAnimation) return;
    const engine::SkeletonData& data = *skeletonAnimation->skeletonData();
    const engine::Animation* run = data.FindAnimation(runAnimations.front());
    if (!run) return;
    // Bones are chosen by name: any bone with lowercase "arm" in its name keeps its run motion.
    // Renaming bones in the skeleton therefore changes what this animation moves.
    basicRunWithOnlyArms = std::make_shared<const engine::Animation>(run->DeriveForBones(
        "RunWithOnlyArms", data, [](const engine::BoneData& bone) { return bone.name.find("arm") != std::string::npos; }));
}

void Unit::FindParts() {
    rigidbody2d = GetComponent<engine::Rigidbody2D>();
    collider2d = gameObject().GetComponentInChildren<engine::Collider2D>(true);
    boxCollider2d = gameObject().GetComponentInChildren<engine::BoxCollider2D>(true);
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    // Unit bodies never push each other and their hit boxes only serve projectiles, so two
    // units' colliders never need to meet: forty against forty would otherwise pair them all.
    for (engine::Collider2D* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
        // Both halves are needed: the category marks the collider as a unit, and the mask takes in
        // every category except that one. Collisions with everything else stay possible.
        collider->SetCollisionCategory(UNIT_COLLISION_CATEGORY);
        collider->SetCollisionMask(engine::Collider2D::ALL_CATEGORIES & ~UNIT_COLLISION_CATEGORY);
    }
}

void Unit::Init(Team* newTeam) {
    // Init may run again on the same unit. Parts, event hook and health bar are set up the first
    // time only; otherwise each further Init would attach another bar.
    if (!hasInited) {
        FindParts();
        if (skeletonAnimation) {
            skeletonAnimation->sortingLayer = "Stage";
            // Blows follow the animation: the clip raises an event at the right moment and
            // OnAnimationEvent turns it into Hit or Mine.
            skeletonAnimation->state().listeners.onEvent = [this](engine::TrackEntry&, const engine::Event& event) {
                OnAnimationEvent(event);
            };
        }
        // Needs FindParts first, since the bar's place is measured from boxCollider2d.
        CreateHealthBar();
        SetSkeletonTimeScale(1);
        hasBeenFrozen = false;
        hasBeenSlowed = false;
        lastHealthChange = Now();
    }
    team = newTeam;
    // Clears the look left from earlier use, and so has to come before the slots are filled; the
    // other way round it would undo them.
    SetToSetupPose();
    const bool friendly = team->IsFriendly();
    // Must be set before SetSlots, which asks GetCurrentSkin for the skin name. Enemies get the
    // shared empty skin, so the player's skin choice and its perks don't reach them.
    currentSkin = friendly ? &UnitSkin::CurrentOf(type) : &SkinData::none;
    if (skeletonAnimation) {
        SetSlots(skeletonAnimation->skeleton());
        if (friendly) SetSlotsFromCampaignData(skeletonAnimation->skeleton());
    }
    health = maxHealth;
    lastRunCommand = Now();
    // Each Init gets a fresh Ai, so no decision from an earlier use carries over.
    ai.reset(std::make_unique<Ai>(this));
    hasInited = true;
    SetEnabled(true);
    if (collider2d) collider2d->SetEnabled(true);
    poisonPerPeriod = 0;
    hasBeenSlowed = false;
    SoundManager::PlayRandomSound(spawnSound, transform().position(), 1.5f, false, 1, SoundManager::MIXER_GROUP::DEFAULT);
    if (healthBar) healthBar->barColor = friendly ? healthBar->goodColor : healthBar->badColor;
    SetStar(false);
    // The position doesn't change; the call is made for its side effect of setting the render
    // layer from the current height.
    SetPosition(transform().position());
}

void Unit::SetToSetupPose() {
    if (skeletonAnimation) skeletonAnimation->skeleton().SetToSetupPose();
}

// The bar becomes a child of the unit, so it follows without further work. It starts hidden, and
// UpdateHealthBar shows it once health has changed.
void Unit::CreateHealthBar() {
    engine::GameObject& bar = engine::Engine::Current().world().Instantiate(HealthBar::Template(), &gameObject());
    const engine::Vec3 at = transform().position();
    engine::Vec2 local{0, 1 + healthBarHeadOffset};
    if (boxCollider2d) {
        const engine::Bounds box = boxCollider2d->bounds();
        // Turns the box's world position into an offset from the unit, centred on the box and just
        // above its top. With the unit at y 2, the box top at 3.5 and a head offset of 0.2, the
        // bar sits at local y 1.7.
        local = {box.center.x - at.x, box.max().y - at.y + healthBarHeadOffset};
    }
    bar.transform().localPosition = {local, 0};
    bar.transform().localScale = bar.transform().localScale * 0.37f;
    healthBar = bar.GetComponent<HealthBar>();
    bar.SetActive(false);
}

// The template's equipment, then what the unit's skin shows for the upgrade levels. Enemies
// wear the default skin, which lists nothing, so they keep the template's look.
void Unit::SetSlots(engine::Skeleton& s) {
    SetSlot(s, SLOT_ARROW, slot_arrow1);
    SetSlot(s, SLOT_HELMET, slot_helm);
    SetSlot(s, SLOT_WEAPON, slot_weapon);
    SetSlot(s, SLOT_BAG, slot_bag);
    SetSlot(s, SLOT_QUIVER, slot_quiver);
    // Types outside the skin families stop here and wear just the template's equipment.
    const std::optional<Kelvora::Skin::SkinableUnit> family = UnitSkin::FamilyOf(type);
    if (!family) return;
    const std::string& skinName = GetCurrentSkin().name;
    for (const Equipment& piece : EquipmentOf(*family)) {
        const int level = CampaignData::GetUpgradeLevel(piece.upgrade);
        // Laid over the template's piece from above. When the skin has nothing for this slot and
        // level, that piece stays visible.
        if (std::optional<std::string> attachment = SkinData::GetAttachment(*family, skinName, piece.slot, level))
            SetSlot(s, piece.slot, *attachment);
    }
}

// Dresses a preview skeleton with one level for all pieces, given by the caller instead of read
// from the campaign. A skin of another family is refused, so its attachments can't land on the
// wrong skeleton.
void Unit::SetSlotsForSkinSelect(engine::Skeleton& s, const Kelvora::Skin& skin, int level) {
    const std::optional<Kelvora::Skin::SkinableUnit> family = SkinFamily();
    if (!family || skin.unit != *family) return;
    for (const Equipment& piece : EquipmentOf(*family))
        if (std::optional<std::string> attachment = SkinData::GetAttachment(*family, skin.name, piece.slot, level))
            SetSlot(s, piece.slot, *attachment);
}

std::optional<Kelvora::Skin::SkinableUnit> Unit::SkinFamily() const { return UnitSkin::FamilyOf(type); }

// An empty name is skipped, so this method can't be used to take a piece off. SetStar therefore
// hands its empty name straight to the skeleton.
void Unit::SetSlot(engine::Skeleton& s, const std::string& slot, const std::string& attachment) {
    // A missing slot or attachment leaves the template's look.
    if (!attachment.empty()) s.SetAttachment(slot, attachment);
}

// Slowing and freezing change the skeleton's time scale. Death and fall animations are exempt, and
// FixedUpdate asks this after both effects have been updated.
bool Unit::MustRunAtFullTimeScale() const { return IsDead() || IsFalling(); }

// ---- place and motion ----

engine::Vec2 Unit::Velocity() const { return rigidbody2d ? rigidbody2d->velocity() : engine::Vec2(); }

// Without a collider the unit's own position stands in.
engine::Vec2 Unit::ColliderCenter() const {
    if (collider2d) return collider2d->bounds().center;
    return Position2D();
}

// Moves the unit and re-sorts it in one go, because the render layer depends on y. Code that sets
// the transform directly leaves the layer to the next Update.
void Unit::SetPosition(engine::Vec3 position) {
    transform().SetPosition(position);
    if (skeletonAnimation) Game::SetRenderLayer(skeletonAnimation->gameObject(), position.y);
}

// Sets both directions, since Update copies intendedRunDirection into directionFacing while the
// unit runs; with just one set, the unit could turn back the next frame. Near the end of an attack
// the request is dropped, not delayed.
void Unit::FaceDirection(float direction) {
    if (IsAtEndOfAttackAnimationAndSoCanNotChangeDirections()) return;
    directionFacing = direction;
    intendedRunDirection = direction;
}

// Ordinary run commands are ignored while the unit is being reaped. FixedUpdate calls BaseRun
// directly to drive it forward.
void Unit::Run(float x, float y, bool shouldFaceDirection) {
    if (!isBeingReaped) BaseRun(x, y, shouldFaceDirection);
}

// Pushes the body rather than moving it, so the position changes only with a later physics step. A
// refused or zero command leaves lastRunCommand alone, and the unit starts to brake.
void Unit::BaseRun(float x, float y, bool shouldFaceDirection) {
    if (!CanRun() || (x == 0 && y == 0) || !rigidbody2d) return;
    float limit = runPower;
    const Kelvora::Skin& perks = GetCurrentSkin();
    // The perk raises the cap, not the request: a caller asking for exactly runPower gets no more
    // than before.
    if (IsSelectedByUser() && (perks.hasUserControlledExtraSpeed || perks.hasUserControlledSpeedAndAttackSpeed))
        limit *= USER_CONTROLLED_EXTRA_SPEED;
    x = engine::mathf::Clamp(x, -limit, limit);
    // Vertical force is clamped first and then divided: with a limit of 30, a request of 50 gives
    // 30 / 1.5 = 20. Moving across the field is thus weaker than moving along it.
    y = engine::mathf::Clamp(y, -limit, limit) / 1.5f;
    if (shouldFaceDirection) intendedRunDirection = Sign(x);
    rigidbody2d->AddForce({x, y});
    lastRunCommand = Now();
}

bool Unit::CanRun() const {
    if (IsStunned() || IsFrozen() || IsDead()) return false;
    // With no skeleton or nothing on the body track there is no attack animation to wait for, so
    // running is allowed.
    if (!skeletonAnimation || !Current(0)) return true;
    return !IsAttacking(false);
}

void Unit::PhysicsDragAndBounds() {
    if (rigidbody2d) {
        const float y = Y();
        if (y > Game::BATTLEFIELD_TOP || y < Game::BATTLEFIELD_BOTTOM) {
            const engine::Vec2 v = rigidbody2d->velocity();
            // Leaving the field turns the whole speed along x instead of stopping the unit:
            // velocity (3, 4) becomes (5, 0). The unit slides along the edge it is then placed on.
            rigidbody2d->SetVelocity({v.Length() * Sign(v.x), 0});
            const engine::Vec3 p = transform().position();
            const float edge = y > Game::BATTLEFIELD_TOP ? Game::BATTLEFIELD_TOP : Game::BATTLEFIELD_BOTTOM;
            transform().SetPosition({p.x, edge, p.z});
        }
    }
    if (collider2d) collider2d->SetEnabled(false);
    UpdateDrag();
}

// The first matching state wins. Without a fall or stun, the time since the last run command
// decides: under 0.1 s running or blocking drag, up to 1 s stopping drag, after that static drag.
void Unit::UpdateDrag() {
    float drag;
    if (IsFalling()) {
        SetSkeletonTimeScale(1);
        // A falling unit flies freely for the first 0.8 s of the animation and is braked
        // afterwards. IsFalling has already established that track 0 has an entry.
        drag = Current(0)->AnimationTime() < 0.8f ? 0.0f : 4.0f;
    } else if (IsStunned()) {
        drag = runningDrag;
    } else if (Now() - lastRunCommand >= 0.1f) {
        drag = Now() - lastRunCommand > 1 ? staticDrag : stoppingDrag;
    } else if (blockingDrag != 0 && IsBlocking()) {
        drag = blockingDrag;
    } else {
        drag = runningDrag;
    }
    ApplyDrag(drag);
}

// Ties the body's speed to its animation speed: at time scale 0.5 a drag of 4 becomes 8. Scales
// above 1 don't lower the drag. Near zero the division is replaced by a huge factor, which avoids
// dividing by zero and holds the body in place.
void Unit::ApplyDrag(float drag) {
    const float scale = SkeletonTimeScale();
    SetBodyDrag(scale < 0.00001f ? drag * 100000 : drag / std::min(scale, 1.0f));
}

void Unit::SetBodyDrag(float drag) {
    if (rigidbody2d) rigidbody2d->SetDrag(drag);
}

bool Unit::IsGarrisoned() const {
    // The flag alone isn't enough: the unit must also stand behind its own wall and not be the
    // team's selected unit.
    if (!isGarrisoned || IsTeamSelected() || !team) return false;
    const float d = static_cast<float>(team->direction);
    // Multiplying both sides by the direction lets one comparison serve both teams. With direction
    // -1, a wall at 20 and a unit at 22, -22 < -20 holds, so the unit is behind its wall.
    return X() * d < team->wall->transform().position2D().x * d;
}

// Differs from IsTeamSelected: this one compares with userControlledUnit, the other with what
// UnitSelected() returns. Speed perks and block poses use this, regeneration and garrison rules
// the other.
bool Unit::IsSelectedByUser() const { return team && team->userControlledUnit == this; }

bool Unit::IsTeamSelected() const { return team && team->UnitSelected() == this; }

// ---- the fixed step ----

void Unit::FixedUpdate() {
    if (!team) return;
    UpdateBurn();
    UpdateSlow();
    UpdateFreeze();
    // Has to follow the slow and freeze updates, or their time scale would win over a death or
    // fall.
    if (MustRunAtFullTimeScale()) SetSkeletonTimeScale(1);
    // A frozen unit skips the rest of the step: no push out of the castle, no regeneration and no
    // poison damage until it thaws.
    if (IsFrozen()) return;
    const float d = static_cast<float>(team->direction);
    if (isBeingReaped && !Game::instance->winningTeam) BaseRun(1000 * d, 0, true);
    if (!Game::instance) return;
    KeepInsideCastleRules();

    const float now = Now();
    if (health < maxHealth && IsTeamSelected() && now - lastHealthRegenTime > healthRegenTimePeriod) {
        // The amount is cut to a whole number: 2.5 per second over a period of 1 heals 2, and a
        // product below 1 heals nothing.
        TakeHeal(static_cast<float>(static_cast<int>(healthRegenPerSecondWhenUserControlled * healthRegenTimePeriod)),
                 false, false);
        lastHealthRegenTime = now;
        // Counts as a health change, so the bar stays visible while the unit regenerates.
        lastHealthChange = now;
    }
    if (team->IsFriendly() && health < maxHealth && IsGarrisoned() && now - lastGarrisonHealthTime > garrisonTimePeriod) {
        TakeHeal(static_cast<float>(static_cast<int>(garrisonTimePeriod * garrisonHealRatePerSecond)), true, false);
        lastGarrisonHealthTime = now;
    }
    // Poison below 1 per period does no damage. The hit carries no attacker, so it can't be
    // credited to a unit.
    if (poisonPerPeriod >= 1 && now - lastPoisonTime > poisonTimePeriod) {
        TakeDamage(static_cast<float>(poisonPerPeriod), 0, nullptr, false, false, DAMAGE_TYPE::POISON);
        lastPoisonTime = now;
    }
}

// Units walk out of their own castle and never pass 1.2 in front of the enemy wall.
void Unit::KeepInsideCastleRules() {
    const float d = static_cast<float>(team->direction);
    const float wallX = team->wall->transform().position2D().x;
    // A run only pushes the body: the unit stands where it stood until the next step.
    const float x = X();
    if (!(isGarrisoned && !IsTeamSelected()) && x * d < wallX * d + 0.6f * d) {
        // A unit already moving forward isn't pushed again, but one controlled by the user is
        // pushed on every step while it stands in this zone.
        if (Sign(Velocity().x) != d || IsSelectedByUser()) Run(runPower * d, 0, true);
    }
    const Team& enemy = *team->enemyTeam;
    // The enemy's direction points from its wall toward this team, so the limit lies in front of
    // that wall. With the wall at 40 and direction -1 it is 40 - 1.2 = 38.8.
    const float limit = enemy.wall->transform().position2D().x + static_cast<float>(enemy.direction) * 1.2f;
    if (x * d > limit * d) {
        const engine::Vec3 p = transform().position();
        transform().SetPosition({limit, p.y, p.z});
        // Without stopping the body, its speed would carry it over the limit again in the next
        // step.
        if (rigidbody2d) rigidbody2d->SetVelocity({0, 0});
    }
}

// ---- the frame ----

void Unit::Update() {
    // The end-of-game check comes before the death check and returns true when it has handled the
    // whole frame, so nothing below may then touch the animation.
    if (!Game::instance || EndOfGameAnimationUpdate() || IsDead()) return;
    if (engine::Time::timeScale() == 0) {
        PhysicsDragAndBounds();
        return;
    }
    // Placed before the frozen check so that the bar of a frozen unit still follows its health.
    UpdateHealthBar();
    if (IsFrozen()) return;
    if (skeletonAnimation) {
        UpdateBlockTrack();
        // The unit turns only while it is really running: commanded within 0.5 s, faster than 0.2
        // and not attacking. A shove from outside or a blow in progress doesn't flip it.
        if (Now() - lastRunCommand < 0.5f && Velocity().Length() > 0.2f && !IsAttacking(false))
            directionFacing = intendedRunDirection;
        // The skeleton's scale and mirroring leave the unit where it stands.
        const float y = Y();
        // Assigning the scale also wipes the mirroring, which lives in the sign of x, so
        // SetMirrored has to come after it. Starting from skeletonScale each time keeps the factor
        // from piling up over frames.
        skeletonAnimation->transform().localScale = skeletonScale * Game::BattlefieldScale(y);
        SetMirrored(directionFacing == -1);
        Game::SetRenderLayer(skeletonAnimation->gameObject(), y);
        // Skipped while attacking or stunned, so a stand or run animation doesn't cut those short.
        if (CanRun()) UpdateBodyTrack();
        if (!Current(0)) PlayStand(true);
    }
    PhysicsDragAndBounds();
    // Stolen life is paid out in one heal per frame and then zeroed, so it isn't paid twice. A
    // frozen unit leaves Update earlier and keeps the amount until it thaws.
    if (lifeStealed > 0) {
        TakeHeal(static_cast<float>(lifeStealed), false, false);
        lifeStealed = 0;
    }
}

void Unit::UpdateBlockTrack() {
    engine::AnimationState& state = skeletonAnimation->state();
    const engine::TrackEntry* overlay = Current(1);
    const bool attacking = IsAttacking(false);
    // As IsBlocking(), with the attack just asked.
    if (!(InBlockCooldown() && !attacking) || IsStunned()) {
        // Winds the block down over several frames: the block pose gives way to the neutral
        // animation, and once that has run past 0.98 the overlay fades out over 0.2 s. An attack
        // clears the track at once.
        if (neutralAnimationAfterBlocking.empty()) {
            state.ClearTrack(1);
        } else if (overlay && blockAnimations.Holds(overlay->GetAnimation()) && !attacking) {
            PlayAnimation(neutralAnimationAfterBlocking, false, 1, 1);
        } else if (overlay && overlay->AnimationName() == neutralAnimationAfterBlocking && overlay->TrackTime() > 0.98f) {
            state.SetEmptyAnimation(1, 0.2f);
        } else if (attacking) {
            state.ClearTrack(1);
        }
        return;
    }
    if (!attacking && !blockAnimations.empty()) {
        const int last = static_cast<int>(blockAnimations.size()) - 1;
        // The formation column picks the pose, with later columns sharing the last one: with three
        // animations column 0 takes index 0 and column 5 takes index 2. A user-controlled unit
        // uses the first.
        const int index = IsSelectedByUser() ? 0 : std::min(last, ai ? ai->colInFormation : 0);
        // On an empty track the neutral animation goes first. The next frame finds it as the
        // overlay and moves on to the block pose.
        if (overlay) PlayAnimation(blockAnimations[index], true, 1, 1);
        else PlayAnimation(neutralAnimationAfterBlocking, false, 1, 1);
    } else if (attacking) {
        // An overlay that is already empty is left alone; otherwise the 0.4 s fade would restart
        // on every frame of the attack.
        if (overlay && !overlay->IsEmpty()) state.SetEmptyAnimation(1, 0.4f);
    } else {
        PlayAnimation(neutralAnimationAfterBlocking, false, 1, 1);
    }
}

void Unit::UpdateBodyTrack() {
    const float speed = Velocity().Length();
    // Starting a run takes more speed than keeping one: at 0.2 a running unit keeps running while
    // a standing one stays put. The gap prevents flicker between the two animations.
    if (IsRunning()) {
        if (speed < 0.1f) PlayStand(true);
        else PlayRun();
        return;
    }
    if (speed > 0.3f && Now() - lastRunCommand < 0.5f) {
        // PlayRun returns an entry only when it has just started one. The random start time keeps
        // a group from stepping in unison, and a run already going isn't disturbed.
        if (engine::TrackEntry* entry = PlayRun()) entry->SetTrackTime(engine::Random::Value());
        return;
    }
    if (IsInUnitSelectAnimation()) return;
    MaybePlayIdle();
    const engine::TrackEntry* body = Current(0);
    // A queued follow-up animation is left to play. An unfinished idle is also left alone, unless
    // the unit is blocking.
    if (body && !body->Next() && (!IsInIdle() || IsBlocking())) PlayStand(true);
}

// Keeps a stand or run animation that already fits; otherwise picks one at random.
engine::TrackEntry* Unit::PlayFrom(const AnimationNames& names, bool loop, float timeScale) {
    if (names.empty()) return nullptr;
    engine::TrackEntry* body = Current(0);
    // Null here means that a fitting animation is already playing, not a failure. The time scale
    // must match as well, so a changed run speed replaces the entry.
    if (body && names.Holds(body->GetAnimation()) && body->TimeScale() == timeScale) return nullptr;
    return PlayAnimation(RandomEntry(names), loop, timeScale, 0);
}

void Unit::PlayStand(bool loop) {
    const bool whileBlocking = !standWhileBlockingAnimations.empty() && IsBlocking();
    PlayFrom(whileBlocking ? standWhileBlockingAnimations : standAnimations, loop, 1);
}

engine::TrackEntry* Unit::PlayRun() {
    const bool whileBlocking = !runWhileBlockingAnimations.empty() && IsBlocking();
    return PlayFrom(whileBlocking ? runWhileBlockingAnimations : runAnimations, true, GetRunModifier());
}

void Unit::MaybePlayIdle() {
    if (idleAnimations.empty() || !team) return;
    const Unit* enemy = team->enemyTeam->mostForwardUnit;
    if (!enemy || Now() - lastIdleAnimationPlayTime <= idleAnimationGapTime) return;
    // The chance is rolled anew on each call that gets this far. With the foremost enemy within 12
    // no idle starts, so a unit about to fight doesn't fidget.
    if (engine::Random::Value() >= idleAnimationChance || std::fabs(enemy->X() - X()) <= 12) return;
    // A gap time of 0 makes the idle loop, and IsInIdle then counts it as unfinished for as long
    // as it plays.
    PlayAnimation(RandomEntry(idleAnimations), idleAnimationGapTime == 0, 1, 0);
    lastIdleAnimationPlayTime = Now();
}

// Returns true when the end of the match controls this frame. Running home is checked before
// cheering, and cheering before standing still. A stunned unit gets its drag updated and goes on
// with the ordinary frame.
bool Unit::EndOfGameAnimationUpdate() {
    if (IsStunned()) {
        PhysicsDragAndBounds();
        return false;
    }
    const Level* level = Level::instance;
    if (!level || !team) return false;
    const float d = static_cast<float>(team->direction);
    if (level->ShouldRunHome(*this)) {
        SetBodyDrag(runningDrag);
        if (rigidbody2d) rigidbody2d->AddForce({-runPower * d, 0});
        if (skeletonAnimation && !runAnimations.empty()) {
            // The unit runs against its team's direction, so the mirroring is the opposite of an
            // advance.
            SetMirrored(d == 1);
            const engine::TrackEntry* body = Current(0);
            if (!body || body->AnimationName() != runAnimations.front()) {
                // Removes a leftover block overlay so that the arms follow the run.
                skeletonAnimation->state().ClearTrack(1);
                if (engine::TrackEntry* run = PlayAnimation(runAnimations.front(), true, GetRunModifier(), 0))
                    run->SetTrackTime(engine::Random::Value());
            }
        }
        return true;
    }
    if (level->ShouldUnitCheer(*this)) {
        const engine::TrackEntry* body = Current(0);
        const bool cheering = body && (body->AnimationName() == "Cheering" ||
                                       body->AnimationName().find("Control") != std::string::npos);
        if (!cheering && skeletonAnimation) {
            if (engine::TrackEntry* cheer = PlayAnimation(CheerAnimation(type), true, 1, 0))
                cheer->SetTrackTime(engine::Random::Value());
        }
        SetBodyDrag(staticDrag);
        return true;
    }
    if (level->ShouldUnitStandStill(*this)) {
        if (!standAnimations.empty()) PlayAnimation(standAnimations.front(), true, 1, 0);
        SetBodyDrag(staticDrag);
        return true;
    }
    return false;
}

void Unit::UpdateHealthBar() {
    if (!Game::instance || !healthBar) return;
    healthBar->UpdateStatus(*this);
    engine::GameObject& bar = healthBar->gameObject();
    const float fraction = health / maxHealth;
    // Hidden within 1 point of full health, or when nothing has changed for the show time. This
    // keeps small rounding differences from showing a bar.
    if (std::fabs(health - maxHealth) < 1 || Now() - lastHealthChange >= healthBarShowTimeAfterChange) {
        bar.SetActive(false);
        return;
    }
    if (!bar.activeSelf()) {
        bar.SetActive(true);
        healthBar->SetBarAmount(fraction, 1);
    }
    healthBar->SetBarAmount(fraction, 0.1f);
    Game::SetRenderLayer(bar, Y());
}

// ---- animation ----

const std::string& Unit::RandomEntry(const AnimationNames& names) {
    // The list must not be empty; callers check that first.
    return names[engine::Random::Range(0, static_cast<int>(names.size()))];
}

void Unit::SetMirrored(bool mirrored) {
    if (!skeletonAnimation) return;
    float& x = skeletonAnimation->transform().localScale.x;
    // Works on the absolute value, so repeated calls with the same answer don't flip the figure
    // back and forth.
    x = mirrored ? -std::fabs(x) : std::fabs(x);
}

bool Unit::IsMirrored() const { return skeletonAnimation && skeletonAnimation->transform().localScale.x < 0; }

float Unit::SkeletonTimeScale() const { return skeletonAnimation ? skeletonAnimation->timeScale : 1; }

void Unit::SetSkeletonTimeScale(float scale) {
    if (skeletonAnimation) skeletonAnimation->timeScale = scale;
}

void Unit::SetSkeletonSkin(const std::string& skinName) {
    if (skeletonAnimation) skeletonAnimation->skeleton().SetSkin(skinName);
}

// Returns an entry only when a new one was set or queued, so callers can adjust it without
// touching one already playing. Null also covers a missing skeleton, an unchanged animation and an
// empty name, which clears the track unless playAfter is set.
engine::TrackEntry* Unit::PlayAnimation(const std::string& name, bool loop, float timeScale, int track,
                                        bool playAfter) {
    if (!skeletonAnimation) return nullptr;
    engine::AnimationState& state = skeletonAnimation->state();
    engine::TrackEntry* current = state.GetCurrent(track);
    engine::TrackEntry* entry = nullptr;
    if (!playAfter) {
        if (name.empty()) {
            state.ClearTrack(track);
            return nullptr;
        }
        // Only name and time scale are compared. Asking again for a finished one-shot that is
        // still on the track doesn't restart it, and a different loop flag alone has no effect.
        if (current && current->AnimationName() == name && current->TimeScale() == timeScale) return nullptr;
        entry = state.SetAnimation(track, name, loop);
    } else {
        // Looks at the entry right behind the current one, so calling this each frame doesn't
        // queue the same animation again and again.
        if (current && current->Next() && current->Next()->AnimationName() == name) return nullptr;
        entry = state.AddAnimation(track, name, loop, 0);
    }
    if (entry) entry->SetTimeScale(timeScale);
    return entry;
}

namespace {
// The entry's animation time lies below a fraction of its end.
bool Before(const engine::TrackEntry* entry, float fraction) {
    return entry->AnimationTime() < fraction * entry->AnimationEnd();
}
}  // namespace

bool Unit::IsRunning() const {
    const engine::TrackEntry* body = Current(0);
    return body && (runAnimations.Holds(body->GetAnimation()) ||
                    runWhileBlockingAnimations.Holds(body->GetAnimation()));
}

bool Unit::IsInStandAnimation() const {
    const engine::TrackEntry* body = Current(0);
    return body && standAnimations.Holds(body->GetAnimation());
}

bool Unit::IsInUnitSelectAnimation() const {
    const engine::TrackEntry* body = Current(0);
    return body && body->AnimationName() == unitSelectedAnimation && Before(body, 0.9f);
}

bool Unit::IsInIdle() const {
    const engine::TrackEntry* body = Current(0);
    // A one-shot idle counts as over at 95 percent, which lets UpdateBodyTrack move to a stand
    // before the clip has run out. A looping idle doesn't expire this way.
    return body && idleAnimations.Holds(body->GetAnimation()) && (Before(body, 0.95f) || body->Loop());
}

bool Unit::IsFalling() const {
    const engine::TrackEntry* body = Current(0);
    // The last tenth of the fall no longer counts, so normal drag and time scale return while the
    // unit is still getting up.
    return body && fallAnimations.Holds(body->GetAnimation()) && Before(body, 0.9f);
}

bool Unit::IsInBlockAnimation() const {
    const engine::TrackEntry* body = Current(0);
    const engine::TrackEntry* overlay = Current(1);
    return body && overlay && blockAnimations.Holds(overlay->GetAnimation()) &&
           body->AnimationTime() < 0.9f * overlay->AnimationEnd();
}

bool Unit::IsInBlockTransition() const {
    const engine::TrackEntry* body = Current(0);
    const engine::TrackEntry* overlay = Current(1);
    return body && overlay && overlay->AnimationName() == neutralAnimationAfterBlocking &&
           body->AnimationTime() < 0.9f * overlay->AnimationEnd();
}

// Reacts to event names placed in the animation clips; other names are ignored. A clip without its
// hit event would play but never reach Hit() from here.
void Unit::OnAnimationEvent(const engine::Event& event) {
    const std::string& name = event.Name();
    if (name == "Hit" || name == "hit") {
        if (IsGiantKind(type)) {
            SoundManager::PlayRandomSound("GiantThump", transform().position(), 0.6f, false, 100,
                                          SoundManager::MIXER_GROUP::DUCK1);
            if (engine::GameObject* slam = AssetCache::GetEffect("GroundSlam")) {
                const engine::TrackEntry* body = Current(0);
                const std::string attack = body ? body->AnimationName() : "";
                float x = X();
                // The distance depends on the clip as well as the kind of giant: a GIANT_LEADER in
                // "Giant-Attack2" gets 1.7 * 2.2 = 3.74. Any other clip leaves the slam at the
                // unit's feet.
                if (attack == "Giant-Attack") x += directionFacing * SlamReach(type) * 1.8f;
                else if (attack == "Giant-Attack2") x += directionFacing * SlamReach(type) * 2.2f;
                else if (attack == "Giant-Stomp") x += directionFacing * 0.7f;
                slam->transform().SetPosition({x, Y(), Y()});
            }
        }
        Hit();
    } else if (name == "Mine") {
        Mine();
    } else if (name == "Sound") {
        std::string sound = event.stringValue;
        // Line breaks would spoil both the comparison with "Step" and the sound lookup, so they
        // are removed from a copy of the text.
        std::erase_if(sound, [](char c) { return c == '\n' || c == '\r'; });
        if (sound.empty()) return;
        // An event volume of 0 means that none was set, and 0.5 is used.
        const float volume = event.floatValue == 0 ? 0.5f : event.floatValue;
        if (sound == "Step") {
            const engine::Vec3 at = transform().position();
            if (type == UnitType::GIANT)
                SoundManager::PlayRandomSound("giant_footstep", at, volume, false, 255, SoundManager::MIXER_GROUP::DUCK3);
            else if (type == UnitType::GIANT_BOSS || type == UnitType::GIANT_LEADER)
                SoundManager::PlayRandomSound("giant_footstep", at, volume, false, 255, SoundManager::MIXER_GROUP::DUCK1);
            // "Step" is not a sound name itself. Giants play their own footstep and the grass one
            // on top; other units play the grass one alone.
            sound = "FootstepGrass";
        }
        SoundManager::PlayRandomSound(sound, transform().position(), volume, false, 200, SoundManager::MIXER_GROUP::DUCK2);
    }
}

// ---- look ----

void Unit::SetStar(bool isSelected) {
    if (!skeletonAnimation) return;
    engine::Skeleton& s = skeletonAnimation->skeleton();
    // A skeleton without this slot can't show a star and is left alone. The team must be set
    // beforehand, because it picks the star's look.
    if (!s.FindSlot("root")) return;
    const bool friendly = team && team->IsFriendly();
    s.SetAttachment("root", isSelected ? (friendly ? "Starwdropshadow" : "StarEnemy") : "");
}

void Unit::SelectedUnit() {
    // Played at the camera rather than the unit, so distance to the unit doesn't matter.
    SoundManager::PlayRandomSound("UnitSelected", Game::CameraPosition(), 0.9f, false, 128,
                                  SoundManager::MIXER_GROUP::DEFAULT);
    const bool large = type == UnitType::GIANT_BOSS || type == UnitType::GIANT_LEADER;
    if (engine::GameObject* effect = AssetCache::GetEffect(large ? "UnitSelectLarge" : "UnitSelect")) {
        effect->transform().SetPosition(transform().position());
        effect->SetParent(&gameObject(), true);
    }
    // Only a standing unit plays the gesture, so a run or attack isn't interrupted.
    // IsInUnitSelectAnimation then keeps UpdateBodyTrack off it for 90 percent of its length.
    if (IsInStandAnimation()) PlayAnimation(unitSelectedAnimation, false, 1, 0);
}

const Kelvora::Skin& Unit::GetCurrentSkin() const {
    // Before Init there is no currentSkin, so the choice for templateType is used. After Init an
    // enemy answers with the empty skin instead.
    return currentSkin ? *currentSkin : UnitSkin::CurrentOf(templateType);
}

// ---- template numbers ----

void Unit::Describe(engine::Fields& f) {
    f.number("cost", cost, {0, 100000});
    f.number("buildTime", buildTime, {0, 600});
    f.number("population", population, {0, 100});

    // Health, damage and running drag are bound to unitDesign, not to the values used in battle.
    // StartFromDesign copies them across, so a change here alone doesn't reach a live unit.
    f.number("maxHealth", unitDesign.maxHealth, {1, 100000});
    f.number("attackDamage", unitDesign.attackDamage, {0, 10000});
    f.number("attackPushPower", attackPushPower, {0, 100000});
    f.number("attackRange", attackRange, {0, 100});
    f.number("attackRangeSecondLine", attackRangeSecondLine, {0, 100});
    f.number("attackRangeMultiplier", attackRangeMultiplier, {0, 10});
    f.number("blockChance", blockChance, {0, 1});
    f.number("userControlledDamageMultiplier", userControlledDamageMultiplier, {0, 100});
    f.number("headShotBonusDamage", headShotBonusDamage, {0, 10000});
    f.flag("isZombie", isZombie);
    f.number("garrisonHealRatePerSecond", garrisonHealRatePerSecond, {0, 1000});
    f.number("garrisonTimePeriod", garrisonTimePeriod, {0.01f, 600});
    f.number("poisonTimePeriod", poisonTimePeriod, {0.01f, 600});

    f.number("runPower", runPower, {0, 10000});
    f.number("runModifier", runModifier, {0, 10});
    f.number("stoppingDrag", stoppingDrag, {0, 1000});
    f.number("runningDrag", unitDesign.runningDrag, {0, 1000});
    f.number("blockingDrag", blockingDrag, {0, 1000});
    f.number("staticDrag", staticDrag, {0, 1000});

    f.texts("runAnimations", runAnimations.Edit());
    f.texts("runWhileBlockingAnimations", runWhileBlockingAnimations.Edit());
    f.texts("standAnimations", standAnimations.Edit());
    f.texts("standWhileBlockingAnimations", standWhileBlockingAnimations.Edit());
    attackAskedKey = 0;
    f.texts("attackAnimations", attackAnimations.Edit());
    f.texts("attackAnimationsSecondLine", attackAnimationsSecondLine.Edit());
    f.texts("attackWhileBlockingAnimations", attackWhileBlockingAnimations.Edit());
    f.texts("deathAnimations", deathAnimations.Edit());
    f.texts("blockAnimations", blockAnimations.Edit());
    f.texts("idleAnimations", idleAnimations.Edit());
    f.texts("fallAnimations", fallAnimations.Edit());
    f.texts("headShotDeathAnimations", headShotDeathAnimations.Edit());
    f.text("headShotFrontDeathAnimation", headShotFrontDeathAnimation);
    f.texts("headShotSpearDeathAnimations", headShotSpearDeathAnimations.Edit());
    f.text("headShotSpearFrontDeathAnimation", headShotSpearFrontDeathAnimation);
    f.text("unitSelectedAnimation", unitSelectedAnimation);
    f.text("neutralAnimationAfterBlocking", neutralAnimationAfterBlocking);
    f.number("idleAnimationChance", idleAnimationChance, {0, 1});
    f.number("idleAnimationGapTime", idleAnimationGapTime, {0, 600});

    f.text("slot_helm", slot_helm);
    f.text("slot_weapon", slot_weapon);
    f.text("slot_arrow1", slot_arrow1);
    f.text("slot_bag", slot_bag);
    f.text("slot_quiver", slot_quiver);
    f.text("skin", skin);
    f.text("enemySkin", enemySkin);
    f.number("healthBarHeadOffset", healthBarHeadOffset, {-10, 10});
    f.number("healthBarShowTimeAfterChange", healthBarShowTimeAfterChange, {0, 600});

    f.text("spawnSound", spawnSound);
    f.text("deathSound", deathSound);
    f.text("headShotDeathSound", headShotDeathSound);
    f.text("painSound", painSound);
    f.text("impactSound", impactSound);
    f.text("strikeSound", strikeSound);
    f.text("blockSound", blockSound);

    f.reference("team", team);
    f.reference("currentSkin", currentSkin);
    f.reference("rigidbody2d", rigidbody2d);
    f.reference("collider2d", collider2d);
    f.reference("boxCollider2d", boxCollider2d);
    f.reference("skeletonAnimation", skeletonAnimation);
    f.reference("healthBar", healthBar);
    f.references("targetsToHitWithSplash", targetsToHitWithSplash);
}

void Unit::ReadContent(const engine::ContentReader& r) {
    using Names = BattleContentNames;
    type = Names::RequireUnitType(r, "type");
    // type is required, while templateType falls back to it and formationGroup keeps its present
    // value when absent. type must therefore be read first.
    templateType = Names::UnitTypeOf(r, "templateType", type);
    formationGroup = Names::GroupOf(r, "formationGroup", formationGroup);
    if (const auto* look = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true))
        skeletonScale = look->transform().localScale;
    // Copies what unitDesign holds at this moment, so the design numbers have to be in place
    // already.
    StartFromDesign();
}

// Resets the battle values to the design while leaving the design untouched. Init doesn't call it:
// it refills health from the current maxHealth, so an altered maximum survives a new Init.
void Unit::StartFromDesign() {
    maxHealth = unitDesign.maxHealth;
    health = maxHealth;
    attackDamage = unitDesign.attackDamage;
    runningDrag = unitDesign.runningDrag;
}
