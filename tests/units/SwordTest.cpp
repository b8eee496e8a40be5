/*
 * These tests pin down the numbers and timing of the sword units: upgrade scaling, the jump attack
 * with its cool-down, the rage power and running drag. Units are placed in a fresh UnitField, then
 * either called directly or advanced through simulated time. Many expectations rest on the
 * fixture's template values, such as 10 attack damage, 25 jump damage, 100 health and a drag of
 * 2.5, so changing the fixture changes the results here.
 */
#include <gtest/gtest.h>

#include "../CaseNames.h"
#include "UnitField.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/Berserker.h"
#include "units/BerserkerAi.h"
#include "units/Minion.h"
#include "units/Thor.h"

namespace {

class SwordTest : public testing::Test {
protected:
    // THOR goes through this helper too, which works because Thor is a Berserker; Place casts with
    // dynamic_cast to a reference, so an unrelated type would throw std::bad_cast.
    Berserker& Sword(Team& team, engine::Vec2 at, UnitType type = UnitType::BERSERKER) {
        return field.Place<Berserker>(team, type, at);
    }
    static std::string Body(const Unit& unit) {
        const engine::TrackEntry* entry = unit.skeletonAnimation->state().GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }

    UnitField field;
};

struct UpgradeCase {
    int swordLevel;
    float attackDamage;
    float jumpAttackDamage;
};

class SwordUpgrades : public SwordTest, public testing::WithParamInterface<UpgradeCase> {};

// Both damages scale from the template by 1 + 0.2 × level, so level 3 gives 10 × 1.6 = 16 and 25 ×
// 1.6 = 40.
TEST_P(SwordUpgrades, DamageGrowsByAFifthPerLevelRoundedDown) {
    Berserker& sword = Sword(field.Friendly(), {10, -3.5f});
    sword.ScaleForUpgrades(0, GetParam().swordLevel);
    EXPECT_FLOAT_EQ(sword.attackDamage, GetParam().attackDamage);
    EXPECT_FLOAT_EQ(sword.jumpAttackDamage, GetParam().jumpAttackDamage);
}

// The test names are built from the level, and gtest requires unique names within a suite, so each
// case needs its own level.
INSTANTIATE_TEST_SUITE_P(Levels, SwordUpgrades,
                         testing::Values(UpgradeCase{0, 10, 25}, UpgradeCase{2, 14, 35}, UpgradeCase{3, 16, 40},
                                         UpgradeCase{1, 12, 30}),
                         [](const auto& info) { return casenames::CaseName("Level", info.param.swordLevel); });

TEST_F(SwordTest, ReInitialisingAPooledUnitStartsAgainFromTheTemplateNumbers) {
    Berserker& sword = Sword(field.Friendly(), {10, -3.5f});
    sword.ScaleForUpgrades(2, 3);
    EXPECT_FLOAT_EQ(sword.maxHealth, 140);
    sword.Init(&field.Enemy());
    EXPECT_FLOAT_EQ(sword.attackDamage, 10) << "an enemy keeps the template numbers";
    EXPECT_FLOAT_EQ(sword.maxHealth, 100);
    EXPECT_FLOAT_EQ(sword.health, 100);
    sword.Init(&field.Friendly());
    sword.ScaleForUpgrades(2, 3);
    // Init has to undo the earlier scaling before the next one. If upgrades were stacked, health
    // would go from 140 to 196 instead of staying at 140.
    sword.Init(&field.Friendly());
    sword.ScaleForUpgrades(2, 3);
    EXPECT_FLOAT_EQ(sword.attackDamage, 16) << "upgrades are never applied twice";
    EXPECT_FLOAT_EQ(sword.maxHealth, 140);
}

TEST_F(SwordTest, TheGeneralsSpeedUpgradeLowersItsRunningDragAndItsSwordCountsMore) {
    auto& thor = dynamic_cast<Thor&>(Sword(field.Friendly(), {10, -3.5f}, UnitType::THOR));
    thor.ScaleForUpgrades(2, 1);
    EXPECT_FLOAT_EQ(thor.runningDrag, 2.5f * 0.9f);
    // One sword level gives 13 here, against 12 for the plain BERSERKER at the same level.
    EXPECT_FLOAT_EQ(thor.attackDamage, 13);
    EXPECT_FLOAT_EQ(thor.maxHealth, 140);
    Berserker& sword = Sword(field.Friendly(), {10, -3.2f});
    sword.ScaleForUpgrades(2, 1);
    EXPECT_FLOAT_EQ(sword.runningDrag, 2.5f) << "the sword infantry's speed upgrade only adds health";
}

TEST_F(SwordTest, AJumpAttackWaitsOutItsCoolDownUnlessTheUnitIsSelected) {
    // Running past ten seconds first keeps the cool-down from holding back a unit that has never
    // jumped.
    field.RunSeconds(11);
    Berserker& sword = Sword(field.Friendly(), {10, -3.5f});
    sword.JumpAttack();
    ASSERT_TRUE(sword.IsInJumpAttack());
    field.RunSeconds(2);
    sword.JumpAttack();
    EXPECT_FALSE(sword.IsInJumpAttack()) << "2 s after the last one";
    // This makes 10.5 seconds since the first jump but only 8.5 since the refused one, so the
    // check also shows that a refused jump does not restart the cool-down.
    field.RunSeconds(8.5f);
    sword.JumpAttack();
    EXPECT_TRUE(sword.IsInJumpAttack()) << "more than 10 s after the last one";
    field.RunSeconds(2);
    sword.team->userControlledUnit = &sword;
    sword.JumpAttack();
    EXPECT_TRUE(sword.IsInJumpAttack()) << "the player's unit has no cool-down";
}

TEST_F(SwordTest, AJumpAttackHitsWithItsOwnDamageAndCountsAsAnAttack) {
    field.RunSeconds(11);
    Berserker& sword = Sword(field.Friendly(), {20, -3.5f});
    Unit& victim = field.Place(field.Enemy(), UnitType::MINION, {21, -3.5f});
    victim.maxHealth = victim.health = 1000;
    sword.JumpAttack();
    EXPECT_TRUE(sword.IsAttacking(true)) << "the jump is in no attack list and still an attack";
    EXPECT_FALSE(sword.CanAttack());
    // By 0.7 seconds the blow has landed once. The loss of 25 is the jump's own damage; an
    // ordinary swing would have taken 10.
    field.RunSeconds(0.7f);
    EXPECT_TRUE(sword.hasJumpAttackHit);
    EXPECT_FLOAT_EQ(1000 - victim.health, 25);
}

TEST_F(SwordTest, ASwingAndAJumpCountAsAnAttackUntilFourFifthsOfTheirAnimation) {
    struct Case {
        const char* name;
        bool jump;
    };
    const auto holdsItsDirection = [](const Berserker& sword) {
        return sword.IsAtEndOfAttackAnimationAndSoCanNotChangeDirections();
    };
    for (const Case& c : {Case{"swing", false}, Case{"jump", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one field, so each waits out the cool-down and then places a new unit.
        field.RunSeconds(11);
        Berserker& sword = Sword(field.Friendly(), {20, -3.5f});
        if (c.jump) sword.JumpAttack();
        else sword.Attack();
        engine::TrackEntry* body = sword.skeletonAnimation->state().GetCurrent(0);
        ASSERT_NE(body, nullptr);
        const float end = body->AnimationEnd();
        // The track time is set by hand and no frame runs, so only the animation position changes
        // between checks. The values sit just either side of the limits: 0.39 is below 0.4, while
        // 0.79 and 0.81 straddle 0.8. A swing therefore holds its direction only from about 0.4 to
        // 0.8, but a jump already holds it at 0.39.
        body->SetTrackTime(0.39f * end);
        EXPECT_EQ(holdsItsDirection(sword), c.jump) << "a swing may still turn before 0.4, a jump not";
        body->SetTrackTime(0.79f * end);
        EXPECT_TRUE(sword.IsAttacking(false));
        EXPECT_EQ(sword.IsInJumpAttack(), c.jump);
        EXPECT_TRUE(holdsItsDirection(sword));
        body->SetTrackTime(0.81f * end);
        EXPECT_FALSE(sword.IsAttacking(false)) << "past four fifths, the blow is done";
        EXPECT_FALSE(holdsItsDirection(sword));
    }
}

TEST_F(SwordTest, TheLungePushesTheUnitForwardUntilItsBlowLands) {
    field.RunSeconds(11);
    Berserker& sword = Sword(field.Friendly(), {20, -3.5f});
    sword.JumpAttack();
    // Place left the unit with zero velocity and no run command is given, so the forward speed and
    // distance come from the lunge.
    field.RunFrames(10);
    EXPECT_GT(sword.Velocity().x, 0.5f);
    EXPECT_GT(sword.X(), 20.05f);
}

TEST_F(SwordTest, AFrontLineUnitRunningOntoItsTargetsSpotJumps) {
    field.RunSeconds(11);
    Berserker& sword = Sword(field.Friendly(), {20, -3.5f});
    Unit& target = field.Place(field.Enemy(), UnitType::MINION, {25, -3.5f});
    sword.ai->target = &target;
    sword.ai->colInFormation = 0;
    // The spot lies 0.7 of the reach short of the target; the unit runs at 3 a second.
    const float spot = 25 - 0.7f * 1.1f;
    // The spot is 25 - 0.77 = 24.23 and the unit starts 3 short of it, at 21.23. At a speed of 3
    // it is one second away when the AI is updated.
    sword.SetPosition({spot - 3, -3.5f, 0});
    sword.rigidbody2d->SetVelocity({3, 0});
    static_cast<BerserkerAi&>(*sword.ai).Update();
    EXPECT_TRUE(sword.IsInJumpAttack());
}

// The fixture's rage hits × 1.5 and swings at 2, apart from the defaults: the numbers are the
// power's own.
TEST_F(SwordTest, RageSpeedsTheSwingAndLowersTheRunningDrag) {
    Berserker& sword = Sword(field.Friendly(), {20, -3.5f});
    Spell& rage = field.Cast(field.Friendly(), ShopData::Item::VORLASH_RAGE);
    // The swing has to start after the cast, since the check reads the time scale from the entry
    // this attack puts on the track.
    sword.Attack();
    const engine::TrackEntry* swing = sword.skeletonAnimation->state().GetCurrent(0);
    ASSERT_NE(swing, nullptr);
    EXPECT_FLOAT_EQ(swing->TimeScale(), 2);
    // A run command given just now makes UpdateDrag use the running drag, which rage lowers from
    // 2.5 to 1.5.
    sword.lastRunCommand = UnitField::Now();
    sword.UpdateDrag();
    EXPECT_FLOAT_EQ(sword.rigidbody2d->drag(), 2.5f - 1);
    field.RunFrames(1);
    ASSERT_NE(sword.rageParticleEffect, nullptr);
    EXPECT_TRUE(sword.rageParticleEffect->activeSelf());
    field.RunSeconds(rage.cooldown);
    EXPECT_FALSE(field.Friendly().IsSpellActive(ShopData::Item::VORLASH_RAGE)) << "the rage has run out";
    // The unit needs one more frame after the power ends to switch its effect off.
    field.RunFrames(1);
    EXPECT_FALSE(sword.rageParticleEffect->activeSelf());
}

TEST_F(SwordTest, RageMultipliesTheHitsOfTheFriendlySideOnly) {
    Berserker& friendly = Sword(field.Friendly(), {20, -3.5f});
    Unit& enemyVictim = field.Place(field.Enemy(), UnitType::MINION, {20.5f, -3.5f});
    Berserker& enemy = Sword(field.Enemy(), {30, -3.5f});
    Unit& friendlyVictim = field.Place(field.Friendly(), UnitType::MINION, {29.5f, -3.5f});
    for (Unit* victim : {&enemyVictim, &friendlyVictim}) victim->maxHealth = victim->health = 1000;
    enemy.directionFacing = -1;
    enemyVictim.directionFacing = -1;  // both blows land from the front
    field.Cast(field.Friendly(), ShopData::Item::VORLASH_RAGE);
    field.Cast(field.Enemy(), ShopData::Item::VORLASH_RAGE);
    // Hit is called directly, without a swing to prepare it, so the flag that marks a blow as
    // already landed is cleared by hand.
    friendly.hasHit = enemy.hasHit = false;
    friendly.Hit();
    enemy.Hit();
    // Both sides cast the same power, but only the friendly blow grows, to 10 × 1.5 = 15, while
    // the enemy's stays at 10.
    EXPECT_FLOAT_EQ(1000 - enemyVictim.health, 15);
    EXPECT_FLOAT_EQ(1000 - friendlyVictim.health, 10);
}

TEST_F(SwordTest, SwordKindsIgnoreTheBlockingDragAndSlowing) {
    Berserker& sword = Sword(field.Friendly(), {20, -3.5f});
    Minion& minion = field.Place<Minion>(field.Friendly(), UnitType::MINION, {20, -3.2f});
    // The list type is spelled out because the two pointers have different types, and a bare
    // braced list could not deduce a common one.
    for (Unit* unit : std::initializer_list<Unit*>{&sword, &minion}) {
        // A fresh block time and a halved animation speed are set together, and the drag must
        // still be the plain running value of 2.5.
        unit->blockTime = UnitField::Now();
        unit->lastRunCommand = UnitField::Now();
        unit->skeletonAnimation->timeScale = 0.5f;
        unit->UpdateDrag();
        EXPECT_FLOAT_EQ(unit->rigidbody2d->drag(), 2.5f) << unit->gameObject().name;
    }
}

}  // namespace
