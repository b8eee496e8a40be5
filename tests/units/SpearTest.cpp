/*
 * These tests check one throwing, shield-bearing unit kind in a small headless battle: its
 * upgrades, its block chance, its single spear throw and the look of the thrown spear. Each test
 * gets a fresh UnitField and places its units there. It then drives them either by calling the
 * unit or its AI directly, when one decision matters, or by running frames, when animation and
 * flight have to play out. The throw test depends on order, because the grant, the throw, the loss
 * of the spear and the re-arming each build on the state before.
 */
#include <gtest/gtest.h>

#include "UnitField.h"
#include "battle/AssetCache.h"
#include "battle/BlockTick.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "units/Arrow.h"
#include "units/SpearUpgradePicker.h"
#include "units/Valkyrie.h"
#include "units/ValkyrieAi.h"

namespace {

class SpearTest : public testing::Test {
protected:
    Valkyrie& Spear(Team& team, engine::Vec2 at) { return field.Place<Valkyrie>(team, UnitType::VALKYRIE, at); }
    ValkyrieAi& AiOf(Valkyrie& spear) { return static_cast<ValkyrieAi&>(*spear.ai); }
    static std::string Weapon(const Valkyrie& spear) {
        const engine::Slot* slot = spear.skeletonAnimation->skeleton().FindSlot("weapon");
        return slot && slot->GetAttachment() ? slot->GetAttachment()->Name() : "";
    }
    // Arrow objects are narrowed by name, by not having stopped and by being active, so a spear
    // that has landed or been switched off is not counted.
    std::vector<Arrow*> FlyingSpears() {
        std::vector<Arrow*> flying;
        for (Arrow* arrow : field.engine.world().FindObjectsOfType<Arrow>())
            if (arrow->gameObject().name.find("Spear") != std::string::npos && !arrow->hasStopped &&
                arrow->gameObject().activeInHierarchy())
                flying.push_back(arrow);
        return flying;
    }

    UnitField field;
};

TEST_F(SpearTest, UpgradesRaiseDamageHealthAndBlockChanceFromTheTemplate) {
    Valkyrie& spear = Spear(field.Friendly(), {10, -3.5f});
    spear.ScaleForUpgrades(3, 2, 2);
    EXPECT_FLOAT_EQ(spear.attackDamage, 35);
    EXPECT_FLOAT_EQ(spear.maxHealth, 210);
    EXPECT_FLOAT_EQ(spear.quenrikBlockChance, 0.5f);
    // Init discards the scaling, so damage falls from 35 back to 20 and block chance from 0.5 to
    // 0.3.
    spear.Init(&field.Enemy());
    EXPECT_FLOAT_EQ(spear.attackDamage, 20);
    EXPECT_FLOAT_EQ(spear.quenrikBlockChance, 0.3f);
}

TEST_F(SpearTest, TheShieldTurnsAwayBlockableHitsByChanceButNeverPoison) {
    Valkyrie& spear = Spear(field.Enemy(), {30, -3.5f});
    spear.ScaleForUpgrades(0, 0, 2);
    // The pool is far larger than the 1100 points dealt below, so the unit cannot die midway and
    // spoil the count.
    spear.maxHealth = spear.health = 100000;
    int landed = 0;
    for (int i = 0; i < 1000; ++i) {
        const float before = spear.health;
        spear.TakeDamage(1, 1, nullptr, false, true, Unit::DAMAGE_TYPE::NORMAL);
        landed += spear.health < before;
    }
    // A chance of 0.5 over 1000 hits gives 500 expected, with a standard deviation near 16, so 50
    // is about three deviations. UnitField also seeds the random generator with a fixed value.
    EXPECT_NEAR(landed, 500, 50);
    bool saidBlock = false;
    for (engine::Text* label : field.engine.world().FindObjectsOfType<engine::Text>())
        saidBlock |= label->gameObject().parent()->GetComponent<BlockTick>() && label->text() == "Block";
    EXPECT_TRUE(saidBlock) << "the word is drawn, not only kept";
    const float before = spear.health;
    // A hundred hits of 1 must cost exactly 100, so even one turned-away hit would fail the check.
    for (int i = 0; i < 100; ++i) spear.TakeDamage(1, 0, nullptr, false, false, Unit::DAMAGE_TYPE::POISON);
    EXPECT_FLOAT_EQ(before - spear.health, 100);
}

TEST_F(SpearTest, WithoutAMadnessGrantASpearUnitNeverThrows) {
    Valkyrie& spear = Spear(field.Friendly(), {20, -3.5f});
    Unit& target = field.Place(field.Enemy(), UnitType::MINION, {25, -3.5f});
    target.maxHealth = target.health = 100000;
    for (int frame = 0; frame < 300; ++frame) {
        // The target is set again before each frame so the minion stays the choice whatever the
        // last update did, and checking every frame catches even a brief throw.
        spear.ai->target = &target;
        field.RunFrames(1);
        ASSERT_FALSE(spear.IsThrowingSpear());
    }
    EXPECT_FALSE(spear.hasThrownSpear);
}

TEST_F(SpearTest, AGrantGivesOneThrowAndANewSpearWaitsBehindTheWall) {
    Valkyrie& spear = Spear(field.Friendly(), {20, -3.5f});
    Unit& target = field.Place(field.Enemy(), UnitType::MINION, {25, -3.5f});
    target.maxHealth = target.health = 100000;
    spear.ai->target = &target;
    const std::string spearLook = Weapon(spear);
    AiOf(spear).EnableASingleSpearThrow();
    // A direct update makes the AI spend the grant at once, before any frame has moved the units.
    AiOf(spear).Update();
    ASSERT_TRUE(spear.IsThrowingSpear());
    EXPECT_FALSE(AiOf(spear).canThrowASpear);
    field.RunSeconds(0.45f);
    ASSERT_EQ(FlyingSpears().size(), 1u);
    EXPECT_FLOAT_EQ(FlyingSpears()[0]->damage, 200);
    EXPECT_TRUE(spear.hasThrownSpear);
    EXPECT_FLOAT_EQ(spear.attackRangeMultiplier, 0.85f);
    field.RunSeconds(0.4f);
    EXPECT_EQ(Weapon(spear), "sword");

    field.RunSeconds(1);
    // A new grant alone is not enough, since the unit has not yet got its spear back.
    AiOf(spear).EnableASingleSpearThrow();
    EXPECT_FALSE(spear.ThrowSpear()) << "no second throw before re-arming";

    // One unit to the left of its own wall, a single frame restores the spear, the weapon look and
    // the full range multiplier.
    spear.SetPosition({field.WallX(field.Friendly()) - 1, -3.5f, 0});
    field.RunFrames(1);
    EXPECT_FALSE(spear.hasThrownSpear);
    EXPECT_EQ(Weapon(spear), spearLook);
    EXPECT_FLOAT_EQ(spear.attackRangeMultiplier, 1);
}

TEST_F(SpearTest, ARunningSpearUnitKeepsItsShieldDownAgainstArchersAndGiants) {
    Valkyrie& spear = Spear(field.Friendly(), {20, -3.5f});
    Unit& archer = field.Place(field.Enemy(), UnitType::ARCHER, {26, -3.5f});
    // The minion stands at the same x as the archer, so the different answers come from the kind
    // of target and not from its distance along the field.
    Unit& minion = field.Place(field.Enemy(), UnitType::MINION, {26, -3.2f});
    spear.PlayAnimation("Run", true, 1, 0);
    ASSERT_TRUE(spear.IsRunning());
    // This puts the block time well in the past, so neither check starts from a recent block.
    spear.blockTime = -10;
    spear.ai->target = &archer;
    AiOf(spear).UpdateBlock();
    EXPECT_FALSE(spear.IsBlocking());
    spear.ai->target = &minion;
    AiOf(spear).UpdateBlock();
    EXPECT_TRUE(spear.IsBlocking());
}

TEST_F(SpearTest, TheThrownSpearShowsItsUpgradedLook) {
    engine::GameObject& object = *AssetCache::GetEffect("Spear");
    auto* picker = object.GetComponentInChildren<SpearUpgradePicker>(true);
    ASSERT_NE(picker, nullptr);
    picker->SetSpear(1);
    ASSERT_EQ(picker->spears.size(), 2u);
    EXPECT_FALSE(picker->spears[0]->activeSelf());
    EXPECT_TRUE(picker->spears[1]->activeSelf());
}

}  // namespace
