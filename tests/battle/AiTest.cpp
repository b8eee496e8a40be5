/*
 * Tests how a unit's Ai judges range, picks and drops targets, retreats and turns round. The
 * fixture starts a battle on the "Plain" level; each test places units at chosen coordinates, sets
 * controller fields by hand where it needs them and then calls the methods directly, so results
 * hang on known positions and times. Limits are probed with values just to either side. Friendly
 * units look towards greater x and enemy units towards smaller x, which decides what counts as
 * ahead.
 */
#include <gtest/gtest.h>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle/Statue.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

class AiTest : public testing::Test {
protected:
    AiTest() : battle("Plain") { battle.Start(); }

    Unit& Sword(Team& team, engine::Vec2 at) { return battle.Place(team, UnitType::BERSERKER, at); }
    // Cast to float to be set into and compared with the controller's lastDirectionChangeTime.
    static float Now() { return static_cast<float>(engine::Time::time()); }

    BattleFixture battle;
};

struct AgroCase {
    float enemyAhead;
    bool inRange;
};

class AgroRange : public AiTest, public testing::WithParamInterface<AgroCase> {};

// With the unit at x 10, an enemy at 14.9 is in range and one at exactly 15 is not, so the limit
// itself is excluded. Behind the unit even 30 units still count, and a null target gives false.
TEST_P(AgroRange, CoversFiveUnitsAheadAndEverythingBehind) {
    Unit& unit = Sword(battle.Friendly(), {10, -3.5f});
    Unit& enemy = Sword(battle.Enemy(), {10 + GetParam().enemyAhead, -3.5f});
    EXPECT_EQ(unit.ai->InAgroRange(&enemy, &unit), GetParam().inRange);
    EXPECT_FALSE(unit.ai->InAgroRange(nullptr, &unit));
}

INSTANTIATE_TEST_SUITE_P(Cases, AgroRange,
                         testing::Values(AgroCase{4.9f, true}, AgroCase{5, false}, AgroCase{8, false},
                                         AgroCase{-2, true}, AgroCase{-30, true}),
                         [](const auto& info) {
                             return casenames::CaseName("Ahead", info.param.enemyAhead,
                                                        info.param.inRange ? "InRange" : "OutOfRange");
                         });

TEST_F(AiTest, AgroRangeLooksTheOtherWayForTheEnemy) {
    Unit& unit = Sword(battle.Enemy(), {30, -3.5f});
    Unit& ahead = Sword(battle.Friendly(), {25.5f, -3.5f});
    Unit& tooFar = Sword(battle.Friendly(), {24.9f, -3.5f});
    EXPECT_TRUE(unit.ai->InAgroRange(&ahead, &unit));
    EXPECT_FALSE(unit.ai->InAgroRange(&tooFar, &unit));
}

struct ReachCase {
    const char* name;
    // Column 0 is the front line.
    int column;
    float gap;
    float dy;
    // Along x; the target stands on the greater side, so a positive speed carries it away from the
    // unit.
    float targetSpeed;
    bool canAttack;
};

class AttackReach : public AiTest, public testing::WithParamInterface<ReachCase> {};

// Fixture swords reach 1.1 in both lines; the multiplier of 2 only counts in the front line.
TEST_P(AttackReach, DependsOnTheColumnTheTargetsFlightAndTheRow) {
    const ReachCase& c = GetParam();
    Unit& unit = Sword(battle.Friendly(), {10, -3.5f});
    Unit& target = Sword(battle.Enemy(), {10 + c.gap, -3.5f + c.dy});
    unit.attackRangeMultiplier = 2;
    unit.ai->colInFormation = c.column;
    target.rigidbody2d->SetVelocity({c.targetSpeed, 0});
    EXPECT_EQ(unit.ai->CanAttack(&target, &unit), c.canAttack);
}

// The cases put the front line's limit between 1.7 and 1.8 and the second line's between 0.85 and
// 1.0. A target fleeing at speed 2 must be nearer, between 0.5 and 0.6, which fits a quarter of
// 1.1 * 2 = 0.55. The height limit lies between 0.19 and 0.21.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackReach,
    testing::Values(ReachCase{"FrontLineWithMultiplier", 0, 1.7f, 0, 0, true},
                    ReachCase{"FrontLineBeyondReach", 0, 1.8f, 0, 0, false},
                    ReachCase{"SecondLineWithoutMultiplier", 1, 0.85f, 0, 0, true},
                    ReachCase{"SecondLineIgnoresTheMultiplier", 1, 1.0f, 0, 0, false},
                    ReachCase{"FleeingTargetNeedsAQuarterOfTheReach", 0, 0.6f, 0, 2, false},
                    ReachCase{"FleeingTargetWithinAQuarter", 0, 0.5f, 0, 2, true},
                    ReachCase{"SlowRetreatCountsAsStanding", 0, 1.7f, 0, 0.9f, true},
                    ReachCase{"ApproachingTargetCountsAsStanding", 0, 1.7f, 0, -2, true},
                    ReachCase{"AnotherRowIsOutOfReach", 0, 0.5f, 0.21f, 0, false},
                    ReachCase{"NearlyTheSameRow", 0, 0.5f, 0.19f, 0, true}),
    [](const testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

// The two stand 0.5 apart in the same row, closer than gaps that AttackReach accepts for a
// standing target, so it is the wall between them that forbids the attack.
TEST_F(AiTest, NoAttackFromBehindTheOwnWall) {
    const float wall = battle.game->friendlyWall->transform().position().x;
    Unit& unit = Sword(battle.Friendly(), {wall - 0.2f, -3.5f});
    Unit& target = Sword(battle.Enemy(), {wall + 0.3f, -3.5f});
    EXPECT_FALSE(unit.ai->CanAttack(&target, &unit));
}

// NeedsToRunAway remembers an earlier turn back, so the order of calls matters: castle + 18 gives
// true after 21.5 but false after 16.5. The gap between the two limits keeps a defender from
// wavering at a single border.
TEST_F(AiTest, DefendersTurnHomePastTwentyOneAndEngageAgainOnlyBelowSeventeen) {
    const float castle = battle.Friendly().castle->transform().position().x;
    Unit& unit = Sword(battle.Friendly(), {castle + 21.5f, -3.5f});
    Ai& ai = *unit.ai;
    EXPECT_TRUE(ai.NeedsToRunAway());
    unit.transform().localPosition.x = castle + 18;
    EXPECT_TRUE(ai.NeedsToRunAway()) << "once turned back, the limit is 17";
    unit.transform().localPosition.x = castle + 16.5f;
    EXPECT_FALSE(ai.NeedsToRunAway());
    unit.transform().localPosition.x = castle + 18;
    EXPECT_FALSE(ai.NeedsToRunAway()) << "back under 21 again";
    // This enemy is only 0.5 away, yet it is neither in agro range nor attackable, because the
    // defender stands past 21.
    Unit& enemy = Sword(battle.Enemy(), {castle + 22, -3.5f});
    unit.transform().localPosition.x = castle + 21.5f;
    EXPECT_FALSE(ai.InAgroRange(&enemy, &unit));
    EXPECT_FALSE(ai.CanAttack(&enemy, &unit));
    battle.Friendly().Attack();
    EXPECT_FALSE(ai.NeedsToRunAway()) << "only defenders are held back";
    ASSERT_TRUE(battle.Friendly().Defend());
    // A unit still marked as turned back would answer true at 18, so false shows that the spell of
    // attacking cleared the mark.
    unit.transform().localPosition.x = castle + 18;
    EXPECT_FALSE(ai.NeedsToRunAway()) << "an attack forgets the turn back: the limit is 21 again";
}

TEST_F(AiTest, AGarrisonedArmyRunsHomeExceptGiants) {
    Unit& sword = Sword(battle.Friendly(), {10, -3.5f});
    // Placed on the same spot as the sword, so that the unit type alone explains the different
    // answers.
    Unit& giant = battle.Place(battle.Friendly(), UnitType::GIANT, {10, -3.5f});
    battle.Friendly().Garrison();
    EXPECT_TRUE(sword.ai->NeedsToRunAway());
    EXPECT_FALSE(giant.ai->NeedsToRunAway());
    EXPECT_FALSE(sword.CanAttack());
    EXPECT_TRUE(giant.CanAttack());
}

TEST_F(AiTest, AUnitThatTurnedLessThanASecondAgoOnlyCorrectsItsHeight) {
    Unit& unit = Sword(battle.Friendly(), {10, -3.5f});
    Ai& ai = *unit.ai;
    // Facing and intended direction both point away from the target at x 5, so reaching it takes a
    // reversal.
    unit.directionFacing = unit.intendedRunDirection = 1;
    // Half a second since the last turn holds the unit back; the 1.5 seconds set further down let
    // it reverse.
    ai.lastDirectionChangeTime = Now() - 0.5f;
    ai.RunToTarget(&unit, {5, -3}, false);
    EXPECT_EQ(unit.intendedRunDirection, 1) << "no reversal yet";
    ai.lastDirectionChangeTime = Now() - 1.5f;
    ai.RunToTarget(&unit, {5, -3}, false);
    EXPECT_EQ(unit.intendedRunDirection, -1);
    EXPECT_FLOAT_EQ(ai.lastDirectionChangeTime, Now()) << "still facing away: the turn starts now";
}

TEST_F(AiTest, BehindItsOwnWallAUnitMayReverseAtOnce) {
    const float wall = battle.game->friendlyWall->transform().position().x;
    Unit& unit = Sword(battle.Friendly(), {wall - 0.5f, -3.5f});
    unit.directionFacing = unit.intendedRunDirection = 1;
    // A turn made this very moment would hold the unit back in the open; standing behind the wall
    // lifts the wait.
    unit.ai->lastDirectionChangeTime = Now();
    unit.ai->RunToTarget(&unit, {wall - 3, -3.5f}, false);
    EXPECT_EQ(unit.intendedRunDirection, -1);
}

TEST_F(AiTest, TheFrontOfARowChargesWhileOthersOnlyChargeStatues) {
    Unit& front = Sword(battle.Friendly(), {10, -3.5f});
    Unit& enemy = Sword(battle.Enemy(), {13, -3.5f});
    Ai& ai = *front.ai;
    // Puts the last turn long past, so that the one-second hold cannot hide the decision under
    // test.
    ai.lastDirectionChangeTime = -10;
    // The waypoint lies behind at x 6 and the enemy ahead at 13, so the run direction tells which
    // one the unit chose: -1 for its place, 1 for the enemy.
    ai.SetWaypoint({6, -3.5f});
    front.directionFacing = front.intendedRunDirection = -1;

    ai.isAtFrontOfFormation = false;
    ai.target = &enemy;
    ai.Update();
    EXPECT_EQ(front.intendedRunDirection, -1) << "a unit further back keeps to its place";

    // Time and target are set again because an update can change both.
    ai.lastDirectionChangeTime = -10;
    ai.isAtFrontOfFormation = true;
    ai.target = &enemy;
    ai.Update();
    EXPECT_EQ(ai.target, &enemy);
    EXPECT_EQ(front.intendedRunDirection, 1) << "the row's front charges";
    EXPECT_TRUE(ai.IsInTheFormation());
}

TEST_F(AiTest, AFrozenUnitsControllerDoesNothing) {
    Unit& unit = Sword(battle.Friendly(), {10, -3.5f});
    Sword(battle.Enemy(), {11, -3.5f});
    unit.Freeze();
    unit.ai->target = nullptr;
    // Twenty updates with an enemy one unit ahead give the controller repeated chances to pick a
    // target, and it must take none.
    for (int i = 0; i < 20; ++i) unit.ai->Update();
    EXPECT_EQ(unit.ai->target, nullptr);
    EXPECT_FALSE(unit.ai->IsInTheFormation());
}

TEST_F(AiTest, StatuesAndMinersLookFurtherAwayAndOtherRowsMuchFurther) {
    Unit& unit = Sword(battle.Friendly(), {10, -3.5f});
    // At the unit's own height, so the sword and the miner differ from it in x alone.
    unit.ai->formationY = -3.5f;
    Unit& sword = Sword(battle.Enemy(), {12, -3.5f});
    Unit& miner = battle.Place(battle.Enemy(), UnitType::MINER, {12, -3.5f});
    Unit& otherRow = Sword(battle.Enemy(), {12, -3.0f});
    // At the same 2 units the miner counts three times as far, giving 6. The other row's height
    // difference of 0.5 is weighted by 10, giving sqrt(4 + 25), about 5.4. A statue's x distance
    // is weighted by 15, hence the 225 below.
    EXPECT_NEAR(unit.ai->AiDistance(&sword, &unit), 2, 1e-4f);
    EXPECT_NEAR(unit.ai->AiDistance(&miner, &unit), 6, 1e-4f);
    EXPECT_NEAR(unit.ai->AiDistance(&otherRow, &unit), std::sqrt(4.0f + 25.0f), 1e-4f);
    const Unit& statue = *battle.game->enemyStatue;
    const float dx = statue.X() - 10, dy = (statue.Y() + 3.5f) * 10;
    EXPECT_NEAR(unit.ai->AiDistance(&statue, &unit), std::sqrt(225 * dx * dx + dy * dy), 1e-2f);
}

TEST_F(AiTest, ANewTargetMustBeClearlyNearerWhileTheCurrentOneIsInReach) {
    Unit& unit = Sword(battle.Friendly(), {10, -3.5f});
    unit.ai->formationY = -3.5f;
    Unit& current = Sword(battle.Enemy(), {12, -3.5f});
    Unit& slightlyNearer = Sword(battle.Enemy(), {11.8f, -3.5f});
    unit.ai->target = &current;
    // Many calls, so that the test does not depend on a single one reconsidering the target.
    for (int i = 0; i < 200; ++i) unit.ai->UpdateTarget();
    EXPECT_EQ(unit.ai->target, &current) << "1.8 is not 20 % nearer than 2";
    // At 1.5 it beats the bound of 1.6, which is 20 % below the current target's 2; the one at 1.8
    // did not.
    Unit& muchNearer = Sword(battle.Enemy(), {11.5f, -3.5f});
    for (int i = 0; i < 200; ++i) unit.ai->UpdateTarget();
    EXPECT_EQ(unit.ai->target, &muchNearer);
    EXPECT_NE(unit.ai->target, &slightlyNearer);
}

TEST_F(AiTest, AGarrisonedTargetIsDropped) {
    const float wall = battle.game->enemyWall->transform().position().x;
    Unit& unit = Sword(battle.Friendly(), {wall - 3, -3.5f});
    Unit& inside = Sword(battle.Enemy(), {wall + 1, -3.5f});
    battle.Enemy().Garrison();
    // Guards the premise: if the enemy were not garrisoned, losing it as a target would prove
    // nothing about the rule.
    ASSERT_TRUE(inside.IsGarrisoned());
    unit.ai->target = &inside;
    unit.ai->UpdateTarget();
    EXPECT_NE(unit.ai->target, &inside);
}

}  // namespace
