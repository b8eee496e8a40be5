#pragma once
// The statue turret: mends its team's statue by `healthIncrease` (never past its full health)
// in a burst of healing light and mounts the statue's turret figure for as long as it lasts.
#include "units/Spell.h"

class TurretPower : public engine::ComponentOf<TurretPower, Spell> {
public:
    static constexpr float HEALING_SCALE = 3;

    float healthIncrease = 2000;

    void Describe(engine::Fields& f) override;
    // Once the statue has lost a whole mend's worth, or half its health.
    bool AiShouldCast(const Team& team) const override;

protected:
    void OnCast() override;
    void OnEnd() override;

private:
    void ShowHealing() const;
};
