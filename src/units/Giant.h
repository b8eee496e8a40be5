#pragma once
// The giant (and the leader giant of the summon power): its blows hit up to three enemies in
// front of it at once, stun and throw them back, and hit other giants and statues harder; it
// cannot be stunned, cannot block, is slowed less than others and cannot turn during most of
// its swing. Its health grows with the player's giant upgrade, and so does its figure in the
// menus (not in battle).
#include <vector>

#include "battle/Unit.h"

class Giant : public engine::ComponentOf<Giant, Unit> {
public:
    static constexpr float BONUS_AGAINST_GIANTS = 2.5f;
    static constexpr float BONUS_AGAINST_STATUES = 4;
    static constexpr float STUN_SECONDS = 2;

    std::vector<Unit*> targetsToHit;
    float scaleIncreasePerLevel = 0.25f;
    int numberOfUnitsHitAtOnce = 3;

    void Describe(engine::Fields& f) override;

    void Init(Team* team) override;
    void SetSlotsFromCampaignData(engine::Skeleton& skeleton) override;
    // The plain giant only: the leader and the boss keep their own clubs.
    std::optional<Kelvora::Skin::SkinableUnit> SkinFamily() const override;
    void UpdateHealthBar() override;
    Unit* HitWithDamage(float damage) override;
    void TakeDamage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                    DAMAGE_TYPE damageType) override;
    float GetSlowTimeScale() const override { return 0.75f; }
    bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const override;
    void Stun(float /*t*/, bool /*shouldFall*/) override {}

    // Health for the player's "giant_health" level, from the template's health.
    void ScaleForUpgrade(int healthLevel);
    // The body's size at a "giant_health" level, keeping the skeleton's facing.
    void ScaleBody(engine::Skeleton& skeleton, int healthLevel) const;
    void FindTargetsToHit(float damage);
    void HitTarget(Unit* target, float damage);

protected:
    // How long a blow stuns the units it hits.
    virtual float StunSecondsOnHit() const { return STUN_SECONDS; }
    // In battle the body keeps its own size, the one its hit box was made for: the health
    // upgrade's growth (`SetSlotsFromCampaignData`) is for the menus' figures only.
    void ResetBodySize();
};
