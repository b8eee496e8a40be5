#pragma once
// Everything that fights or can be fought: the unit kinds, the miners and the statues.
// A unit is a physics body pushed by forces and slowed by drag inside the walking band, drawn
// as a skeleton with two animation tracks (0: the whole body, 1: the block overlay), steered
// by its behaviour controller. Unit.cpp holds its life cycle, movement and animation choice;
// UnitCombat.cpp its attacks, blocks, damage, healing, status effects and death.
//
// Unit kinds derive from it and override the virtual operations, which are declared in the
// game's slot order. Every kind names its designer fields and references once, in Describe
// (platform/Fields.h). A designer number that Init rescales (upgrades, rage) is read into a
// design block that live code never writes, so a pooled unit's every Init starts from the
// template's numbers.
#include <optional>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/Ai.h"
#include "battle/AnimationNames.h"
#include "battle/Formation.h"
#include "battle/HealthTick.h"
#include "battle/InstanceOwned.h"
#include "battle/Level.h"
#include "battle/UnitType.h"
#include "economy/core/Skin.h"
#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/scene/SkeletonAnimation.h"

namespace engine {
class Animation;
class BoxCollider2D;
class Collider2D;
struct Event;
class Rigidbody2D;
class Skeleton;
class TrackEntry;
}  // namespace engine

class HealthBar;
class Team;

class Unit : public engine::ComponentOf<Unit> {
public:
    using Type = UnitType;
    enum class DAMAGE_TYPE { NORMAL = 0, FIRE = 1, CRIT = 2, POISON = 3 };

    // Listeners of every death (not of statues, nor of units taken off without dying).
    class KilledEvent {
    public:
        using Listener = std::function<void(Unit&)>;
        int add(Listener listener);
        void remove(int handle);
        void Invoke(Unit& unit) const;

    private:
        std::vector<std::pair<int, Listener>> listeners;
        int nextHandle = 1;
    };

    static const std::vector<Type> formationOrder;
    static const std::vector<Type> buyOrder;

    static constexpr float BLOCK_COOLDOWN = 0.5f;
    // The collision category of every unit collider; units' colliders ignore each other.
    static constexpr int UNIT_COLLISION_CATEGORY = 2;
    static constexpr const char* SLOT_ARROW = Kelvora::Skin::SLOT_ARROW;
    static constexpr const char* SLOT_QUIVER = Kelvora::Skin::SLOT_QUIVER;
    static constexpr const char* SLOT_BAG = Kelvora::Skin::SLOT_BAG;
    static constexpr const char* SLOT_WEAPON = Kelvora::Skin::SLOT_WEAPON;
    static constexpr const char* SLOT_HELMET = Kelvora::Skin::SLOT_HELMET;
    static constexpr const char* SLOT_HEAD = "head";
    // Stored 1 once the player has seen the poison tip.
    static constexpr const char* SEEN_POISON_KEY = "hasSeenPoison";
    static constexpr float healthRegenPerSecondWhenUserControlled = 2;
    static constexpr float healthRegenTimePeriod = 5;
    static float lastHealthRegenTime;
    static KilledEvent OnKilled;

    static constexpr float SKIN_STUN_REDUCTION = 0.2f;
    static constexpr float USER_CONTROLLED_SPEED = 1.3f;
    static constexpr float USER_CONTROLLED_EXTRA_SPEED = 1.3f;
    static constexpr float USER_CONTROLLED_ATTACK_SPEED = 1.3f;
    static constexpr float BONUS_TO_ZOMBIE_RATIO = 1.3f;
    static constexpr float LIFESTEAL_RATIO = 0.1f;
    static constexpr int USER_CONTROLLED_SPLASH_HIT_LIMIT = 4;
    static constexpr float USER_CONTROLLED_SPLASH_RANGE = 1;
    static constexpr float USER_CONTROLLED_SPLASH_MODIFIER = 0.2f;
    static constexpr float SKIN_DAMAGE_REFLECT = 0.2f;
    static constexpr float BURN_PERIOD = 10;
    static constexpr float LEAF_BUILD_COST_DESCREASE = 0.9f;
    static constexpr float SLOW_TIME_PERIOD = 1;
    static constexpr float SLOW_TIMESCALE = 0.5f;
    static constexpr float FREEZE_TIME_PERIOD = 1.3f;
    static constexpr float FREEZE_TIMESCALE = 0;
    static constexpr float BURN_AMOUNT_PER_SECOND = 8;
    static constexpr float BURN_TIMES_PER_SECOND = 0.25f;
    static constexpr float DEATH_DEACTIVATION_DELAY = 25;
    static constexpr float SWOOSH_REMOVAL_DELAY = 0.5f;

    // ---- economy and grouping ----
    int cost = 0;
    int buildTime = 0;
    int population = 1;
    // Whether the team's population holds this unit: a unit built outside it (the finale's boss)
    // must not lower it when it goes.
    bool countedInPopulation = true;
    Formation::Group formationGroup = Formation::Group::MEELEE;
    Type type = Type::BERSERKER;
    Type templateType = Type::BERSERKER;
    int id = -1;
    Team* team = nullptr;
    InstanceOwned<Ai> ai;

    // ---- health and combat ----
    float health = 100;
    float maxHealth = 100;
    float attackDamage = 50;
    float attackPushPower = 5000;
    float attackRange = 1.5f;
    float attackRangeSecondLine = 1.5f;
    float attackRangeMultiplier = 1;
    float blockChance = 1;
    float userControlledDamageMultiplier = 2;
    float headShotBonusDamage = 30;
    float healthMutliplier = 1;
    float damageMultiplier = 1;
    bool isZombie = false;
    float garrisonHealRatePerSecond = 4;
    float garrisonTimePeriod = 2;
    int poisonPerPeriod = 0;
    float poisonTimePeriod = 2;
    float lastPoisonTime = 0;
    int lifeStealed = 0;
    float burnStartTime = -std::numeric_limits<float>::infinity();
    float burnLastBurn = -std::numeric_limits<float>::infinity();
    float slowStartTime = -std::numeric_limits<float>::infinity();
    float freezeStartTime = -std::numeric_limits<float>::infinity();
    bool hasBeenSlowed = false;
    bool hasBeenFrozen = false;
    float freezeTimeScale = 0;
    float timeStunnedTill = 0;
    float lastDamagedTime = 0;
    float lastHealthChange = 0;
    float lastBlockTime = 0;
    float blockTime = 0;
    bool hasHit = true;
    bool isBeingReaped = false;
    const Kelvora::Skin* currentSkin = nullptr;

    // ---- movement ----
    engine::Rigidbody2D* rigidbody2d = nullptr;
    engine::Collider2D* collider2d = nullptr;
    engine::BoxCollider2D* boxCollider2d = nullptr;
    float runPower = 50;
    float runModifier = 1.7f;
    float stoppingDrag = 5;
    float runningDrag = 2;
    float blockingDrag = 0;
    float staticDrag = 10;
    float directionFacing = 1;
    float intendedRunDirection = 1;
    float lastRunCommand = 0;
    bool isGarrisoned = false;
    float lastGarrisonHealthTime = 0;

    // ---- look and sound ----
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    // The skeleton's scale in the template, which the battle multiplies by depth every frame.
    engine::Vec3 skeletonScale{1, 1, 1};
    AnimationNames runAnimations, runWhileBlockingAnimations, standAnimations,
        standWhileBlockingAnimations, attackAnimations, attackAnimationsSecondLine, attackWhileBlockingAnimations,
        deathAnimations, blockAnimations, idleAnimations, fallAnimations;
    // IsAttackAnimation's last question (no animation has key 0), forgotten when the lists are read.
    mutable uint32_t attackAskedKey = 0;
    mutable uint32_t attackAskedAnswer = 0;
    AnimationNames headShotDeathAnimations{"Death-Headshot"};
    std::string headShotFrontDeathAnimation = "Death-Headshot-Forward";
    AnimationNames headShotSpearDeathAnimations{"Death-Headshot-Quenrik-Spear", "Death-Headshot-Spear"};
    std::string headShotSpearFrontDeathAnimation = "Death-Headshot-Forward-Spear";
    std::string unitSelectedAnimation = "Control-Unit1";
    std::string neutralAnimationAfterBlocking;
    float idleAnimationChance = 0.0001f;
    float idleAnimationGapTime = 8;
    float lastIdleAnimationPlayTime = 0;
    std::shared_ptr<const engine::Animation> basicRunWithOnlyArms;
    std::string slot_helm, slot_weapon, slot_arrow1, slot_bag, slot_quiver;
    std::string skin, enemySkin;
    HealthBar* healthBar = nullptr;
    float healthBarHeadOffset = 0.08f;
    float healthBarShowTimeAfterChange = 5;
    std::string spawnSound = "Spawn", deathSound = "Death", headShotDeathSound, painSound = "Pain",
                impactSound = "ImpactGeneric", strikeSound = "StrikeGeneric", blockSound = "BlockGeneric";
    std::vector<Unit*> targetsToHitWithSplash;

    // The designer fields and references; kinds list theirs after the base's.
    void Describe(engine::Fields& f) override;
    // Reads what the field list cannot (the unit type, the formation group) after the list.
    virtual void ReadContent(const engine::ContentReader& reader);

    // ---- virtual operations, in slot order ----
    virtual void Mine() {}
    virtual void Init(Team* team);
    virtual void SetToSetupPose();
    virtual void CreateHealthBar();
    virtual void SetSlots(engine::Skeleton& skeleton);
    virtual void SetSlot(engine::Skeleton& skeleton, const std::string& slot, const std::string& attachment);
    virtual bool MustRunAtFullTimeScale() const;
    void FixedUpdate() override;
    virtual void Poison(int amount);
    virtual void UpdateHealthBar();
    virtual float GetRunModifier() const { return runModifier; }
    void Update() override;
    virtual void UpdateDrag();
    virtual void Run(float x, float y, bool shouldFaceDirection);
    virtual bool CanAttack() const;
    virtual void Attack();
    virtual void ReleaseAttack() {}
    virtual bool CanBlockAttack() const;
    virtual void Hit();
    virtual Unit* HitWithDamage(float damage);
    virtual void SplashDamage(engine::Vec2 position, float amount, const Unit* targetHit);
    virtual bool CanBePushed() const { return true; }
    virtual bool CanReceiveReflectDamage() const { return true; }
    virtual void TakeDamage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                            DAMAGE_TYPE damageType);
    virtual void Freeze();
    virtual void Slow();
    virtual void UpdateSlow();
    virtual float GetSlowTimeScale() const { return 0.75f; }
    virtual void Burn();
    virtual void Kill(bool isHeadShot, int dir, bool isSpearHeadShot);
    virtual bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const;
    virtual bool IsAttacking(bool checkIfCloseToFinishing) const;
    virtual bool IsAttackingWhileBlocking() const;
    virtual bool CanRun() const;
    virtual bool UpdatePlayerInterface() { return false; }
    virtual void Stun(float t, bool shouldFall);
    virtual void SetSlotsFromCampaignData(engine::Skeleton& /*skeleton*/) {}
    // Dresses a menu figure: every slot the unit's skin family dresses shows the skin's entry for
    // one level (the skin cards pass 10, the last entry of each list). A skin of another family
    // leaves the figure as it is.
    virtual void SetSlotsForSkinSelect(engine::Skeleton& skeleton, const Kelvora::Skin& skin, int level);
    // The family whose skins a menu shows this unit in; none for kinds without skins. In battle
    // only the families of UnitSkin::FamilyOf are worn.
    virtual std::optional<Kelvora::Skin::SkinableUnit> SkinFamily() const;

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;

    // ---- templates and pools ----
    static const Unit* GetUnitData(Type type);
    static Unit* CreateUnit(Type type);
    static int FormationOrderPosition(Type type);
    int GetCost(bool isOwnedByUser) const;
    void SetMultipliers(float health, float damage);
    void SetCustomSlots(const Level::UnitOverrides& overrides);
    void ResetUpgradeSlots();
    bool IsMilitaryUnit() const { return type != Type::MINER && type != Type::STATUE; }

    // ---- place and motion ----
    // Asked many times a frame by every behaviour, so kept where callers inline them.
    float X() const { return Position2D().x; }
    float Y() const { return Position2D().y; }
    engine::Vec2 Position2D() const { return gameObject().transform().position2D(); }
    engine::Vec2 Velocity() const;
    bool HasBody() const { return rigidbody2d != nullptr; }
    void SetPosition(engine::Vec3 position);
    void FaceDirection(float direction);
    void BaseRun(float x, float y, bool shouldFaceDirection);
    void PhysicsDragAndBounds();
    bool EndOfGameAnimationUpdate();
    void Garrison() { isGarrisoned = true; }
    void UnGarrison() { isGarrisoned = false; }
    bool IsGarrisoned() const;
    bool IsBeingReaped() const { return isBeingReaped; }
    // The centre of the body's first collider, or the unit's place without one.
    engine::Vec2 ColliderCenter() const;

    // ---- look ----
    void SetStar(bool isSelected);
    void SelectedUnit();
    void SetSkeletonSkin(const std::string& skinName);
    const Kelvora::Skin& GetCurrentSkin() const;
    engine::TrackEntry* PlayAnimation(const std::string& name, bool loop, float timeScale, int track,
                                      bool playAfter = false);
    bool IsRunning() const;
    bool IsInStandAnimation() const;
    bool IsInIdle() const;
    bool IsInUnitSelectAnimation() const;
    bool IsFalling() const;
    bool IsInBlockAnimation() const;
    bool IsInBlockTransition() const;
    const std::vector<std::string>& StandAnimations() const { return standAnimations.Names(); }
    void SetStandAnimations(std::vector<std::string> names) { standAnimations = AnimationNames(std::move(names)); }
    const std::vector<std::string>& DeathAnimations() const { return deathAnimations.Names(); }
    void SetDeathAnimations(std::vector<std::string> names) { deathAnimations = AnimationNames(std::move(names)); }
    // Facing left is the skeleton object's x scale turned negative.
    void SetMirrored(bool mirrored);
    bool IsMirrored() const;
    float SkeletonTimeScale() const;
    void SetSkeletonTimeScale(float scale);

    // ---- combat ----
    Unit* FindTargetHit() const;
    void Block();
    bool IsBlocking() const;
    void TakeHeal(float amount, bool canCure, bool isLifeSteal);
    void AddLifeSteal(int amount) { lifeStealed += amount; }
    void ApplyLifeSteal();
    bool IsDead() const { return health <= 0; }
    bool IsStunned() const;
    bool IsBeingDamaged() const;
    bool IsBurnt() const;
    bool IsSlowed() const;
    bool IsFrozen() const;
    bool IsPoisoned() const { return poisonPerPeriod >= 1; }
    bool IsZombie() const { return isZombie; }
    static HealthTick::DisplayType DisplayTypeFromDamageType(DAMAGE_TYPE damageType);
    void UpdateBurn();
    void UpdateFreeze();
    void Remove();
    void RemoveWithoutKilling();
    void RemoveTheSwoosh();
    // Takes out the arrows stuck in this unit, so they don't fall with it.
    void RemoveAllArrows();
    // The unit the player steers directly through the touch controller.
    bool IsSelectedByUser() const;

protected:
    // The designer's numbers behind maxHealth, attackDamage and runningDrag, which kinds
    // rescale in Init: read from content and copied with the template, never written live.
    struct UnitDesign {
        float maxHealth = 100;
        float attackDamage = 50;
        float runningDrag = 2;
    };
    UnitDesign unitDesign;
    // Sets the live numbers to the design's.
    void StartFromDesign();

    bool hasInited = false;
    // The unit is its own team's directly controlled unit.
    bool IsTeamSelected() const;
    engine::TrackEntry* Current(int track) const {
        return skeletonAnimation ? skeletonAnimation->state().GetCurrent(track) : nullptr;
    }
    // One of the attack animations (front line, second line, while blocking). The answer for the
    // last animation asked is kept, as each list keeps its own.
    bool IsAttackAnimation(const engine::Animation& animation) const {
        return animation.NameKey() == attackAskedKey ? attackAskedAnswer != 0 : AskIsAttackAnimation(animation);
    }
    static const std::string& RandomEntry(const AnimationNames& names);
    // Sets the body's drag, raised while the skeleton plays slower than normal.
    void ApplyDrag(float drag);
    void SetBodyDrag(float drag);
    // Where words and numbers pop out of the unit: a little above the middle of its body.
    engine::Vec3 RendererTop() const;

private:
    void FindParts();
    bool AskIsAttackAnimation(const engine::Animation& animation) const;
    void OnAnimationEvent(const engine::Event& event);
    void BuildArmsOnlyRun();
    void UpdateBlockTrack();
    bool InBlockCooldown() const;
    void UpdateBodyTrack();
    engine::TrackEntry* PlayFrom(const AnimationNames& names, bool loop, float timeScale);
    void PlayStand(bool loop);
    engine::TrackEntry* PlayRun();
    void MaybePlayIdle();
    void KeepInsideCastleRules();
    void ShowDamageNumber(float amount, float direction, const Unit* inflictor, DAMAGE_TYPE damageType);
    void ShowHitEffect(const Unit* inflictor);
    void ThrowStoneChips();
    void PlayDamageSounds(const Unit* inflictor, DAMAGE_TYPE damageType);
    static void ShowPoisonTipOnce();
    void PlayDeathAnimation(bool isHeadShot, int dir, bool isSpearHeadShot);
    engine::Routine DelayedDeath();
};
