#pragma once
// The spear infantry ("Quenrik"): an armoured melee unit whose shield turns whole hits away by
// chance, whose numbers grow with the spear, helmet and shield upgrades, and which may throw
// its spear once per grant of the madness power. After a throw it fights on with a sword until
// it walks back behind its own wall for a new spear.
#include <string>

#include "battle/Unit.h"

class QuenrikMadness;

class Valkyrie : public engine::ComponentOf<Valkyrie, Unit> {
public:
    static constexpr float SWORD_DRAW_DELAY = 0.36666667f;
    static constexpr float THROWN_RANGE_MULTIPLIER = 0.85f;
    static constexpr float SPEAR_LIFT_DEGREES = 5;

    float helmetUpgradePercentagePerLevel = 0.2f;
    float spearDamageUpgradePercentagePerLevel = 0.25f;
    float blockChanceUpgradePercentargePerLevel = 0.1f;
    std::string sword;
    std::string spearThrowAnimation;
    float quenrikBlockChance = 0;
    engine::GameObject* madnessEffect = nullptr;
    float spearDamage = 200;
    // Attachment names: the spear taken out of the hand, and the sword drawn instead.
    std::string spearToReattach;
    std::string swordToAttach;
    bool hasThrownSpear = false;

    void Describe(engine::Fields& f) override;
    void ReadContent(const engine::ContentReader& reader) override;

    void Init(Team* team) override;
    void FixedUpdate() override;
    void Attack() override;
    void Hit() override;
    void TakeDamage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                    DAMAGE_TYPE damageType) override;
    void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
    bool IsAttacking(bool checkIfCloseToFinishing) const override;

    // Applies the player's upgrade levels to the template's numbers.
    void ScaleForUpgrades(int spearLevel, int helmetLevel, int shieldLevel);
    bool ThrowSpear();
    bool IsThrowingSpear() const;
    void SpawnSpear();
    void PullOutSword();
    bool IsMadnessActive() const { return Madness() != nullptr; }
    // The team's running madness, whose numbers the unit fights by; none when it has none.
    const QuenrikMadness* Madness() const;

private:
    // The shield's designer number, which the shield upgrade raises in Init.
    struct ValkyrieDesign {
        float quenrikBlockChance = 0;
    };
    ValkyrieDesign valkyrieDesign;

    void ShowBlock();
    void ShowMadness();
    void RearmBehindTheWall();
    std::string Weapon() const;
    engine::Routine PullOutSwordLater();
};
