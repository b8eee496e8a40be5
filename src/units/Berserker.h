#pragma once
// The sword infantry ("Vorlash"): a melee unit with a lunging jump attack on a long cool-down,
// stats that grow with the player's sword upgrades, and the sword rage power's glow, speed and
// damage.
#include <string>
#include <vector>

#include "battle/Unit.h"

class VorlashRage;

class Berserker : public engine::ComponentOf<Berserker, Unit> {
public:
    static constexpr float JUMP_ATTACK_COOLDOWN = 10;

    float jumpAttackDamage = 0;
    AnimationNames jumpAttackAnimations;
    bool hasJumpAttackHit = false;
    float vorlashDamagePercentagePerLevel = 0.2f;
    float vorlashHealthPercentagePerLevel = 0.2f;
    // Kept across pooled lives: a unit built again waits out the cool-down of its last life.
    float lastJumpAttack = 0;
    engine::GameObject* rageParticleEffect = nullptr;
    float rageRunningDragDecrease = 0;
    std::string attackSwingSound;

    void Describe(engine::Fields& f) override;
    void ReadContent(const engine::ContentReader& reader) override;

    void Init(Team* team) override;
    void FixedUpdate() override;
    void UpdateDrag() override;
    void Attack() override;
    void Hit() override;
    void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
    bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const override;
    bool IsAttacking(bool checkIfCloseToFinishing) const override;

    // Applies the player's upgrade levels to the template's numbers.
    virtual void ScaleForUpgrades(int speedLevel, int swordLevel);
    void JumpAttack();
    bool IsInJumpAttack() const;
    bool IsRageActive() const { return Rage() != nullptr; }
    // The team's running rage, whose numbers the unit fights by; none when it has none.
    const VorlashRage* Rage() const;

private:
    // The lunge's designer number, which the sword upgrade raises in Init.
    struct BerserkerDesign {
        float jumpAttackDamage = 0;
    };
    BerserkerDesign berserkerDesign;

    void ShowRage();
};
