/*
 * Plays short battles on a UnitField to pin down how giants differ from other units: blows that
 * land on several targets, damage factors, resistance to stuns, health upgrades, a swing that
 * locks the facing, and the boss's end. The fixture places the units; a test then calls their
 * methods directly or lets the field run, and reads back health, scale and timing. What a unit
 * does in its update shows only after RunFrames or RunSeconds. The upgrade level and the OnKilled
 * listeners are static and outlive a field, so the tests that touch them put them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UnitField.h"
#include "battle/AssetCache.h"
#include "battle/Statue.h"
#include "campaign/core/CampaignData.h"
#include "platform/scene/SkeletonAnimation.h"
#include "units/BattleEffect.h"
#include "units/Giant.h"
#include "units/GiantBoss.h"
#include "units/Jotun.h"

namespace {

class GiantTest : public testing::Test {
protected:
    Giant& Big(Team& team, engine::Vec2 at, UnitType type = UnitType::GIANT) { return field.Place<Giant>(team, type, at); }
    // Gives the unit 10000 health, far more than the blows here take, so it survives and the
    // damage is simply 10000 minus what is left. Facing is set after placing because the damage
    // checks rely on plain blows from the front.
    Unit& Dummy(Team& team, engine::Vec2 at, UnitType type = UnitType::MINION) {
        Unit& unit = field.Place(team, type, at);
        unit.maxHealth = unit.health = 10000;
        unit.directionFacing = -1;  // facing the giant: no blows from behind
        return unit;
    }

    UnitField field;
};

TEST_F(GiantTest, ABlowHitsTheFirstThreeInFrontAndNeverOneBehind) {
    Giant& giant = Big(field.Friendly(), {20, -3.5f});
    std::vector<Unit*> ahead;
    // The five stand at x = 20.5, 20.8, 21.1, 21.4 and 21.7, nearest first, so the first three
    // entries of ahead are the ones the blow must pick.
    for (int i = 0; i < 5; ++i) ahead.push_back(&Dummy(field.Enemy(), {20.5f + 0.3f * static_cast<float>(i), -3.5f}));
    Unit& behind = Dummy(field.Enemy(), {19.5f, -3.5f});
    giant.directionFacing = 1;
    giant.HitWithDamage(30);
    int hit = 0;
    for (Unit* unit : field.Enemy().units) {
        if (unit->health < unit->maxHealth) {
            ++hit;
            EXPECT_TRUE(unit->IsStunned()) << "a blow stuns and throws back";
        }
    }
    EXPECT_EQ(hit, 3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(10000 - ahead[i]->health, 30) << i;
    EXPECT_FLOAT_EQ(behind.health, 10000);
    // The list of targets must be empty again after the blow, or the next one would start with
    // leftovers from this one.
    EXPECT_TRUE(giant.targetsToHit.empty());
}

TEST_F(GiantTest, BlowsHitGiantsTwoAndAHalfTimesAndStatuesFourTimes) {
    Giant& giant = Big(field.Friendly(), {20, -3.5f});
    Unit& other = Dummy(field.Enemy(), {21, -3.5f}, UnitType::GIANT);
    // HitTarget takes the plain damage and applies the factor for the target's kind: 30 * 2.5 = 75
    // here, and 30 * 4 = 120 for the statue below.
    giant.HitTarget(&other, 30);
    EXPECT_FLOAT_EQ(10000 - other.health, 75);
    Statue& statue = *field.game->enemyStatue;
    const float before = statue.health;
    giant.HitTarget(&statue, 30);
    EXPECT_FLOAT_EQ(before - statue.health, 120);
}

TEST_F(GiantTest, GiantsShrugOffStunsAndShieldsAndAreSlowedLess) {
    Giant& giant = Big(field.Enemy(), {30, -3.5f});
    giant.Stun(5, true);
    EXPECT_FALSE(giant.IsStunned());
    // The pose is played by name on track 1, above the body's own animation, so that TakeDamage
    // has a shield pose to find. The full 10 points must still go through.
    giant.PlayAnimation("Block", true, 1, 1);
    giant.TakeDamage(10, 1, nullptr, false, true, Unit::DAMAGE_TYPE::NORMAL);
    EXPECT_FLOAT_EQ(giant.maxHealth - giant.health, 10) << "a shield pose would have taken 70 %";
    giant.Slow();
    // Slow() is checked through the animation speed, which is read after one frame has passed.
    field.RunFrames(1);
    EXPECT_FLOAT_EQ(giant.skeletonAnimation->timeScale, 0.75f);
}

TEST_F(GiantTest, TheHealthUpgradeGrowsHealthAndBodyOfThePlayersGiantsOnly) {
    Giant& giant = Big(field.Friendly(), {10, -3.5f});
    // Level 2 makes 600 out of the base 400, which is the same factor of 1.5 that ScaleBody gives
    // the body.
    giant.ScaleForUpgrade(2);
    EXPECT_FLOAT_EQ(giant.maxHealth, 600);
    EXPECT_FLOAT_EQ(giant.health, 600);
    engine::Skeleton& body = giant.skeletonAnimation->skeleton();
    giant.ScaleBody(body, 2);
    EXPECT_FLOAT_EQ(body.Scale().x, 1.5f);
    // Init with the enemy team starts the same giant over: health goes back to 400 and the body to
    // scale 1, though it was upgraded a moment ago.
    giant.Init(&field.Enemy());
    EXPECT_FLOAT_EQ(giant.maxHealth, 400);
    EXPECT_FLOAT_EQ(body.Scale().y, 1) << "an enemy giant has its own size";
}

// The upgrade's size is for the menus: in battle a stronger giant looks as big as any, as its
// hit box is.
TEST_F(GiantTest, TheHealthUpgradeLeavesTheGiantItsOwnSizeInBattle) {
    // The level has to be set before the giant is placed. It goes back to 0 once both giants
    // stand, since it is static and would reach later tests.
    CampaignData::SetUpgradeLevel("giant_health", 2);
    Giant& upgraded = Big(field.Friendly(), {20, -3.5f});
    Giant& plain = Big(field.Enemy(), {30, -3.5f});
    CampaignData::SetUpgradeLevel("giant_health", 0);
    field.RunFrames(3);
    EXPECT_FLOAT_EQ(upgraded.maxHealth, 1.5f * plain.maxHealth) << "the upgrade took";
    const engine::Skeleton& body = upgraded.skeletonAnimation->skeleton();
    // Only the size matters here, so the sign of the x scale is dropped; the two giants belong to
    // opposite teams and may be mirrored.
    EXPECT_FLOAT_EQ(std::fabs(body.Scale().x), 1);
    EXPECT_FLOAT_EQ(body.Scale().y, 1);
    EXPECT_FLOAT_EQ(std::fabs(upgraded.skeletonAnimation->transform().localScale.x),
                    std::fabs(plain.skeletonAnimation->transform().localScale.x))
        << "at the same depth, the same size";
}

TEST_F(GiantTest, AGiantCannotTurnDuringMostOfItsSwing) {
    Giant& giant = Big(field.Friendly(), {10, -3.5f});
    giant.PlayAnimation("Giant-Attack", false, 1, 0);
    field.RunFrames(2);
    EXPECT_TRUE(giant.IsAtEndOfAttackAnimationAndSoCanNotChangeDirections());
    // The request to turn left must be ignored while the swing holds the giant, so the facing
    // stays at 1.
    giant.FaceDirection(-1);
    EXPECT_FLOAT_EQ(giant.directionFacing, 1);
    field.RunSeconds(1.3f);
    EXPECT_FALSE(giant.IsAtEndOfAttackAnimationAndSoCanNotChangeDirections());
}

TEST_F(GiantTest, TheBeatenBossStaysOnTheFieldAndRaisesNoKillNotice) {
    Giant& boss = Big(field.Enemy(), {40, -3.5f}, UnitType::GIANT_BOSS);
    int notices = 0;
    // The listener counts into a local variable by reference, so it must be removed before the
    // test returns. Removing it right after the blow also limits the count to this death.
    const int handle = Unit::OnKilled.add([&](Unit&) { ++notices; });
    boss.TakeDamage(100000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    Unit::OnKilled.remove(handle);
    EXPECT_EQ(notices, 0);
    // The boss leaves the team's list of units at once, yet its object must still be active 30
    // seconds later.
    EXPECT_EQ(std::count(field.Enemy().units.begin(), field.Enemy().units.end(), &boss), 0);
    field.RunSeconds(30);
    EXPECT_TRUE(boss.gameObject().activeSelf());
}

// ---- the ice giant ----

TEST_F(GiantTest, TheIceGiantTakesItsNumbersFromTheConfiguration) {
    Jotun& jotun = field.Place<Jotun>(field.Friendly(), UnitType::JOTUN, {10, -3.5f});
    EXPECT_EQ(jotun.cost, 900);
    EXPECT_FLOAT_EQ(jotun.maxHealth, 1500);
    EXPECT_FLOAT_EQ(jotun.attackDamage, 70);
    EXPECT_FLOAT_EQ(jotun.attackRange, 3);
    EXPECT_FLOAT_EQ(jotun.attackCooldownInSeconds, 4);
    EXPECT_FLOAT_EQ(jotun.runPower, 90);
    EXPECT_EQ(Unit::GetUnitData(UnitType::JOTUN)->cost, 900) << "its price too";
}

TEST_F(GiantTest, TheIceGiantWaitsOutItsCoolDownAfterEachSmokeWave) {
    Jotun& jotun = field.Place<Jotun>(field.Friendly(), UnitType::JOTUN, {20, -3.5f});
    Unit& victim = Dummy(field.Enemy(), {21, -3.5f});
    jotun.directionFacing = 1;
    jotun.Attack();
    field.RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(10000 - victim.health, 70);
    EXPECT_TRUE(victim.IsStunned());
    // The cool-down is 4 seconds and 0.8 have run since Attack(), so at least about 3.2 must be
    // left.
    EXPECT_GT(jotun.timeTillNextAttack, 3);
    bool smoke = false;
    for (BattleEffect* effect : field.engine.world().FindObjectsOfType<BattleEffect>())
        smoke |= effect->gameObject().name.find("SmokeWave") != std::string::npos && effect->gameObject().activeSelf();
    EXPECT_TRUE(smoke);
    // The controller swings again as soon as it may: the next blow comes a cool-down later.
    const float firstBlow = UnitField::Now();
    while (victim.health > 10000 - 140 && UnitField::Now() < firstBlow + 10) field.RunFrames(1);
    // The loop ends when the second blow of 70 brings the victim down to 9860, or gives up after
    // 10 seconds. Ending by the time limit fails the upper bound of 6.
    EXPECT_GT(UnitField::Now() - firstBlow, 4);
    EXPECT_LT(UnitField::Now() - firstBlow, 6) << "it did swing again";
}

TEST_F(GiantTest, TheIceGiantsHealthIgnoresTheUpgrade) {
    Jotun& jotun = field.Place<Jotun>(field.Friendly(), UnitType::JOTUN, {10, -3.5f});
    // Health is lowered first so that the 1500 read below can only come from Init.
    jotun.health = 3;
    jotun.Init(&field.Friendly());
    EXPECT_FLOAT_EQ(jotun.health, 1500);
}

}  // namespace
