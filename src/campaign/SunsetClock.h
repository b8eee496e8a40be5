#pragma once
// The clock of the timed levels: the enemy holds back until one of its units or buildings is
// hit or the time runs out, and attacks for good from then on. The clock counts scaled time
// from the level's start.
#include "platform/Fields.h"

class Team;

class SunsetClock {
public:
    static constexpr float DEFAULT_TIME_FOR_SUN_TO_SET = 145;

    float timeForSunToSet = DEFAULT_TIME_FOR_SUN_TO_SET;
    // Where the sun ends, in the camera's space, on the levels that show one.
    float sunSetPositionY = -1.65f;
    float timeElapsed = 0;
    bool hasBeenAgroed = false;

    void Describe(engine::Fields& f);
    // One frame: the time runs, a hit on the enemy is noticed, the enemy is ordered to attack
    // or to defend.
    void Advance(float deltaTime, Team& enemy);
    bool IsTimeUp() const { return timeElapsed > timeForSunToSet; }
    float Remaining() const { return timeForSunToSet - timeElapsed; }
    // The army rule: the friendly statue falling loses; the enemy's army gone once every spawn
    // group has come wins. The enemy statue plays no part.
    static void DecideByArmies(bool allSpawnGroupsHaveSpawned);
};
