#pragma once
// The healer: its attacks heal the wounded of its own team, the player's pick healing half as
// much again, and it vanishes in a burst of light when it dies.
#include <string>

#include "battle/Unit.h"

class Ilvane : public engine::ComponentOf<Ilvane, Unit> {
public:
    static constexpr float USER_CONTROLLED_HEAL_MULTIPLIER = 1.5f;

    float healAmount = 40;
    std::string healingAnimation;
    float lastHealEffectSpawn = 0;

    void Describe(engine::Fields& f) override;

    void Init(Team* team) override;
    void Update() override;
    void Attack() override;
    void Hit() override;
    void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
    bool IsAttacking(bool checkIfCloseToFinishing) const override;

private:
    void ShowHealing();
};
