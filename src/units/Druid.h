#pragma once
// The caster ("Zendrith"): instead of blows it throws a fire wave that stuns, throws back and
// burns up to three enemies in front of it, and it summons minions up to a limit set by the
// player's upgrade or, for the computer's casters, by the difficulty.
#include <string>
#include <vector>

#include "battle/Unit.h"

class Druid : public engine::ComponentOf<Druid, Unit> {
public:
    static constexpr int MAX_SPAWNED_MINIONS = 4;
    static constexpr int MIN_SPAWNED_MINIONS = 2;
    static constexpr int SUMMON_COOLDOWN = 5;
    static constexpr int STUN_COOLDOWN = 6;
    static constexpr int UNITS_STUNNED_AT_ONCE = 3;
    static constexpr float FIRE_WAVE_REACH = 4;

    std::string stunAnimation;
    std::string summonAnimation;
    float stunDuration = 3;
    float stunDamage = 10;
    float lastStunCast = 0;
    float lastSummonCast = 0;
    std::vector<Unit*> minions;
    std::vector<Unit*> minionsToRemove;
    float stunUpgradePercentagePerLevel = 0.15f;
    int extraMinionPerUpgradeLevel = 1;
    int maxMinions = 1;
    std::vector<Unit*> unitsToDamage;
    float userControlledDragMultiplier = 0.8f;
    float userControlledCooldownMultiplier = 0.8f;

    void Describe(engine::Fields& f) override;

    void Init(Team* team) override;
    void Update() override;
    void UpdateDrag() override;
    bool CanAttack() const override;
    void Attack() override;
    void Hit() override;
    bool IsAttacking(bool checkIfCloseToFinishing) const override;

    // The minion limit of a friendly caster at a summon upgrade level, or of an enemy one at
    // a campaign difficulty (0 Normal, 1 Hard, 2 Insane).
    int MinionLimit(bool isFriendly, int summonLevel, int difficulty) const;
    void CastStun();
    void CastSummon();
    bool CanSummon() const;
    void StunOpponents();
    void SpawnMinion();
    void UpdateMinions();
    // Charge of the two spells: 0 just cast, 1 ready.
    float StunCooldown() const;
    float SummonCooldown() const;

private:
    float SummonCooldownSeconds() const;
    bool IsPlaying(const std::string& animation, float fraction) const;
};
