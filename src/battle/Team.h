#pragma once
// One side of the battle: its units, gold, population, build queue, formations and stance.
// A plain object owned by the battle, which runs its Update on every fixed step, friendly
// team first.
#include <array>
#include <map>
#include <memory>

#include "battle/Formation.h"
#include "battle/Level.h"
#include "battle/UnitType.h"
#include "economy/core/ShopData.h"
#include "platform/GameObject.h"

class CastleGuard;
class Spell;
class Statue;
class Unit;

class Team {
public:
    enum class Stance { GARRISON = 0, DEFEND = 1, ATTACK = 2 };

    struct UnitBuildQueue {
        UnitType type;
        float timeRemaining;
        float buildTime;
    };

    engine::GameObject* castle;
    engine::GameObject* wall;
    // Every live unit, the statue included; sorted by type after each build.
    std::vector<Unit*> units;
    std::map<Formation::Group, Formation> formations;
    // The guard behind the wall (the castle archers, who step up while units are garrisoned).
    std::unique_ptr<CastleGuard> castleGuard;
    int population = 0;
    int militaryPopulation = 0;
    int direction;
    Team* enemyTeam = nullptr;
    int gold;
    Statue* statue;
    float timeOfStanceChange = 0;
    float lastProjectileLaunchTime = 0;
    float lastTeamDamagedTime = 0;
    std::vector<UnitBuildQueue> buildQueue;
    std::map<UnitType, int> numberOfUnitsInBuildQueues;
    Stance stance = Stance::DEFEND;
    Level::TeamVariables* teamVariables;
    Unit* mostForwardUnit = nullptr;
    int unitsLost = 0;
    // Tallies for the battle's summary: every unit built, every bag of gold dropped off.
    int unitsBuilt = 0;
    int goldMined = 0;
    std::map<ShopData::Item, Spell*> spells;
    // The unit the player steers: the touch controller sets it as it takes or lets go a unit,
    // so only the player's team has one. The rules ask Unit::IsSelectedByUser.
    Unit* userControlledUnit = nullptr;

    Team(engine::GameObject* castle, engine::GameObject* wall, int direction, Statue* statue,
         Level::TeamVariables& teamVariables);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    void Update();
    // Buys a unit when gold and population allow; false when it was refused.
    bool QueueUnit(UnitType type);
    void DeQueueUnit(UnitType type);
    Unit* BuildUnit(UnitType type, bool includePopulation);
    void RemoveUnit(Unit* unit);

    bool Defend();
    bool Attack();
    bool Garrison();

    float GetFormationPositionX() const;
    float GetDefendPositionX() const;
    float GetXOffsetFromY(float x, float y) const;
    static float GetYPositionFromRow(int row, int unitsInColumn);
    void UpdateFormation();
    void MoveInFormation(float goalX, bool garrison, bool isFollowTheLeader);

    int NumberOfUnitsOfType(UnitType type) const;
    int GetPopulation() const { return population; }
    float AverageMilitaryPositionX() const { return averageMilitaryPositionX; }
    Unit* UnitSelected() const { return unitSelected; }
    void SetUnitSelected(Unit* unit);
    void SetEnemy(Team* team) { enemyTeam = team; }
    Spell* GetSpell(ShopData::Item item) const;
    bool IsSpellActive(ShopData::Item item) const { return spells.count(item) > 0; }
    bool IsFriendly() const;

private:
    void UpdateBuildQueues();
    void UpdateAverageMilitaryPosition();
    void UpdateBehaviours();
    bool ChangeStance(Stance newStance);
    float CastleX() const;

    std::array<Unit*, Formation::UNITS_PER_COLUMN> rowLeaders{};
    float lastFormationUpdate = 0;
    float nextFormationUpdateDelay = 1;
    float lastAttackX = 0;
    float averageMilitaryPositionX = 0;
    Unit* unitSelected = nullptr;
    std::vector<Unit*> stepUnits;  // scratch: the units whose behaviour runs this step
};
