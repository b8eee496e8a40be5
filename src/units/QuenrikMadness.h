#pragma once
// The spear madness: every spear unit of its team may throw its spear once, and while the
// power lasts they glow, attack faster and the player's hit harder (Valkyrie reads the numbers
// from the active power).
#include "units/Spell.h"

class QuenrikMadness : public engine::ComponentOf<QuenrikMadness, Spell> {
public:
    // Factors: the damage of a hit, the time scale of an attack.
    float quenrikDamageIncrease = 1.2f;
    float quenrikAttackSpeedIncrease = 1.5f;

    // The team's running madness, or none.
    static const QuenrikMadness* ActiveFor(const Team* team);

    void Describe(engine::Fields& f) override;

protected:
    void OnCast() override;
};
