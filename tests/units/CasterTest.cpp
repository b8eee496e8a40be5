/*
 * Checks the two spell-using units: the Druid, which summons minions and stuns enemies with a fire
 * wave, and the Ilvane, which heals teammates. Cooldown tests compare the time of the last
 * accepted cast with the field's clock, so a refused cast shows as a time that did not move.
 * Several rules differ between player and computer, and the tests switch sides through the team,
 * the selected unit or the difficulty. Difficulty is a static value that survives a test and has
 * to be put back.
 */
#include <gtest/gtest.h>

#include "../CaseNames.h"
#include "UnitField.h"
#include "battle/Statue.h"
#include "campaign/core/CampaignData.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/Druid.h"
#include "units/Ilvane.h"

namespace {

class CasterTest : public testing::Test {
protected:
    // Without this reset, a test that raises the difficulty would change the minion limits of
    // those that run after it.
    ~CasterTest() override { CampaignData::difficulty = 0; }

    Druid& Caster(Team& team, engine::Vec2 at) { return field.Place<Druid>(team, UnitType::DRUID, at); }
    Unit& Dummy(Team& team, engine::Vec2 at, float health = 1000) {
        Unit& unit = field.Place(team, UnitType::MINION, at);
        unit.maxHealth = unit.health = health;
        return unit;
    }

    UnitField field;
};

struct LimitCase {
    bool friendly;
    int summonLevel;
    int difficulty;
    int limit;
};

class MinionLimits : public CasterTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(MinionLimits, ByUpgradeForThePlayerAndByDifficultyForTheComputer) {
    const LimitCase& c = GetParam();
    // The caster asked is friendly in every case, so the answer has to come from the three
    // arguments and not from the caster's own team.
    EXPECT_EQ(Caster(field.Friendly(), {10, -3.5f}).MinionLimit(c.friendly, c.summonLevel, c.difficulty), c.limit);
}

// The player gets 2 plus the summon level, so level 2 gives 4. The computer gets 3 on difficulty 0
// and 4 on difficulties 1 and 2; its summon level of 3 in the last case adds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, MinionLimits,
                         testing::Values(LimitCase{true, 0, 0, 2}, LimitCase{true, 2, 0, 4}, LimitCase{false, 0, 0, 3},
                                         LimitCase{false, 0, 1, 4}, LimitCase{false, 3, 2, 4}),
                         [](const auto& info) {
                             return casenames::CaseName(info.param.friendly ? "Friendly" : "Enemy", "Summon",
                                                        info.param.summonLevel, "Difficulty", info.param.difficulty);
                         });

TEST_F(CasterTest, AComputerCasterOnHardKeepsFourMinions) {
    // Set before the caster is placed, because its limit is read straight afterwards without any
    // time passing.
    CampaignData::difficulty = 1;
    EXPECT_EQ(Caster(field.Enemy(), {40, -3.5f}).maxMinions, 4);
}

TEST_F(CasterTest, ACasterSummonsUpToItsLimitAndADeadMinionFreesItsPlace) {
    Druid& druid = Caster(field.Friendly(), {12, -3.5f});
    ASSERT_EQ(druid.maxMinions, 2);
    const int before = field.Friendly().NumberOfUnitsOfType(UnitType::MINION);
    field.RunSeconds(30);
    EXPECT_EQ(druid.minions.size(), 2u);
    EXPECT_EQ(field.Friendly().NumberOfUnitsOfType(UnitType::MINION), before + 2);
    druid.minions[0]->TakeDamage(10000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    // The druid drops the dead minion from its list only when time advances, so one frame has to
    // pass before the count.
    field.RunFrames(1);
    EXPECT_EQ(druid.minions.size(), 1u);
    field.RunSeconds(8);
    EXPECT_EQ(druid.minions.size(), 2u);
}

TEST_F(CasterTest, TheFireWaveTakesTheFirstThreeEnemiesInFrontAndSparesThoseBehind) {
    Druid& druid = Caster(field.Friendly(), {20, -3.5f});
    std::vector<Unit*> ahead;
    // Five targets stand from 21 to 23, two more than the wave may take, so the limit of three
    // really decides.
    for (int i = 0; i < 5; ++i) ahead.push_back(&Dummy(field.Enemy(), {21 + 0.5f * static_cast<float>(i), -3.5f}));
    Unit& behind = Dummy(field.Enemy(), {19, -3.5f});
    druid.directionFacing = 1;
    // Called directly, so neither the cooldown nor the cast itself can get in the way.
    druid.StunOpponents();
    std::vector<Unit*> hit;
    for (Unit* unit : field.Enemy().units)
        if (unit->IsStunned()) hit.push_back(unit);
    ASSERT_EQ(hit.size(), 3u);
    for (Unit* unit : hit) {
        EXPECT_NE(unit, &behind);
        EXPECT_LT(unit->health, 1000);
    }
    const std::vector<Unit*>& list = field.Enemy().units;
    EXPECT_EQ(std::vector<Unit*>(list.begin(), list.begin() + 3), hit) << "the enemy's list order decides";
    EXPECT_FALSE(behind.IsStunned());
    EXPECT_FLOAT_EQ(behind.health, 1000);
}

TEST_F(CasterTest, AFireWaveWithinSixSecondsOfTheLastIsRefused) {
    Druid& druid = Caster(field.Enemy(), {40, -3.5f});
    // Waits past the six seconds first, so that the opening cast is accepted.
    field.RunSeconds(6.5f);
    druid.CastStun();
    ASSERT_FLOAT_EQ(druid.lastStunCast, UnitField::Now());
    field.RunSeconds(2);
    druid.CastStun();
    EXPECT_LT(druid.lastStunCast, UnitField::Now() - 1.5f);
    // The value is the share of the wait that has passed: 2 of 6 seconds give 0.33.
    EXPECT_NEAR(druid.StunCooldown(), 2.0f / 6, 0.01f);
}

TEST_F(CasterTest, ThePlayersCasterSummonsEveryFourSecondsTheComputersEveryFive) {
    Druid& druid = Caster(field.Friendly(), {12, -3.5f});
    field.RunSeconds(8);
    ASSERT_EQ(druid.minions.size(), 1u) << "one summoned after 5 s, the next one's place is free";
    // 4.5 s lies between the two waits, so the same cast is refused at 5 s and accepted at 4 s.
    // Selecting the druid is what changes the wait; its team stays the same.
    druid.lastSummonCast = UnitField::Now() - 4.5f;
    druid.CastSummon();
    EXPECT_LT(druid.lastSummonCast, UnitField::Now() - 4) << "a computer caster waits 5 s";
    field.Friendly().SetUnitSelected(&druid);
    druid.CastSummon();
    EXPECT_FLOAT_EQ(druid.lastSummonCast, UnitField::Now());
}

// ---- the healer ----

class HealerTest : public CasterTest {
protected:
    HealerTest() {
        // The wounded unit stands among tempting wrong choices: an unhurt teammate, a statue at 10
        // health and an enemy at 100, each within a few units of the healer.
        const float home = field.game->friendlyStatue->X();
        healer = &field.Place<Ilvane>(field.Friendly(), UnitType::ILVANE, {home + 1, -3.5f});
        wounded = &Dummy(field.Friendly(), {home + 2, -3.5f});
        wounded->health = 500;
        Dummy(field.Friendly(), {home + 2.5f, -3.5f});
        field.game->friendlyStatue->health = 10;
        Dummy(field.Enemy(), {home + 2, -3.5f}).health = 100;
    }

    Ilvane* healer;
    Unit* wounded;
};

TEST_F(HealerTest, OnlyAWoundedTeammateIsEverChosen) {
    // The choice is repeated because a single call may leave no target, which the loop allows; any
    // target that does appear must be the wounded unit.
    for (int i = 0; i < 300; ++i) {
        healer->ai->UpdateTarget();
        if (healer->ai->target) {
            ASSERT_EQ(healer->ai->target, wounded);
        }
    }
    EXPECT_EQ(healer->ai->target, wounded);
}

TEST_F(HealerTest, TheHealerThePlayerControlsHealsHalfAsMuchAgain) {
    healer->ai->target = wounded;
    healer->Hit();
    // One hit heals 40, from 500 to 540. Under the player's control it heals 40 * 1.5 = 60, which
    // gives 600.
    EXPECT_FLOAT_EQ(wounded->health, 540);
    healer->team->userControlledUnit = healer;
    healer->Hit();
    healer->team->userControlledUnit = nullptr;
    EXPECT_FLOAT_EQ(wounded->health, 600);
}

TEST_F(HealerTest, ACurrentTargetInReachIsLeftOnlyForOneClearlyMoreHurt) {
    healer->ai->target = wounded;
    Unit& slightlyWorse = Dummy(field.Friendly(), {healer->X() + 1.5f, -3.5f});
    slightlyWorse.health = 450;
    for (int i = 0; i < 200; ++i) healer->ai->UpdateTarget();
    EXPECT_EQ(healer->ai->target, wounded) << "0.45 is not 20 % below 0.5";
    // To win the healer over, a teammate must be at 0.5 * 0.8 = 0.4 of its health or lower. 450 of
    // 1000 is 0.45 and loses; 400 is exactly 0.4 and wins.
    slightlyWorse.health = 400;
    for (int i = 0; i < 200; ++i) healer->ai->UpdateTarget();
    EXPECT_EQ(healer->ai->target, &slightlyWorse);
}

}  // namespace
