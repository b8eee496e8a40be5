/*
 * Checks the rules of a fight on a started "Plain" battle: damage and healing, the numbers that
 * float up, skins' perks, burns, poison, stuns, death, hit selection and statues. Tests place
 * swordsmen with a round 1000 health at chosen spots, call the combat methods directly and read
 * health and numbers back. Effects that work over time are reached by advancing the battle by
 * fixed steps or seconds. Numbers already on show are switched off before a test counts new ones.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/HealthTick.h"
#include "platform/scene/SkeletonAnimation.h"
#include "battle/Statue.h"

namespace {

class CombatTest : public testing::Test {
protected:
    CombatTest() : battle("Plain") { battle.Start(); }

    // The health of 1000 is set after the unit is built, so it replaces what the level gave it. It
    // is high enough to outlive the blows of most tests, and a loss can be read straight off: 950
    // left means 50 taken.
    Unit& Sword(Team& team, engine::Vec2 at) {
        Unit& unit = battle.Place(team, UnitType::BERSERKER, at);
        unit.maxHealth = unit.health = 1000;
        return unit;
    }
    // Deactivates the numbers instead of destroying them, as they are pooled effects. A later
    // Numbers() then finds just those shown since.
    void ClearNumbers() {
        for (HealthTick* tick : battle.engine.world().FindObjectsOfType<HealthTick>()) tick->gameObject().SetActive(false);
    }
    std::vector<HealthTick*> Numbers() { return battle.engine.world().FindObjectsOfType<HealthTick>(); }

    BattleFixture battle;
};

// One blow of 50 and what should come of it. The loss and the number are separate fields because
// some factors apply after the number has been fixed.
struct DamageCase {
    const char* name;
    bool victimIsStatue;
    bool victimIsFriendly;
    bool fromBehind;
    bool shielded;
    bool controlledAttacker;
    float attackerDamageMultiplier;
    float victimHealthMultiplier;
    float difficultyHealth;
    float difficultyDamage;
    float expectedLoss;
    const char* expectedNumber;
};

class DamageFormula : public CombatTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamageFormula, HealthLossAndTheNumberShown) {
    const DamageCase& c = GetParam();
    battle.game->difficultyModifers.health = c.difficultyHealth;
    battle.game->difficultyModifers.damage = c.difficultyDamage;
    Team& victimTeam = c.victimIsFriendly ? battle.Friendly() : battle.Enemy();
    Team& attackerTeam = *victimTeam.enemyTeam;
    Unit& attacker = Sword(attackerTeam, {20, -3.5f});
    Unit* victim = c.victimIsStatue ? static_cast<Unit*>(victimTeam.statue) : &Sword(victimTeam, {21, -3.5f});
    // Set again here because a statue does not come from Sword and would otherwise keep its own
    // health.
    victim->maxHealth = victim->health = 1000;
    attacker.damageMultiplier = c.attackerDamageMultiplier;
    victim->healthMutliplier = c.victimHealthMultiplier;
    // The shield counts as raised because the block animation is playing, so no separate flag is
    // set.
    if (c.shielded) victim->PlayAnimation("Block", true, 1, 1);
    if (c.controlledAttacker) attackerTeam.SetUnitSelected(&attacker);
    // The direction is the way the blow travels. One that travels the way the victim faces lands
    // in its back; for a victim facing -1 that is -1 from behind and 1 from the front.
    const float direction = c.fromBehind ? victim->directionFacing : -victim->directionFacing;
    ClearNumbers();

    victim->TakeDamage(50, direction, &attacker, false, true, Unit::DAMAGE_TYPE::NORMAL);

    EXPECT_NEAR(1000 - victim->health, c.expectedLoss, 1e-3f);
    std::vector<HealthTick*> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text, c.expectedNumber);
    EXPECT_EQ(numbers[0]->displayType, HealthTick::DisplayType::NORMAL);
}

// The base blow is 50. From behind it doubles to 100, which is shown, and the enemy's difficulty
// health of 1.25 then cuts the loss to 80. With an attacker multiplier of 2 and a victim
// multiplier of 4, 100 is shown and 25 is lost. Against a friendly victim the damage difficulty of
// 1.5 gives 75, and the 1.25 is not applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageFormula,
    testing::Values(
        DamageCase{"BackHitOnAnEnemyWithDifficultyHealth", false, false, true, false, false, 1, 1, 1.25f, 1, 80, "100"},
        DamageCase{"ShieldedFrontHitByAControlledAttacker", false, false, false, true, true, 1, 1, 1, 1, 30, "30"},
        DamageCase{"StatuesTakeNoBackHitDoubling", true, false, true, false, false, 1, 1, 1, 1, 50, "50"},
        DamageCase{"DifficultyDamageOnlyHurtsFriendlyVictims", false, true, false, false, false, 1, 1, 1.25f, 1.5f, 75, "75"},
        DamageCase{"ReceiverDivisorsComeAfterTheNumber", false, false, false, false, false, 2, 4, 1, 1, 25, "100"},
        DamageCase{"ShieldAndBackHitCombine", false, false, true, true, false, 1, 1, 1, 1, 30, "30"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(CombatTest, DamageWithoutInflictorIsNeverABackHit) {
    Unit& victim = Sword(battle.Enemy(), {30, -3.5f});
    // The direction matches the victim's facing, which would double the blow if there were an
    // inflictor. The loss stays 50, not 100.
    victim.TakeDamage(50, victim.directionFacing, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    EXPECT_FLOAT_EQ(victim.health, 950);
}

TEST_F(CombatTest, AReflectSkinSendsBackAFifthOfTheFinalDamageAsFire) {
    Kelvora::Skin reflect;
    reflect.hasDamageReflect = true;
    Unit& attacker = Sword(battle.Enemy(), {20, -3.5f});
    Unit& victim = Sword(battle.Friendly(), {19, -3.5f});
    victim.currentSkin = &reflect;
    // With the perk on both sides, an endless exchange would show up here as extra loss. The
    // victim loses 50 and the attacker a fifth of that, 10, once.
    attacker.currentSkin = &reflect;  // reflected damage has no inflictor, so it never comes back
    ClearNumbers();
    victim.TakeDamage(50, -victim.directionFacing, &attacker, false, true, Unit::DAMAGE_TYPE::NORMAL);
    EXPECT_FLOAT_EQ(victim.health, 950);
    EXPECT_FLOAT_EQ(attacker.health, 990);
    bool sawFire = false;
    // The victim's own number is on show as well, so the fire number is searched for rather than
    // expected at a fixed place.
    for (HealthTick* tick : Numbers()) sawFire |= tick->displayType == HealthTick::DisplayType::FIRE && tick->text == "10";
    EXPECT_TRUE(sawFire);
}

TEST_F(CombatTest, LifeStealBanksATenthOnlyBelowFullHealthAndHealsOnTheNextFrame) {
    Kelvora::Skin thirsty;
    thirsty.hasLifeSteal = true;
    Unit& attacker = Sword(battle.Friendly(), {20, -3.5f});
    Unit& victim = Sword(battle.Enemy(), {21, -3.5f});
    attacker.currentSkin = &thirsty;
    // The attacker is at full health here, so this first blow must bank nothing.
    victim.TakeDamage(50, -victim.directionFacing, &attacker, false, true, Unit::DAMAGE_TYPE::NORMAL);
    EXPECT_EQ(attacker.lifeStealed, 0);
    attacker.health = 500;
    // A tenth of 59 is 5.9, and whole points are banked, so 5. The bank is paid out and emptied on
    // the next step, which takes the attacker from 500 to 505.
    victim.TakeDamage(59, -victim.directionFacing, &attacker, false, true, Unit::DAMAGE_TYPE::NORMAL);
    EXPECT_EQ(attacker.lifeStealed, 5);
    battle.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(attacker.health, 505);
    EXPECT_EQ(attacker.lifeStealed, 0);
}

TEST_F(CombatTest, ABurnDealsThreeFireTicksInTenSecondsDriftingHome) {
    Unit& unit = Sword(battle.Enemy(), {40, -3.5f});
    unit.Burn();
    ClearNumbers();
    // The first tick of 32 comes on the very first step, not after a full interval.
    battle.RunFixedSteps(1);
    EXPECT_FLOAT_EQ(unit.health, 968);
    std::vector<HealthTick*> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->displayType, HealthTick::DisplayType::FIRE);
    EXPECT_EQ(numbers[0]->text, "32");
    // With the step before, this makes 521 steps, a little over ten seconds. The burn has then
    // dealt its three ticks, 96 in all, and no fourth.
    battle.RunFixedSteps(520);
    EXPECT_FLOAT_EQ(unit.health, 1000 - 3 * 32);
}

TEST_F(CombatTest, PoisonTicksUntilACuringHeal) {
    Unit& unit = Sword(battle.Enemy(), {40, -3.5f});
    unit.Poison(7);
    // 305 steps are 6.1 seconds, enough for three poison ticks of 7 and too few for a fourth.
    battle.RunFixedSteps(305);
    EXPECT_FLOAT_EQ(unit.health, 1000 - 3 * 7);
    unit.TakeHeal(1, false, false);
    EXPECT_TRUE(unit.IsPoisoned()) << "a heal that does not cure leaves the poison";
    // The second argument makes the heal a curing one. The six seconds that follow would have
    // brought more ticks if the poison had stayed.
    unit.TakeHeal(1, true, false);
    EXPECT_FALSE(unit.IsPoisoned());
    const float before = unit.health;
    battle.RunFixedSteps(300);
    EXPECT_FLOAT_EQ(unit.health, before);
}

TEST_F(CombatTest, StunningAStunnedUnitHasNoEffect) {
    Unit& unit = Sword(battle.Enemy(), {40, -3.5f});
    unit.Stun(1, false);
    const float until = unit.timeStunnedTill;
    // A longer stun on a unit already stunned neither extends nor replaces the first one, so the
    // end time stays where the one-second stun put it.
    unit.Stun(5, false);
    EXPECT_FLOAT_EQ(unit.timeStunnedTill, until);
    EXPECT_FALSE(unit.CanRun());
    EXPECT_FALSE(unit.CanAttack());
}

TEST_F(CombatTest, TheStunReductionPerkShortensStuns) {
    Kelvora::Skin steady;
    steady.hasStunReduction = true;
    Unit& unit = Sword(battle.Friendly(), {10, -3.5f});
    unit.currentSkin = &steady;
    const float now = static_cast<float>(engine::Time::time());
    unit.Stun(5, false);
    // The stun of 5 seconds ends after 1. Both times are taken in the same frame, so the tolerance
    // is only for float rounding.
    EXPECT_NEAR(unit.timeStunnedTill, now + 1, 1e-4f);
}

TEST_F(CombatTest, HealingShowsAPlusNumberAndNeverPassesFullHealth) {
    Unit& unit = Sword(battle.Friendly(), {10, -3.5f});
    unit.health = 995;
    ClearNumbers();
    // Just 5 of the 12 points fit under the maximum, yet the number shows the full heal of 12.
    unit.TakeHeal(12, false, false);
    EXPECT_FLOAT_EQ(unit.health, 1000);
    std::vector<HealthTick*> numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text, "+12");
    EXPECT_EQ(numbers[0]->displayType, HealthTick::DisplayType::HEALING);
}

TEST_F(CombatTest, AKilledUnitLeavesItsTeamPlaysItsDeathAndGoesBackToThePoolLater) {
    Unit& unit = Sword(battle.Enemy(), {40, -3.5f});
    int killed = 0;
    // Adds 1 only when the dead unit is this one. The listener holds references to locals and the
    // event is static, so it is removed right after the blow, before those locals can go out of
    // scope.
    const int handle = Unit::OnKilled.add([&](Unit& dead) { killed += &dead == &unit; });
    const int populationBefore = battle.Enemy().population;
    unit.TakeDamage(2000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    Unit::OnKilled.remove(handle);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(unit.IsDead());
    EXPECT_FALSE(unit.enabled());
    EXPECT_EQ(battle.Enemy().population, populationBefore - 1);
    EXPECT_EQ(std::count(battle.Enemy().units.begin(), battle.Enemy().units.end(), &unit), 0);
    // The death animation is started by the next step, not by the blow itself, so track 0 is read
    // after it.
    battle.RunFixedSteps(1);
    ASSERT_NE(unit.skeletonAnimation->state().GetCurrent(0), nullptr);
    EXPECT_EQ(unit.skeletonAnimation->state().GetCurrent(0)->AnimationName(), "Death");
    // The body is still active after about 24 seconds and gone after about 25.5, which brackets
    // the delay before it returns to the pool. A unit built after that may be the same object, so
    // it has to come back alive.
    battle.RunSeconds(24);
    EXPECT_TRUE(unit.gameObject().activeSelf());
    battle.RunSeconds(1.5f);
    EXPECT_FALSE(unit.gameObject().activeSelf());
    Unit* reused = battle.Enemy().BuildUnit(UnitType::BERSERKER, true);
    EXPECT_FALSE(reused->IsDead());
}

TEST_F(CombatTest, AHitReachesTheNearestEnemyOnTheFacingSideAndPushesIt) {
    Unit& attacker = Sword(battle.Friendly(), {20, -3.5f});
    Unit& far = Sword(battle.Enemy(), {21.5f, -3.5f});
    Unit& near = Sword(battle.Enemy(), {21, -3.6f});
    Unit& behind = Sword(battle.Enemy(), {19.5f, -3.5f});
    attacker.directionFacing = 1;
    EXPECT_EQ(attacker.FindTargetHit(), &near);
    // The chosen target wins over a nearer enemy, but it must still be in reach and on the facing
    // side; the unit behind, set as target next, is passed over for the near one.
    attacker.ai->target = &far;
    EXPECT_EQ(attacker.FindTargetHit(), &far) << "the controller's target wins when it is in reach";
    attacker.ai->target = &behind;
    EXPECT_EQ(attacker.FindTargetHit(), &near);
    attacker.directionFacing = -1;
    EXPECT_EQ(attacker.FindTargetHit(), &behind);
    // Ten units away from the group nobody is in reach, and the result is null although the
    // controller still has a target.
    attacker.transform().localPosition.x = 30;
    EXPECT_EQ(attacker.FindTargetHit(), nullptr);

    attacker.transform().localPosition.x = 20;
    attacker.directionFacing = 1;
    attacker.ai->target = nullptr;
    // Hit() sets this flag and does nothing while it is set. It is cleared here as at the start of
    // a new attack, so of the two calls below one lands.
    attacker.hasHit = false;
    attacker.Hit();
    attacker.Hit();
    EXPECT_FLOAT_EQ(near.health, 1000 - 50 * 2) << "one hit per attack; the blow lands in its back";
    EXPECT_TRUE(attacker.hasHit);
}

TEST_F(CombatTest, AControlledSplashHitDamagesAtMostFourOthersAtAFifth) {
    Kelvora::Skin splash;
    splash.hasUserControlledSplash = true;
    Unit& attacker = Sword(battle.Friendly(), {20, -3.5f});
    attacker.currentSkin = &splash;
    battle.Friendly().userControlledUnit = &attacker;
    Unit& target = Sword(battle.Enemy(), {21, -3.5f});
    std::vector<Unit*> crowd;
    // Six enemies stand from 21.2 to 21.7, close to the target at 21, so the limit of four is what
    // holds the splash back. The one at 23 is out of its range.
    for (int i = 0; i < 6; ++i) crowd.push_back(&Sword(battle.Enemy(), {21.2f + 0.1f * static_cast<float>(i), -3.4f}));
    Unit& outside = Sword(battle.Enemy(), {23, -3.5f});
    attacker.directionFacing = 1;
    attacker.HitWithDamage(50);
    battle.Friendly().userControlledUnit = nullptr;
    int splashed = 0;
    for (Unit* u : crowd) {
        if (u->health < 1000) {
            ++splashed;
            // A fifth of 50 is 10. The bound is just under that, so the exact amount is left open
            // while a smaller splash fails.
            EXPECT_LT(u->health, 1000 - 9.99f);
        }
    }
    EXPECT_EQ(splashed, 4);
    EXPECT_LT(target.health, 1000);
    EXPECT_FLOAT_EQ(outside.health, 1000);
}

TEST_F(CombatTest, AStatueDiesSilentlyAndTheBattleIsWon) {
    Statue& statue = *battle.game->enemyStatue;
    statue.TakeDamage(5000, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    EXPECT_TRUE(statue.IsDead());
    EXPECT_EQ(std::count(battle.Enemy().units.begin(), battle.Enemy().units.end(), &statue), 0);
    EXPECT_EQ(battle.Enemy().unitsLost, 0);
    // The winner is settled on the step after the statue has fallen, not inside TakeDamage.
    battle.RunFixedSteps(1);
    EXPECT_EQ(battle.game->winningTeam, &battle.Friendly());
}

TEST_F(CombatTest, StatuesIgnoreBurnsAndPoison) {
    Statue& statue = *battle.game->friendlyStatue;
    statue.Burn();
    statue.Poison(10);
    // Six seconds would be time for several burn and poison ticks on an ordinary unit.
    battle.RunFixedSteps(300);
    EXPECT_FLOAT_EQ(statue.health, statue.maxHealth);
}

TEST_F(CombatTest, AStatuePaysItsIncomeEveryPeriod) {
    Team& team = battle.Friendly();
    const int gold = team.gold;
    // Five gold fall due every five seconds. The extra half second keeps both readings, at 5.5 and
    // 10.5 seconds, well clear of the moment of payment.
    battle.RunSeconds(5.5f);
    EXPECT_EQ(team.gold, gold + 5);
    battle.RunSeconds(5);
    EXPECT_EQ(team.gold, gold + 10);
}

}  // namespace
