#pragma once
// The sword rage: while it lasts its team's sword units glow, swing faster and run with less
// drag, and the player's hit harder (Berserker reads the numbers from the active power).
#include "units/Spell.h"

class VorlashRage : public engine::ComponentOf<VorlashRage, Spell> {
public:
    // Factors: the damage of a hit, the time scale of a swing.
    float vorlashDamageIncrease = 1.2f;
    float vorlashAttackSpeedIncrease = 1.5f;

    // The team's running rage, or none.
    static const VorlashRage* ActiveFor(const Team* team);

    void Describe(engine::Fields& f) override;

protected:
    void OnCast() override;
};
