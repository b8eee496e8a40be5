/*
 * Checks the decisions of the computer opponent: what it buys, when it garrisons or comes out, and
 * when it attacks or defends. The tests set up gold, targets, armies and times on the enemy team,
 * let the battle run so that the state settles, and then either ask a single rule or call Update
 * and read the build queue. Two tests instead hand an opponent to the level and let the running
 * battle drive it. Because the constructor of TeamAi sorts the team's unit types, tests that
 * change those types create their own opponent afterwards.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Statue.h"
#include "battle/TeamAi.h"
#include "platform/Time.h"

namespace {

// The fixture "Plain", 1000 gold a side, read as a level with mines. Sword 150, Archer 200,
// Giant 300 (two population), Miner 50. The level's own opponent is taken away, so only the
// test decides when the rules run.
class TeamAiTest : public testing::Test {
protected:
    // The level's fields are set before Start, so the battle already begins with them, and one
    // fixed step has run by the time a test body starts.
    TeamAiTest() : battle("Plain") {
        battle.CurrentLevel().goldDistrubtionType = Level::GOLD_DISTRIBUTION_TYPE::STANDARD;
        battle.CurrentLevel().enemyAi.reset(nullptr);
        battle.Start();
        battle.RunFixedSteps(1);
    }

    TeamAi& EnemyAi() { return enemyAi; }
    Team& Enemy() const { return battle.Enemy(); }
    // Puts `count` swords of a side at x, in formation order of arrival.
    void Army(Team& team, int count, float x) {
        // All units of one call share the same point, so the distance from a wall is the same for
        // the whole army.
        for (int i = 0; i < count; ++i) battle.Place(team, UnitType::BERSERKER, {x, -3.5f});
    }
    float EnemyWallX() const { return Enemy().wall->transform().position().x; }
    static float Now() { return static_cast<float>(engine::Time::time()); }

    BattleFixture battle;
    // Must be declared after battle: members are initialised in order of declaration, and this one
    // takes the battle's enemy team.
    TeamAi enemyAi{&battle.Enemy()};
};

TEST_F(TeamAiTest, BuyOrderSortsTheTypesWithUnlistedTypesFirst) {
    // A reference to the team's own list, so the comparison below sees the order the constructor
    // left in it.
    std::vector<UnitType>& types = Enemy().teamVariables->unitTypes;
    types = {UnitType::MINER, UnitType::ARCHER, UnitType::JOTUN, UnitType::BERSERKER, UnitType::GIANT};
    TeamAi ai(&Enemy());
    EXPECT_EQ(types, (std::vector<UnitType>{UnitType::JOTUN, UnitType::GIANT, UnitType::BERSERKER, UnitType::ARCHER,
                                            UnitType::MINER}));
    // Negative means the first type is bought earlier, positive that it is bought later, and 0
    // that the two rank equally.
    EXPECT_LT(TeamAi::CompareUnitTypes(UnitType::GIANT, UnitType::DRUID), 0);
    EXPECT_GT(TeamAi::CompareUnitTypes(UnitType::MINER, UnitType::ARCHER), 0);
    EXPECT_EQ(TeamAi::CompareUnitTypes(UnitType::THOR, UnitType::MINION), 0) << "both unlisted";
}

TEST_F(TeamAiTest, BuysTheFirstWantedTypeItCanAffordInBuyOrder) {
    Enemy().teamVariables->unitTypes = {UnitType::MINER, UnitType::BERSERKER, UnitType::GIANT};
    Enemy().teamVariables->buildTargets = {{UnitType::GIANT, 1}, {UnitType::BERSERKER, 2}, {UnitType::MINER, 3}};
    TeamAi ai(&Enemy());
    // With 200 gold the giant at 300 is out of reach, so the sword at 150 is bought and 50 is
    // left. The miner is wanted and cheap too, but comes later in the buy order.
    Enemy().gold = 200;
    battle.RunSeconds(2.1f);
    ai.Update();
    ASSERT_EQ(Enemy().buildQueue.size(), 1u) << "one purchase per decision";
    EXPECT_EQ(Enemy().buildQueue[0].type, UnitType::BERSERKER) << "the giant is too dear, the sword is next";
    EXPECT_EQ(Enemy().gold, 50);
    Enemy().buildQueue.clear();
    // Queue and gold are put back to what allowed the first purchase, so only the time since the
    // last decision can hold back the second one.
    Enemy().gold = 200;
    ai.Update();
    EXPECT_TRUE(Enemy().buildQueue.empty()) << "at most one decision every 2 s";
}

// All targets are 0 and therefore met. The giant, sword and archer cost 650 together, which leaves
// 350, still enough for another giant, so it is the busy queue and not the gold that stops the
// second Update.
TEST_F(TeamAiTest, WithEveryTargetMetItBuysOneOfEachNonMinerAndWaitsForTheQueue) {
    Enemy().teamVariables->unitTypes = {UnitType::MINER, UnitType::BERSERKER, UnitType::ARCHER, UnitType::GIANT};
    Enemy().teamVariables->buildTargets = {{UnitType::MINER, 0}, {UnitType::BERSERKER, 0}, {UnitType::ARCHER, 0},
                                           {UnitType::GIANT, 0}};
    TeamAi ai(&Enemy());
    Enemy().gold = 1000;
    battle.RunSeconds(2.1f);
    ai.Update();
    std::vector<UnitType> queued;
    for (const Team::UnitBuildQueue& entry : Enemy().buildQueue) queued.push_back(entry.type);
    EXPECT_EQ(queued, (std::vector<UnitType>{UnitType::GIANT, UnitType::BERSERKER, UnitType::ARCHER}));
    EXPECT_EQ(Enemy().gold, 1000 - 300 - 150 - 200);
    battle.RunSeconds(2.1f);
    ai.Update();
    EXPECT_EQ(Enemy().buildQueue.size(), 3u) << "nothing more while the queue is busy";
}

// At 250 gold the sword would be affordable, but its target is met while the giant's is not, so
// the gold must stay unspent.
TEST_F(TeamAiTest, AWantedUnitTooDearStopsTheExtraPurchases) {
    Enemy().teamVariables->unitTypes = {UnitType::BERSERKER, UnitType::GIANT};
    Enemy().teamVariables->buildTargets = {{UnitType::BERSERKER, 0}, {UnitType::GIANT, 1}};
    TeamAi ai(&Enemy());
    Enemy().gold = 250;
    battle.RunSeconds(2.1f);
    ai.Update();
    EXPECT_TRUE(Enemy().buildQueue.empty()) << "it saves for the giant";
}

TEST_F(TeamAiTest, ADefenceLevelsOpponentNeverBuysNorChangesStance) {
    battle.CurrentLevel().levelType = Level::LEVEL_TYPE::DEFENCE;
    Enemy().teamVariables->unitTypes = {UnitType::BERSERKER};
    battle.CurrentLevel().enemyAi.reset(std::make_unique<TeamAi>(&Enemy()));
    // Twelve swords close to the wall and ten seconds of running give the opponent both a reason
    // and the time to react, so an unchanged stance and an empty queue mean something.
    Army(battle.Friendly(), 12, EnemyWallX() - 5);
    battle.RunSeconds(10);
    EXPECT_TRUE(Enemy().buildQueue.empty());
    EXPECT_EQ(Enemy().NumberOfUnitsOfType(UnitType::BERSERKER), 0);
    EXPECT_EQ(Enemy().stance, Team::Stance::ATTACK);
}

// The populations are written straight into the teams and no step runs before the questions. Ten
// against none gives a balance of 10 - 0 = 10, while the ratio is fixed at 1 instead of dividing
// by zero. A target of 11 is missed and one of 10 is met, so reaching the target exactly is
// enough.
TEST_F(TeamAiTest, RatioIsOneAgainstNoArmyAndTheTargetDecidesTheAttack) {
    Enemy().Defend();
    Enemy().militaryPopulation = 10;
    battle.Friendly().militaryPopulation = 0;
    EXPECT_FLOAT_EQ(EnemyAi().BalanceOfPowersRatio(), 1);
    EXPECT_FLOAT_EQ(EnemyAi().BalanceOfPowers(), 10);
    Enemy().teamVariables->aiAttackMilitaryPopulationTarget = 11;
    EXPECT_FALSE(EnemyAi().ShouldAttack());
    Enemy().teamVariables->aiAttackMilitaryPopulationTarget = 10;
    EXPECT_TRUE(EnemyAi().ShouldAttack());
}

TEST_F(TeamAiTest, AGiantKeepsTheTeamAttackingAndOutOfTheCastle) {
    battle.Place(Enemy(), UnitType::GIANT, {30, -3.5f});
    // Eight swords outweigh the giant's population of two by 6, more than the margin of three that
    // sends other armies inside, and yet the team must stay out and attack.
    Army(battle.Friendly(), 8, EnemyWallX() - 6);
    battle.RunFixedSteps(1);
    EXPECT_FALSE(EnemyAi().ShouldGarrison());
    EXPECT_TRUE(EnemyAi().ShouldUnGarrison());
    EXPECT_TRUE(EnemyAi().ShouldAttack());
    EXPECT_FALSE(EnemyAi().ShouldDefend());
}

TEST_F(TeamAiTest, AnUndefendedWallIsGarrisonedEvenRightAfterTheLastGarrison) {
    Army(battle.Friendly(), 5, EnemyWallX() - 15);
    battle.RunFixedSteps(1);
    ASSERT_EQ(Enemy().militaryPopulation, 0);
    // Two seconds ago lies inside the 6 s wait, which would refuse a garrison if it were asked
    // first.
    EnemyAi().lastGarrisonTime = Now() - 2;
    EXPECT_TRUE(EnemyAi().ShouldGarrison()) << "the empty wall rule comes before the 6 s rule";
    // Only the statue's health changes between the two checks, so the answer flips because of it
    // alone.
    Enemy().statue->health = 299;
    EXPECT_FALSE(EnemyAi().ShouldGarrison()) << "a nearly fallen statue is defended in the open";
    EXPECT_TRUE(EnemyAi().ShouldUnGarrison());
}

struct GarrisonCase {
    const char* name;
    int own, enemy;
    float enemyDistance;  // of the enemy's army (and front unit) from the own wall
    // Counted back from the moment of the check: 3 falls inside the 6 s wait, 60 lies well beyond
    // it.
    float secondsSinceGarrison;
    bool underFire;
    bool garrisons;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class GarrisonRules : public TeamAiTest, public testing::WithParamInterface<GarrisonCase> {};

TEST_P(GarrisonRules, ApplyInOrder) {
    const GarrisonCase& c = GetParam();
    battle.RunSeconds(11);
    Army(Enemy(), c.own, EnemyWallX() - 25);
    Army(battle.Friendly(), c.enemy, EnemyWallX() - c.enemyDistance);
    battle.RunFixedSteps(1);
    // Times are set after the last step. The clock does not move again before the check, so the
    // gaps are exactly those of the case.
    EnemyAi().lastGarrisonTime = Now() - c.secondsSinceGarrison;
    if (c.underFire) {
        battle.Friendly().lastProjectileLaunchTime = Now();
        Enemy().lastTeamDamagedTime = Now();
    }
    EXPECT_EQ(EnemyAi().ShouldGarrison(), c.garrisons);
}

// The margin is strict: 2 against 6 is short by 4 and garrisons, 3 against 6 is short by 3 and
// does not. The same edge holds under fire, with 5 against 9 going in and 6 against 9 staying out.
// The remaining cases change one condition each, such as distance 18 instead of 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, GarrisonRules,
    testing::Values(GarrisonCase{"OutnumberedByMoreThanThreeNearTheWall", 2, 6, 14, 60, false, true},
                    GarrisonCase{"OutnumberedByThree", 3, 6, 14, 60, false, false},
                    GarrisonCase{"OutnumberedButFarAway", 2, 6, 18, 60, false, false},
                    GarrisonCase{"TooSoonAfterTheLastGarrison", 2, 6, 14, 3, false, false},
                    GarrisonCase{"UnderFireWithinThirtyAndWeak", 5, 9, 25, 60, true, true},
                    GarrisonCase{"UnderFireButStrongEnough", 6, 9, 25, 60, true, false},
                    GarrisonCase{"WeakButNotUnderFire", 5, 9, 25, 60, false, false}),
    [](const testing::TestParamInfo<GarrisonCase>& info) { return std::string(info.param.name); });

// Three against six is a balance of -3, which keeps the team inside. Three more swords make it 6 -
// 6 = 0, and the team may come out although the enemy has not moved.
TEST_F(TeamAiTest, AGarrisonedTeamComesOutWhenTheEnemyFallsBackOrIsMatched) {
    Enemy().Garrison();
    Army(Enemy(), 3, EnemyWallX() + 0.5f);
    Army(battle.Friendly(), 6, EnemyWallX() - 15);
    battle.RunFixedSteps(1);
    EXPECT_FALSE(EnemyAi().ShouldUnGarrison()) << "six against three at 15";
    Army(Enemy(), 3, EnemyWallX() + 0.5f);
    battle.RunFixedSteps(1);
    EXPECT_TRUE(EnemyAi().ShouldUnGarrison()) << "matched: balance 0 > -1";
}

// Update is not called here; the level runs the opponent as the battle advances. Four swords meet
// the target of 4 at first, then nine enemies bring the ratio to 4 / 9, about 0.44, and the team
// falls back.
TEST_F(TeamAiTest, TheStanceFollowsTheRulesEachFrame) {
    battle.CurrentLevel().enemyAi.reset(std::make_unique<TeamAi>(&Enemy()));
    Enemy().teamVariables->aiAttackMilitaryPopulationTarget = 4;
    Enemy().Defend();
    Army(Enemy(), 4, EnemyWallX() - 14);
    battle.RunSeconds(0.1f);
    EXPECT_EQ(Enemy().stance, Team::Stance::ATTACK) << "the target is reached against no army";
    Army(battle.Friendly(), 9, 10);
    battle.RunSeconds(0.1f);
    EXPECT_EQ(Enemy().stance, Team::Stance::DEFEND) << "4 against 9: ratio below 0.8";
}

}  // namespace
