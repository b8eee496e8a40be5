/*
 * Checks the archer from drawing the bow to the arrow's end: draw power, release, aim, flight,
 * hits and damage. The draw tests drive an Archer by hand or let its ArcherAi do it, then advance
 * the field's clock so that animation events and flight can happen. The flight tests skip the
 * archer's draw and launch arrows through Shoot, passing a shooter only where its target or bonus
 * matters. Everything lives in the one UnitField of the test, so units placed earlier stay in the
 * way of later arrows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../CaseNames.h"
#include "UnitField.h"
#include "battle/AssetCache.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJson.h"
#include "units/Archer.h"
#include "units/ArcherAi.h"
#include "units/Arrow.h"

namespace {

class ArcherTest : public testing::Test {
protected:
    Archer& Bowman(Team& team, engine::Vec2 at) { return field.Place<Archer>(team, UnitType::ARCHER, at); }
    // Current and maximum health are set together, so the unit counts as unhurt. The default 1000
    // survives many arrows of 20, and damage can be read as 1000 minus health.
    Unit& Dummy(Team& team, engine::Vec2 at, float health = 1000) {
        Unit& unit = field.Place(team, UnitType::MINION, at);
        unit.maxHealth = unit.health = health;
        return unit;
    }
    // Arrow objects that are inactive or have stopped may still be in the world, so both are
    // filtered out.
    std::vector<Arrow*> FlyingArrows() {
        std::vector<Arrow*> flying;
        for (Arrow* arrow : field.engine.world().FindObjectsOfType<Arrow>())
            if (arrow->gameObject().activeInHierarchy() && !arrow->hasStopped) flying.push_back(arrow);
        return flying;
    }
    // An arrow of the friendly side flying straight right from (x, y) over the ground line launchY.
    Arrow& Shoot(engine::Vec2 from, float launchY, Unit* shooter = nullptr, float damage = 20) {
        // Damage, team and ground line are filled in before Init starts the flight. The z of 0 and
        // the direction (1, 0) keep the shot level at first; launchY, not the starting height,
        // tells where the ground is.
        Arrow& arrow = *AssetCache::GetEffect("Arrow")->GetComponent<Arrow>();
        arrow.damage = damage;
        arrow.team = &field.Friendly();
        arrow.launchY = launchY;
        arrow.transform().SetPosition({from, 0});
        arrow.Init({1, 0}, 1, shooter);
        return arrow;
    }
    ArcherAi& AiOf(Archer& archer) { return static_cast<ArcherAi&>(*archer.ai); }

    UnitField field;
};

// ---- the draw ----

TEST_F(ArcherTest, AGradualDrawCreepsToHalfThenClosesQuickly) {
    Archer& archer = Bowman(field.Friendly(), {10, -3.5f});
    archer.DrawBowGradually(1);
    ASSERT_TRUE(archer.IsDrawingBowBack());
    // The call before the loops is not counted. One call, 12 more to reach half and 18 more to
    // reach full make 31 draws in all.
    int toHalf = 0;
    while (archer.drawPower < 0.5f) {
        archer.DrawBowGradually(1);
        ++toHalf;
    }
    int toFull = 0;
    while (!archer.IsBowDrawn()) {
        archer.DrawBowGradually(1);
        ++toFull;
    }
    EXPECT_EQ(toHalf, 12);
    EXPECT_EQ(toFull, 18);
}

TEST_F(ArcherTest, AReleaseBelowThirtyPercentShootsNothingAndResetsTheDraw) {
    Archer& archer = Bowman(field.Friendly(), {10, -3.5f});
    archer.Attack();
    // One step of the quick draw gives 0.2, which is under the 0.3 a shot needs.
    archer.DrawBow(1);
    ASSERT_NEAR(archer.drawPower, 0.2f, 1e-5f);
    archer.ReleaseAttack();
    EXPECT_TRUE(archer.hasReleased);
    // The attack counts as shot even without an arrow; the second run below leaves time for a late
    // Hit event to prove otherwise.
    EXPECT_TRUE(archer.hasShot);
    EXPECT_FLOAT_EQ(archer.drawPower, 0);
    field.RunSeconds(1);
    EXPECT_TRUE(FlyingArrows().empty());
    EXPECT_FALSE(archer.IsAttacking(false)) << "the bow goes back to its hold";
}

TEST_F(ArcherTest, AFullReleaseLetsTheArrowGoAtTheBowsHit) {
    Archer& archer = Bowman(field.Friendly(), {10, -3.5f});
    // With nothing to aim at, the controller would lower the bow before the arrow leaves.
    archer.ai->target = &Dummy(field.Enemy(), {20, -3.5f});
    archer.Attack();
    while (!archer.IsBowDrawn()) archer.DrawBow(1);
    archer.ReleaseAttack();
    EXPECT_TRUE(archer.IsReloading());
    EXPECT_TRUE(FlyingArrows().empty()) << "the arrow leaves at the Hit event, not at the release";
    field.RunFrames(3);
    std::vector<Arrow*> flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->inflictor, &archer);
    EXPECT_FLOAT_EQ(flying[0]->damage, 20);
    EXPECT_FLOAT_EQ(flying[0]->launchY, -3.5f);
    EXPECT_GT(flying[0]->transform().position().y, -3.5f + 0.5f) << "it leaves from the arm, not the feet";
}

struct AimCase {
    float distance;
    bool reachable;
    float degrees;
};

// ArcherTest already is a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AimAngles : public ArcherTest, public testing::WithParamInterface<AimCase> {};

TEST_P(AimAngles, TheLowAngleThatReachesTheDistanceUnderTheWorldsGravity) {
    bool reachable = false;
    // The angle follows from sin(2a) = g * d / v². For distance 10 that is 98.1 / 225 = 0.436, so
    // 2a is 25.85 degrees and a is 12.93, returned as negative. The steeper solution, 77.07, would
    // reach the same spot but is not the one wanted. At 23 the sine would be 1.003, so there is no
    // angle and the result is 0.
    const float angle = ArcherAi::AimAngle(GetParam().distance, reachable, 15);
    EXPECT_EQ(reachable, GetParam().reachable);
    EXPECT_NEAR(angle, GetParam().degrees, 0.01f);
}

// With g = 9.81 and v = 15 no shot reaches past v² / g = 22.94.
INSTANTIATE_TEST_SUITE_P(Distances, AimAngles,
                         testing::Values(AimCase{0, true, 0}, AimCase{10, true, -12.93f}, AimCase{22.9f, true, -43.40f},
                                         AimCase{23, false, 0}, AimCase{30, false, 0}),
                         [](const auto& info) { return casenames::CaseName("Distance", info.param.distance); });

TEST_F(ArcherTest, AnUnreachableTargetMakesTheArcherLowerItsBow) {
    Archer& archer = Bowman(field.Friendly(), {10, -3.5f});
    // The target stands 30 away, so a range of 40 keeps it in range and leaves the arrow's reach
    // as the obstacle.
    archer.range = 40;
    Unit& far = Dummy(field.Enemy(), {40, -3.5f});
    archer.ai->target = &far;
    AiOf(archer).Update();
    EXPECT_FALSE(archer.IsDrawingBowBack());
    far.SetPosition({20, -3.5f, 0});
    AiOf(archer).Update();
    EXPECT_TRUE(archer.IsDrawingBowBack()) << "a target 10 away is reachable";
    far.SetPosition({40, -3.5f, 0});
    // A half-finished draw is set by hand to show that lowering the bow also clears the power, not
    // just the drawing state.
    archer.drawPower = 0.7f;
    AiOf(archer).Update();
    EXPECT_FALSE(archer.IsDrawingBowBack());
    EXPECT_FLOAT_EQ(archer.drawPower, 0);
}

TEST_F(ArcherTest, TheControllerReleasesOnlyAtFullDrawAndSettledAim) {
    Archer& archer = Bowman(field.Friendly(), {20, -3.5f});
    Dummy(field.Enemy(), {30, -3.5f});
    float powerAtRelease = -1;
    for (int frame = 0; frame < 300 && powerAtRelease < 0; ++frame) {
        const bool wasDrawing = archer.IsDrawingBowBack();
        // Power is sampled before the frame because the release happens inside it and may already
        // have changed the value afterwards. The starting -1 means no release seen yet, and 300
        // frames bound the wait.
        const float power = archer.drawPower;
        field.RunFrames(1);
        if (wasDrawing && archer.hasReleased) powerAtRelease = power;
    }
    ASSERT_GE(powerAtRelease, 0) << "the archer never shot";
    EXPECT_GT(powerAtRelease, 0.99f * 0.8f) << "released well before a full draw";
    EXPECT_GT(archer.currentAim, 5) << "it shoots upwards at a target 10 away";
}

TEST_F(ArcherTest, TheAimTurnsTheAimBoneOfTheSkeletonTheArcherWearsNow) {
    Archer& archer = Bowman(field.Friendly(), {20, -3.5f});
    archer.UpdateAim();
    const engine::Bone* worn = archer.skeletonAnimation->skeleton().FindBone(Archer::AIM_BONE);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->HasRotationOverride());
    const auto boneIndex = [](const engine::Skeleton& skeleton, const engine::Bone* bone) {
        return bone - skeleton.Bones().data();
    };
    // Kept as an index, not a pointer, because the place has to be looked up again in the next
    // skeleton.
    const long before = boneIndex(archer.skeletonAnimation->skeleton(), worn);

    // Another rig: the aim bone sits behind as many bones as the first rig has before it.
    std::string bones = R"({"name": "root"})";
    // The root takes index 0 and the spares take 1 to before, so the aim bone lands at before + 1.
    // With before = 4, index 4 is now a spare, and an archer still using the old index would turn
    // that one.
    for (long i = 1; i <= before; ++i) bones += R"(, {"name": "spare)" + std::to_string(i) + R"(", "parent": "root"})";
    bones += std::string(R"(, {"name": ")") + Archer::AIM_BONE + R"(", "parent": "root"})";
    archer.skeletonAnimation->SetSkeletonData(engine::SkeletonJson::ReadText(R"({"bones": [)" + bones + "]}", "rig.json"));
    archer.UpdateAim();
    const engine::Skeleton& now = archer.skeletonAnimation->skeleton();
    const engine::Bone* aim = now.FindBone(Archer::AIM_BONE);
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(boneIndex(now, aim), before);
    EXPECT_TRUE(aim->HasRotationOverride());
    EXPECT_FALSE(now.Bones().at(static_cast<size_t>(before)).HasRotationOverride()) << "the first rig's place";

    archer.skeletonAnimation->SetSkeletonData(engine::SkeletonJson::ReadText(R"({"bones": [{"name": "root"}]})", "bare.json"));
    archer.UpdateAim();
    EXPECT_FALSE(archer.skeletonAnimation->skeleton().Bones().at(0).HasRotationOverride()) << "a rig without the bone";
}

// ---- the arrow in flight ----

TEST_F(ArcherTest, AnArrowPassesOverUnitsOutsideItsDepthBandUnlessTheyAreTheShootersTarget) {
    // The feet are at -3.0 and the arrow's ground line at -3.5, a gap of 0.5. That is outside the
    // ordinary band of 0.4 but inside the band of 1 used for the shooter's target, so the same
    // shot misses first and hits later.
    Unit& near = Dummy(field.Enemy(), {23, -3.0f});
    Shoot({20, -2.6f}, -3.5f);
    field.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(near.health, 1000) << "0.5 above the ground line is outside the band of 0.4";

    Archer& archer = Bowman(field.Friendly(), {20, -3.5f});
    archer.ai->target = &near;
    Shoot({20, -2.6f}, -3.5f, &archer);
    field.RunSeconds(0.5f);
    EXPECT_LT(near.health, 1000) << "the shooter's own target is hit within a band of 1";
}

TEST_F(ArcherTest, ArrowsSpareTheShootersSideAndUnitsBehindTheirOwnWall) {
    Unit& friend_ = Dummy(field.Friendly(), {23, -3.5f});
    const float enemyWall = field.WallX(field.Enemy());
    // One unit past the wall on the enemy's side; the second arrow starts 2 in front of that wall
    // and flies towards it.
    Unit& garrisoned = Dummy(field.Enemy(), {enemyWall + 1, -3.5f});
    Shoot({20, -2.6f}, -3.5f);
    Shoot({enemyWall - 2, -2.6f}, -3.5f);
    field.RunSeconds(1);
    EXPECT_FLOAT_EQ(friend_.health, 1000);
    EXPECT_FLOAT_EQ(garrisoned.health, 1000);
}

TEST_F(ArcherTest, AnArrowLandsOnTheGroundLineAndStaysThereSixSeconds) {
    Arrow& arrow = Shoot({20, -2.6f}, -3.5f);
    field.RunSeconds(1);
    ASSERT_TRUE(arrow.hasStopped);
    EXPECT_NEAR(arrow.transform().position().y, -3.5f, 0.3f);
    // The arrow landed somewhere in the first second. At 5.5 s it has lain for less than 6 s, and
    // at 7 s for at least 6, so both checks hold whatever the exact landing time.
    field.RunSeconds(4.5f);
    EXPECT_TRUE(arrow.gameObject().activeSelf());
    field.RunSeconds(1.5f);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
}

TEST_F(ArcherTest, ABodyHitSticksBrieflyAndAHeadShotKillLeavesNoArrowInTheCorpse) {
    Unit& tough = Dummy(field.Enemy(), {23, -3.5f});
    // A height of 0.6 above the feet strikes the body, while 1.4, used further down, strikes the
    // head.
    Arrow& body = Shoot({20, -3.5f + 0.6f}, -3.5f);
    field.RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(1000 - tough.health, 20) << "a body hit adds no head-shot bonus";
    ASSERT_TRUE(body.hasStopped);
    EXPECT_EQ(body.gameObject().parent(), &tough.gameObject());
    field.RunSeconds(0.3f);
    EXPECT_FALSE(body.gameObject().activeSelf()) << "an arrow in a unit goes after 0.3 s";

    Unit& frail = Dummy(field.Enemy(), {26, -3.5f}, 10);
    Archer& archer = Bowman(field.Friendly(), {20, -3.5f});
    // Starts at 23.5, already past the tough unit at 23, so the frail one is the first in its
    // path. Its 10 health is less than the arrow's 20 damage.
    Arrow& head = Shoot({23.5f, -3.5f + 1.4f}, -3.5f, &archer);
    field.RunSeconds(0.3f);
    EXPECT_TRUE(frail.IsDead());
    EXPECT_FALSE(head.gameObject().activeSelf()) << "a head-shot kill leaves no arrow stuck";
}

TEST_F(ArcherTest, AHeadHitAddsTheShootersBonus) {
    Unit& victim = Dummy(field.Enemy(), {23, -3.5f});
    victim.directionFacing = -1;  // facing the arrow: no blow from behind
    Archer& archer = Bowman(field.Friendly(), {20, -3.5f});
    Shoot({20.5f, -3.5f + 1.4f}, -3.5f, &archer);
    field.RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(1000 - victim.health, 20 + archer.headShotBonusDamage);
}

TEST_F(ArcherTest, CastleArchersShootHarderWithTheirUpgradeAndOrdinaryOnesWithTheirs) {
    Archer& archer = Bowman(field.Friendly(), {10, -3.5f});
    EXPECT_EQ(archer.AttackDamageAtLevel(2), 32);
    EXPECT_EQ(archer.GetAttackDamage(), 20);
    archer.TurnToCastleArcher();
    // Level 2 gives 32 before the change and 18 after it, so the same call must look at which kind
    // of archer it is.
    EXPECT_EQ(archer.AttackDamageAtLevel(2), 18);
    EXPECT_FALSE(archer.CanReceiveReflectDamage());
}

}  // namespace
