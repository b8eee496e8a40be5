#pragma once
// The behaviour controller of one unit: picks a target among the enemy's units, attacks when
// it can, charges when the enemy comes close to its line, and otherwise keeps its place in
// the team's formation. It only issues commands; movement, animation and damage are the
// unit's. Unit kinds derive their own controllers and override the virtual operations.
#include "platform/Math.h"

class Mine;
class Unit;

class Ai {
public:
    static constexpr float AGRO_RANGE = 5;
    static constexpr float FIGHTING_RANGE = 12;
    static constexpr float DIRECTION_CHANGE_FREQUENCY = 1;

    Unit* target = nullptr;
    Unit* unitToFollowInFormation = nullptr;
    int rowInFormation = 0;
    int colInFormation = 0;
    int unitsInColumn = 0;
    Unit* unitToStayBehind = nullptr;
    float formationY = 0;
    bool isAtFrontOfFormation = false;
    bool neededToRunAway = false;
    float lastDirectionChangeTime = 0;

    explicit Ai(Unit* unit);
    virtual ~Ai() = default;
    Ai(const Ai&) = delete;
    Ai& operator=(const Ai&) = delete;

    virtual void Update();
    virtual void UpdateBlock();
    virtual bool NeedsToRunAway();
    virtual void UpdateTarget();
    virtual engine::Vec2 GetTargetAttackSpot(const Unit* target, const Unit* unit) const;
    virtual void RunToTarget(Unit* unit, engine::Vec2 point, bool adjustYEarly);
    virtual bool InAgroRange(const Unit* target, const Unit* unit);
    virtual bool CanAttack(const Unit* target, const Unit* unit);
    virtual float AiDistance(const Unit* target, const Unit* unit) const;
    // The mine whose spot the unit holds or seeks; only a miner's controller has one. Mines ask
    // for every listed miner whenever one looks for room, so a virtual call, not a cast.
    virtual const Mine* MineSought() const { return nullptr; }

    void FaceDirection(float direction);
    bool IsInTheFormation() const { return hasMadeItToFormationAfterSpawn; }
    bool IsUnderThreat() const;
    void SetWaypoint(engine::Vec2 point);
    engine::Vec2 Waypoint() const { return waypoint; }
    static bool AtWaypoint(const Unit* unit, engine::Vec2 point);

protected:
    Unit* unit;
    engine::Vec2 waypoint;
    bool reachedWaypoint = true;
    bool hasMadeItToFormationAfterSpawn = false;

private:
    // Each returns whether the step goes on to the block check.
    bool Charge();
    bool KeepFormation();
    bool FollowLeader(Unit* leader);
    bool CanFollow(const Unit* leader) const;
    float Direction() const;

    float safetyOffset;
    float lastFollowUpdate = 0;
};
