#pragma once
// The arrow volley: after a short quiet start, arrows rise from far behind the player's lines
// at random fixed steps and fall across the field on the enemy; some of them burn.
#include "units/Spell.h"

class Arrow;

class ArrowVolley : public engine::ComponentOf<ArrowVolley, Spell> {
public:
    // No arrow flies while more than this share of the lifetime is left.
    static constexpr float QUIET_START_RATIO = 0.88f;
    static constexpr float LAUNCH_HEIGHT = 10;
    // How far behind each wall the band of launch points starts.
    static constexpr float LAUNCH_SETBACK = 40;
    static constexpr float SHOT_SOUND_CHANCE = 0.8f;

    float arrowSpawnChancePerFixedUpdate = 0.1f;
    float arrowEffectChance = 0.33f;
    float damage = 10;

    void Describe(engine::Fields& f) override;
    bool AiShouldCast(const Team& team) const override;
    void FixedUpdate() override;

protected:
    void OnCast() override;

private:
    void LaunchArrow();
    engine::Vec3 LaunchPoint() const;
};
