/*
 * Checks the bookkeeping of a team: paying for, queueing, cancelling, building and removing units,
 * and then its stances and formations. Gold and population are taken when a unit is queued; as the
 * battle steps, the head of the queue counts down and becomes a unit in the field. BuildUnit skips
 * the queue and the limit, and its flag decides whether the unit counts towards population, which
 * matters again when the unit is removed. Tests that depend on time call Start before stepping,
 * while the others call the team's methods directly.
 */
#include <gtest/gtest.h>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle/Ai.h"
#include "economy/core/SkinData.h"

namespace {

// Fixture units: Sword costs 150 and builds in 10 s, Miner 50 in 2 s, Giant 300 with
// population 2.
TEST(QueueUnit, AUnitCostingAllTheGoldIsBought) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    team.gold = 150;
    EXPECT_TRUE(team.QueueUnit(UnitType::BERSERKER));
    EXPECT_EQ(team.gold, 0);
    EXPECT_EQ(team.population, 1);
    EXPECT_EQ(team.numberOfUnitsInBuildQueues[UnitType::BERSERKER], 1);
    // The gold is now 0, so the second order is refused and must leave the queue as it was.
    EXPECT_FALSE(team.QueueUnit(UnitType::BERSERKER));
    EXPECT_EQ(team.buildQueue.size(), 1u);
}

// The fixture has no druid, so the order must fail before any gold is taken.
TEST(QueueUnit, ATypeWithoutTemplateIsIgnored) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    EXPECT_FALSE(team.QueueUnit(UnitType::DRUID));
    EXPECT_EQ(team.gold, 1000);
    EXPECT_TRUE(team.buildQueue.empty());
}

struct PopulationCase {
    int population;
    bool accepted;
};

class PopulationLimit : public testing::TestWithParam<PopulationCase> {};

// A refused order has to leave both population and gold untouched; an accepted giant adds 2 and
// costs 300, which turns 1000 into 700.
TEST_P(PopulationLimit, CountsQueuedPopulationAgainstForty) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    team.population = GetParam().population;
    EXPECT_EQ(team.QueueUnit(UnitType::GIANT), GetParam().accepted);
    EXPECT_EQ(team.population, GetParam().population + (GetParam().accepted ? 2 : 0));
    EXPECT_EQ(team.gold, GetParam().accepted ? 700 : 1000);
}

// The limit itself may be reached: 38 + 2 = 40 is accepted, 39 + 2 = 41 is not.
INSTANTIATE_TEST_SUITE_P(Cases, PopulationLimit,
                         testing::Values(PopulationCase{38, true}, PopulationCase{39, false}, PopulationCase{40, false},
                                         PopulationCase{0, true}),
                         [](const auto& info) { return casenames::CaseName("Population", info.param.population); });

TEST(QueueUnit, TheEnemyPaysTheDifficultyCostFactorButIsRefundedThePlainCost) {
    BattleFixture battle("Plain");
    battle.game->difficultyModifers.unitCost = 1.25f;
    Team& enemy = battle.Enemy();
    enemy.gold = 1000;
    ASSERT_TRUE(enemy.QueueUnit(UnitType::BERSERKER));
    // 150 * 1.25 is 187.5, and the fraction is dropped. The refund is the plain 150, so a
    // cancelled order costs the enemy 37 gold and leaves 963.
    EXPECT_EQ(enemy.gold, 1000 - 187);
    enemy.DeQueueUnit(UnitType::BERSERKER);
    EXPECT_EQ(enemy.gold, 1000 - 187 + 150);
    EXPECT_EQ(enemy.population, 0);
    EXPECT_TRUE(enemy.buildQueue.empty());
    EXPECT_EQ(enemy.numberOfUnitsInBuildQueues[UnitType::BERSERKER], 0);
}

TEST(DeQueueUnit, CancelsTheNewestQueuedUnitOfThatType) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    team.QueueUnit(UnitType::BERSERKER);
    team.QueueUnit(UnitType::MINER);
    team.QueueUnit(UnitType::BERSERKER);
    // Marks the older sword with a time of its own, so that the check can tell which of the two
    // swords was cancelled.
    team.buildQueue[0].timeRemaining = 3;
    team.DeQueueUnit(UnitType::BERSERKER);
    ASSERT_EQ(team.buildQueue.size(), 2u);
    EXPECT_EQ(team.buildQueue[0].timeRemaining, 3) << "the older entry keeps its progress";
    EXPECT_EQ(team.buildQueue[1].type, UnitType::MINER);
    // No giant is queued, so this must change nothing. The gold check at the end covers both
    // calls: 350 was paid, 150 came back, and nothing was refunded for the giant.
    team.DeQueueUnit(UnitType::GIANT);
    EXPECT_EQ(team.buildQueue.size(), 2u);
    EXPECT_EQ(team.gold, 1000 - 150 - 50);
}

TEST(BuildQueue, OnlyTheHeadCountsDown) {
    BattleFixture battle("Plain");
    battle.Start();
    Team& team = battle.Friendly();
    team.QueueUnit(UnitType::MINER);
    team.QueueUnit(UnitType::MINER);
    // Fifty steps make one second, so the miner at the head goes from 2 s to 1 while the one
    // behind it keeps its full 2.
    battle.RunFixedSteps(50);
    EXPECT_NEAR(team.buildQueue[0].timeRemaining, 1, 1e-3f);
    EXPECT_FLOAT_EQ(team.buildQueue[1].timeRemaining, 2);
    // With the first fifty this makes 101 steps. The miner needs 100, and the extra one leaves
    // room for rounding in the countdown.
    battle.RunFixedSteps(51);
    ASSERT_EQ(team.buildQueue.size(), 1u);
    EXPECT_EQ(team.NumberOfUnitsOfType(UnitType::MINER), 1);
    EXPECT_EQ(team.population, 2) << "population was paid when queued";
    EXPECT_EQ(team.militaryPopulation, 0) << "miners are not military";
}

// A level's build speed: `stepsBeforeLast` steps after queueing, all swords but the last are
// out; `stepsToLast` more bring out the last.
struct BuildSpeedCase {
    const char* level;
    int queued;
    int stepsBeforeLast;
    int stepsToLast;
};

class BuildSpeed : public testing::TestWithParam<BuildSpeedCase> {};

// The count is taken just before and just after the last unit is due. For Instant, none is out
// after 99 steps and one is after 101; for Debug, one is out after the first step and both after
// the second.
TEST_P(BuildSpeed, TheLastQueuedUnitComesOutOnTime) {
    BattleFixture battle(GetParam().level);
    battle.Start();
    Team& team = battle.Friendly();
    for (int i = 0; i < GetParam().queued; ++i) team.QueueUnit(UnitType::BERSERKER);
    battle.RunFixedSteps(GetParam().stepsBeforeLast);
    EXPECT_EQ(team.NumberOfUnitsOfType(UnitType::BERSERKER), GetParam().queued - 1);
    battle.RunFixedSteps(GetParam().stepsToLast);
    EXPECT_EQ(team.NumberOfUnitsOfType(UnitType::BERSERKER), GetParam().queued);
    EXPECT_EQ(team.militaryPopulation, GetParam().queued);
}

// Instant builds five times faster: the sword's 10 s take 100 steps. A debug level finishes
// one unit a step.
INSTANTIATE_TEST_SUITE_P(Levels, BuildSpeed,
                         testing::Values(BuildSpeedCase{"Instant", 1, 99, 2}, BuildSpeedCase{"Debug", 2, 1, 1}),
                         [](const testing::TestParamInfo<BuildSpeedCase>& info) { return std::string(info.param.level); });

// The flag decides about population: true raises it from 40 to 41, past the limit that queueing
// obeys, and false leaves it at 41. Ids count up from 0 within the team either way.
TEST(BuildUnit, InstantBuildsCountPopulationWithoutTheLimit) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    team.population = 40;
    Unit* unit = team.BuildUnit(UnitType::BERSERKER, true);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(team.population, 41);
    EXPECT_EQ(unit->team, &team);
    EXPECT_EQ(unit->id, 0);
    EXPECT_EQ(team.BuildUnit(UnitType::MINER, false)->id, 1);
    EXPECT_EQ(team.population, 41);
}

TEST(BuildUnit, NewUnitsAppearBehindTheScreenEdgeAndWalkOnToTheField) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    const float castleX = team.castle->transform().position().x;
    for (int i = 0; i < 20; ++i) {
        Unit* unit = team.BuildUnit(UnitType::BERSERKER, true);
        // The centre of the spawn area lies half a unit behind the castle, at mid height of the
        // battlefield. Each of the twenty units must appear within 2 of it; the small excess
        // allows for float rounding.
        const engine::Vec2 from{castleX - 0.5f, (Game::BATTLEFIELD_TOP + Game::BATTLEFIELD_BOTTOM) / 2};
        EXPECT_LE(engine::Vec2::Distance(unit->Position2D(), from), 2.0001f);
    }
}

// The units are built in a different order than they are listed in afterwards. The statue is in
// the list without having been built here, so code that walks over a team's units has to expect
// it.
TEST(BuildUnit, UnitsStaySortedByType) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    team.BuildUnit(UnitType::MINER, true);
    team.BuildUnit(UnitType::BERSERKER, true);
    team.BuildUnit(UnitType::GIANT, true);
    std::vector<UnitType> types;
    for (const Unit* u : team.units) types.push_back(u->type);
    EXPECT_EQ(types, (std::vector<UnitType>{UnitType::BERSERKER, UnitType::GIANT, UnitType::MINER, UnitType::STATUE}));
}

// The overrides belong to one type on one side: the enemy's miner and the player's sword both keep
// a multiplier of 1.
TEST(BuildUnit, EnemyOverridesSetTheMultipliers) {
    BattleFixture battle("Overrides");
    Unit* enemy = battle.Enemy().BuildUnit(UnitType::BERSERKER, true);
    EXPECT_EQ(enemy->healthMutliplier, 2);
    EXPECT_EQ(enemy->damageMultiplier, 3);
    Unit* enemyMiner = battle.Enemy().BuildUnit(UnitType::MINER, true);
    EXPECT_EQ(enemyMiner->healthMutliplier, 1);
    Unit* friendly = battle.Friendly().BuildUnit(UnitType::BERSERKER, true);
    EXPECT_EQ(friendly->damageMultiplier, 1);
}

// Removal has to undo everything that building did, including the place in the melee formation,
// which would otherwise still hold the removed unit.
TEST(RemoveUnit, GivesBackPopulationAndCountsTheLoss) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    Unit* sword = team.BuildUnit(UnitType::BERSERKER, true);
    Unit* miner = team.BuildUnit(UnitType::MINER, true);
    team.RemoveUnit(sword);
    team.RemoveUnit(miner);
    EXPECT_EQ(team.population, 0);
    EXPECT_EQ(team.militaryPopulation, 0);
    EXPECT_EQ(team.unitsLost, 2);
    EXPECT_TRUE(team.formations[Formation::Group::MEELEE].units.empty());
}

// The giant never added its 2, so removing it must not subtract them. The miner's 1 remains, but
// the giant still counts as a loss.
TEST(RemoveUnit, AUnitBuiltOutsideThePopulationLeavesItAsItWas) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    team.BuildUnit(UnitType::MINER, true);
    Unit* giant = team.BuildUnit(UnitType::GIANT, false);
    team.RemoveUnit(giant);
    EXPECT_EQ(team.population, 1);
    EXPECT_EQ(team.unitsLost, 1);
}

TEST(RemoveUnit, AQueuedUnitGivesBackThePopulationItPaidWhenQueued) {
    BattleFixture battle("Plain");
    battle.Start();
    Team& team = battle.Friendly();
    ASSERT_TRUE(team.QueueUnit(UnitType::MINER));
    // The miner takes 100 steps; one more covers rounding in its countdown.
    battle.RunFixedSteps(101);
    ASSERT_EQ(team.NumberOfUnitsOfType(UnitType::MINER), 1);
    Unit* miner = nullptr;
    // QueueUnit only reports success, so the finished miner has to be found among the team's
    // units.
    for (Unit* unit : team.units)
        if (unit->type == UnitType::MINER) miner = unit;
    team.RemoveUnit(miner);
    EXPECT_EQ(team.population, 0);
}

// The data and the skin are shared, so both are put back at the end, or later tests would see
// changed prices. The checks are EXPECT, which carries on after a failure and so still reaches the
// restoring lines.
TEST(UnitCost, SkinDiscountsMultiplyAndRoundHalvesToEven) {
    BattleFixture battle("Plain");
    Unit* data = const_cast<Unit*>(Unit::GetUnitData(UnitType::BERSERKER));
    Kelvora::Skin saved = SkinData::none;
    data->cost = 125;
    SkinData::none.hasBuildCostDecrease = true;
    SkinData::none.hasDoubleBuildCostDecrease = true;
    // 125 * 0.9 * 0.8 = 90: the second discount applies to the already reduced price. Adding them
    // up to 30 percent would give 87.5.
    EXPECT_EQ(data->GetCost(true), 90);
    EXPECT_EQ(data->GetCost(false), 125) << "only the player's skin counts";
    SkinData::none.hasDoubleBuildCostDecrease = false;
    data->cost = 25;
    // 25 * 0.9 is 22.5, which goes to the even 22 and not up to 23.
    EXPECT_EQ(data->GetCost(true), 22);
    data->cost = 150;
    SkinData::none = saved;
}

// A team starts out defending, so Defend changes nothing and reports false, while the two calls
// after it each bring a new stance.
TEST(Stances, ChangingToTheSameStanceReportsFalse) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    EXPECT_EQ(team.stance, Team::Stance::DEFEND);
    EXPECT_FALSE(team.Defend());
    EXPECT_TRUE(team.Garrison());
    EXPECT_TRUE(team.Attack());
    EXPECT_EQ(battle.Enemy().stance, Team::Stance::ATTACK) << "the level sets the enemy to attack";
}

TEST(Stances, ATeamWithOnlyMinersHasItsWallAsAverageMilitaryPosition) {
    BattleFixture battle("Plain");
    battle.Start();
    battle.Enemy().BuildUnit(UnitType::MINER, true);
    // The step lets the battle take in the new miner before the average is read. A miner is not
    // military, so the position falls back to the team's own wall, as it does for the player, who
    // has no army at all.
    battle.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(battle.Enemy().AverageMilitaryPositionX(), battle.game->enemyWall->transform().position().x);
    EXPECT_FLOAT_EQ(battle.Friendly().AverageMilitaryPositionX(), battle.game->friendlyWall->transform().position().x);
    battle.Friendly().Attack();
    EXPECT_FLOAT_EQ(battle.Friendly().GetFormationPositionX(), battle.game->enemyWall->transform().position().x);
}

// In front means towards the other side, so the offset is added for the player and subtracted for
// the enemy.
TEST(Stances, TheDefendLineIsFifteenInFrontOfTheCastle) {
    BattleFixture battle("Plain");
    const float castle = battle.Friendly().castle->transform().position().x;
    EXPECT_FLOAT_EQ(battle.Friendly().GetDefendPositionX(), castle + 15);
    const float enemyCastle = battle.Enemy().castle->transform().position().x;
    EXPECT_FLOAT_EQ(battle.Enemy().GetDefendPositionX(), enemyCastle - 15);
}

// Columns hold four rows and stand 1 apart, and each unit behind the first column follows the one
// in the same row ahead of it. Unit 5, for example, has column 5 / 4 = 1 and row 5 % 4 = 1,
// follows unit 1 and stands 1 behind the goal line, plus the slant for its y.
TEST(MoveInFormation, SevenMeleeUnitsFillTwoColumnsAndTheSecondSpreadsInThirds) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    std::vector<Unit*> swords;
    for (int i = 0; i < 7; ++i) swords.push_back(team.BuildUnit(UnitType::BERSERKER, true));
    const float goal = 20;
    team.MoveInFormation(goal, false, false);
    const std::vector<Unit*>& grid = team.formations[Formation::Group::MEELEE].units;
    for (int i = 0; i < 7; ++i) {
        const Ai& ai = *grid[i]->ai;
        const int col = i / 4, row = i % 4;
        // The spacing in y depends on how full the column is, so the second column with 3 units
        // gets other heights than the first with 4.
        const int inColumn = col == 0 ? 4 : 3;
        EXPECT_EQ(ai.colInFormation, col);
        EXPECT_EQ(ai.rowInFormation, row);
        EXPECT_EQ(ai.unitsInColumn, inColumn);
        const float y = Team::GetYPositionFromRow(row, inColumn);
        EXPECT_NEAR(ai.formationY, y, 1e-5f);
        EXPECT_NEAR(ai.Waypoint().x, goal - static_cast<float>(col) + team.GetXOffsetFromY(0, y), 1e-4f);
        EXPECT_EQ(ai.isAtFrontOfFormation, col == 0);
        EXPECT_EQ(ai.unitToFollowInFormation, col == 0 ? nullptr : grid[i - 4]);
    }
}

// Column numbers run on through the groups: giant 0, sword 1, miner 2, with 0.9 between them. Each
// column holds a single unit, so all three share the same y and slant, and only the distance
// behind the goal differs.
TEST(MoveInFormation, LaterGroupsStandBehindAndGiantsWaitAtTheDefendLineWhileGarrisoned) {
    BattleFixture battle("Plain");
    Team& team = battle.Friendly();
    Unit* giant = team.BuildUnit(UnitType::GIANT, true);
    Unit* sword = team.BuildUnit(UnitType::BERSERKER, true);
    Unit* miner = team.BuildUnit(UnitType::MINER, true);
    team.MoveInFormation(20, false, false);
    const float y = Team::GetYPositionFromRow(0, 1);
    const float slant = team.GetXOffsetFromY(0, y);
    EXPECT_NEAR(giant->ai->Waypoint().x, 20 + slant, 1e-4f);
    EXPECT_NEAR(sword->ai->Waypoint().x, 20 - 0.9f + slant, 1e-4f);
    EXPECT_NEAR(miner->ai->Waypoint().x, 20 - 1.8f + slant, 1e-4f);
    EXPECT_EQ(sword->ai->colInFormation, 1);
    EXPECT_EQ(miner->ai->colInFormation, 2);
    EXPECT_TRUE(sword->ai->isAtFrontOfFormation == false);

    team.Garrison();
    const float castle = team.castle->transform().position().x;
    EXPECT_NEAR(giant->ai->Waypoint().x, castle + 15 + slant, 1e-4f);
    EXPECT_TRUE(sword->isGarrisoned);
    EXPECT_FALSE(giant->isGarrisoned) << "giants never go inside";
    // The sword keeps the 0.9 of its column behind the giant's, even though the giant now waits
    // elsewhere.
    EXPECT_NEAR(sword->ai->Waypoint().x, castle - 1 - 0.9f + slant, 1e-4f);
}

// The enemy advances towards smaller x, so the unit at 25 is ahead of the one at 30. The front
// unit is worked out as the battle runs, hence the step before the check.
TEST(TeamUpdate, TheMostForwardUnitIsTheOneFurthestTowardsTheEnemy) {
    BattleFixture battle("Plain");
    battle.Start();
    Unit& back = battle.Place(battle.Enemy(), UnitType::BERSERKER, {30, -3});
    Unit& front = battle.Place(battle.Enemy(), UnitType::BERSERKER, {25, -3.5f});
    battle.RunFixedSteps(1);
    EXPECT_EQ(battle.Enemy().mostForwardUnit, &front);
    EXPECT_NE(battle.Enemy().mostForwardUnit, &back);
}

}  // namespace
