#pragma once
// A development level for trying units against each other: a battle that never ends by
// itself, with a row of buttons for each side that build one unit of a kind at once, free and
// unqueued. It reports the waves mode's game type, so the battle ends it like a wave battle,
// but it has no waves, no timer, no score and no computer opponent of its own.
#include "battle/Level.h"

class TestMode : public engine::ComponentOf<TestMode, Level> {
public:
    // The kinds the buttons build, left to right.
    static constexpr UnitType BUTTON_TYPES[] = {UnitType::MINER, UnitType::BERSERKER, UnitType::ARCHER,
                                                UnitType::VALKYRIE, UnitType::DRUID, UnitType::GIANT};

    GAME_TYPE GetGameType() const override { return GAME_TYPE::SIEGE; }
    void UpdateWinCondition() override {}
    void EndOfGameCheeringAndStatueFall() override {}
    // The units come from the buttons only.
    void LoadAi() override;
    void Start() override;

    void SpawnFriendlyUnit(UnitType type);
    void SpawnEnemyUnit(UnitType type);
    void SpawnFriendlyMiner() { SpawnFriendlyUnit(UnitType::MINER); }
    void SpawnFriendlyBerserker() { SpawnFriendlyUnit(UnitType::BERSERKER); }
    void SpawnFriendlyArcher() { SpawnFriendlyUnit(UnitType::ARCHER); }
    void SpawnFriendlyValkyrie() { SpawnFriendlyUnit(UnitType::VALKYRIE); }
    void SpawnFriendlyDruid() { SpawnFriendlyUnit(UnitType::DRUID); }
    void SpawnFriendlyGiant() { SpawnFriendlyUnit(UnitType::GIANT); }
    void SpawnEnemyMiner() { SpawnEnemyUnit(UnitType::MINER); }
    void SpawnEnemyBerserker() { SpawnEnemyUnit(UnitType::BERSERKER); }
    void SpawnEnemyArcher() { SpawnEnemyUnit(UnitType::ARCHER); }
    void SpawnEnemyValkyrie() { SpawnEnemyUnit(UnitType::VALKYRIE); }
    void SpawnEnemyDruid() { SpawnEnemyUnit(UnitType::DRUID); }
    void SpawnEnemyGiant() { SpawnEnemyUnit(UnitType::GIANT); }

private:
    void BuildButtons(engine::GameObject& hudRoot);
};
