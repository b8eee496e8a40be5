#pragma once
// The computer opponent of one side: on standard levels it buys units towards the level's
// build targets and switches the stance between attack, defence and garrison by comparing the
// two armies. Its only memory is two time stamps; every decision is taken afresh each frame.
// The autopilot of unattended battles also casts the items the player holds; the opponent
// casts nothing.
#include <functional>

#include "battle/UnitType.h"

class Team;

class TeamAi {
public:
    static constexpr float BUILD_DECISION_PERIOD = 2;
    static constexpr float GARRISON_HOLD = 6;
    static constexpr float UNDER_FIRE_WINDOW = 10;
    static constexpr float LOW_STATUE_HEALTH = 300;

    Team* team;
    float lastGarrisonTime = 0;
    float lastBuildUpdate = 0;
    // The opponent acts only on standard levels; the autopilot of unattended battles plays
    // every level, or an arena fight it has won would never end.
    bool playsEveryLevelType = false;
    // Casts what the side holds and may cast now, each frame it plays; none for the opponent.
    std::function<void()> castItems;

    // Sorts the team's buyable types in place by `CompareUnitTypes`.
    explicit TeamAi(Team* team);

    void Update();
    // By position in `Unit::buyOrder`; types not in it come first.
    static int CompareUnitTypes(UnitType a, UnitType b);
    bool ShouldGarrison() const;
    bool ShouldUnGarrison() const;
    bool ShouldAttack() const;
    bool ShouldDefend() const;
    // Own military population over the enemy's, or 1 when the enemy has none.
    float BalanceOfPowersRatio() const;
    float BalanceOfPowers() const;

private:
    void Buy();
    void UpdateStance();
    bool IsUnderFire() const;
    bool HasGiants() const;
    bool IsRushOrNoGold() const;
    float WallX() const;
    bool IsStatueLow() const;
};
