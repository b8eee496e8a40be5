#pragma once
// The archer's controller, in place of the melee behaviour: it aims with a ballistic angle that
// leads a moving target, draws while the shot is reachable, releases at full draw once the aim
// has settled, keeps its distance from the enemy and stays in front of its wall. Castle archers
// only step up to their wall and shoot from there.
#include "battle/Ai.h"

class Archer;

class ArcherAi : public Ai {
public:
    // The launch speed the aim assumes: a full draw of an arrow.
    static constexpr float AIM_SPEED = 15;

    bool isAiming = false;
    float lastNotAimingTime = 0;

    explicit ArcherAi(Archer* archer);

    void Update() override;
    void RunToTarget(Unit* unit, engine::Vec2 point, bool adjustYEarly) override;
    float AiDistance(const Unit* target, const Unit* unit) const override;
    bool InAgroRange(const Unit* target, const Unit* unit) override;
    engine::Vec2 GetTargetAttackSpot(const Unit* target, const Unit* unit) const override;
    bool CanAttack(const Unit* target, const Unit* unit) override;

    bool ShouldAim(const Unit* target, const Unit* unit);
    float GetRange() const;
    float WallPositionX() const;
    void RunToTargetCastleArcher(Unit* unit, engine::Vec2 point, bool adjustYEarly);
    // The low launch angle, in degrees, that lands a shot of speed v at the given distance on
    // the same height; 0 and not reachable when no angle gets that far.
    static float AimAngle(float distance, bool& isAbleToHitTarget, float v);

private:
    // Aims and draws (or lowers the bow); true when it drew this step.
    bool Aim();
    void Approach();
    void HoldTheFormation();
    bool StaysHome();
    void RunTowards(Unit* unit, engine::Vec2 point, bool adjustYEarly, bool shouldFaceDirection);
    float WallX() const;
    float Direction() const;

    Archer* archer;
};
