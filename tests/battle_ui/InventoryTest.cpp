/*
 * Checks the item bar of the battle HUD: which power cards it shows, what a tap costs, how a
 * running power blocks its card, and when the autopilot casts by itself. The stock lives in
 * ShopData, the cards in HudInventory::itemToButtons, and the running powers with the friendly
 * team, so a cast is confirmed by a lower count together with an active spell. Tests that need a
 * certain stock set it before they tap a card or let the autopilot choose. Sounds tell the
 * outcomes apart: "Booster" for a cast, "Error" for a refusal, and none when the tap is ignored.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../CaseNames.h"
#include "HudFixture.h"
#include "battle/Statue.h"
#include "battle_ui/HudInventory.h"
#include "battle_ui/InventoryCard.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "units/Spell.h"

namespace {

using Item = ShopData::Item;

// Has to agree with the cooldown of the fixture's powers, because the waits below are computed
// from it.
constexpr float POWER_SECONDS = 3;

// The item bar of a started battle. Every power of the fixture's Spells folder lasts
// POWER_SECONDS; Thor's item has no power there.
class ItemBar : public testing::Test {
protected:
    HudInventory& bar() const { return *battle.hud().inventoryHud; }
    // at() throws for an item without a card, so a missing card fails the test instead of adding
    // an empty entry.
    InventoryCard& Card(Item item) const { return *bar().itemToButtons.at(item); }
    void Tap(Item item) const { Card(item).button->Press(); }
    // Stock is read through ShopData's static functions and belongs to no particular battle or
    // bar, so a test that relies on a count sets it first.
    int Owned(Item item) const { return ShopData::GetNumberOfItemInInventory(item); }

    HudBattle battle;
};

// ---- which cards show ----

struct ShowCase {
    std::string name;
    bool isInGameSpell;
    // Shows the card even with a count of 0. It does not override isInGameSpell, as the last row
    // of the table proves.
    bool showEvenIfHaveNone;
    int owned;
    bool shown;
};

class CardsShown : public testing::TestWithParam<ShowCase> {};

// A card shows when the item is a battle power and is either owned or marked to be shown anyway.
// Five pieces of an item that is not a battle power still give no card.
TEST_P(CardsShown, AreTheBattlePowersOwnedOrShownAnyway) {
    const ShowCase& c = GetParam();
    HudBattle battle;
    ShopData::ItemData data;
    data.item = Item::VORLASH_RAGE;
    data.isInGameSpell = c.isInGameSpell;
    data.showEvenIfHaveNone = c.showEvenIfHaveNone;
    // Replaces the whole item list with this one record, so the other items have none.
    // UpdateInventory() then has to run for the cards to reflect the new records and counts.
    ShopData::SetItems({data});
    ShopData::SetInventory({{Item::VORLASH_RAGE, c.owned}});
    HudInventory& bar = *battle.hud().inventoryHud;
    bar.UpdateInventory();
    const InventoryCard& card = *bar.itemToButtons.at(Item::VORLASH_RAGE);
    EXPECT_EQ(card.gameObject().activeSelf(), c.shown);
    if (c.shown) {
        EXPECT_EQ(card.count->text(), std::to_string(c.owned));
    }
    // The card of an item without a record still exists in the map and is only hidden, so looking
    // it up stays valid.
    EXPECT_FALSE(bar.itemToButtons.at(Item::OSSILAR_RAIN)->gameObject().activeSelf()) << "an item without a record";
}

INSTANTIATE_TEST_SUITE_P(Cases, CardsShown,
                         testing::Values(ShowCase{"NoneOwned", true, false, 0, false},
                                         ShowCase{"NoneOwnedShownAnyway", true, true, 0, true},
                                         ShowCase{"Owned", true, false, 2, true},
                                         ShowCase{"NotABattlePower", false, true, 5, false}),
                         [](const auto& info) { return info.param.name; });

TEST(ItemBarSetUp, HasOneCardPerItemInOrderBeforeTheShopButton) {
    HudBattle battle;
    const HudInventory& bar = *battle.hud().inventoryHud;
    ASSERT_EQ(bar.itemToButtons.size(), static_cast<size_t>(ShopData::ITEM_COUNT));
    const engine::GameObject& row = *bar.inventoryTemplate->gameObject().parent();
    EXPECT_FALSE(bar.inventoryTemplate->gameObject().activeSelf());
    // One below the first possible sibling index, so the first card passes the comparison even at
    // place 0. After that each card must stand strictly further right than the one before, though
    // other objects may lie between them.
    int previous = -1;
    for (int i = 0; i < ShopData::ITEM_COUNT; ++i) {
        const int place = bar.itemToButtons.at(static_cast<Item>(i))->gameObject().SiblingIndex();
        EXPECT_GT(place, previous) << i;
        previous = place;
    }
    EXPECT_EQ(row.Children().back()->name, "Shop") << "the shop button stays last";
}

// ---- using an item ----

TEST_F(ItemBar, AnItemOwnedNoneOfBlinksTheShopButton) {
    ASSERT_TRUE(Card(Item::VORLASH_RAGE).gameObject().activeSelf()) << "a fresh game shows it anyway";
    // With a sword on the field the rage could be cast, so the empty stock is the only reason left
    // for refusing it.
    battle.Place(battle.Friendly(), UnitType::BERSERKER, {10, -3.5f});
    Tap(Item::VORLASH_RAGE);
    EXPECT_TRUE(bar().shopButtonAnimator->IsTriggerSet("Blink"));
    EXPECT_TRUE(battle.sounds.Contains("Error"));
    EXPECT_FALSE(battle.Friendly().IsSpellActive(Item::VORLASH_RAGE));
}

struct MayCastCase {
    std::string name;
    Item item;
    // The one friendly unit placed before the tap; nullopt leaves the field as the battle started.
    std::optional<UnitType> onField;
    bool casts;
};

// ItemBar is already a testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class ItemRule : public ItemBar, public testing::WithParamInterface<MayCastCase> {};

// Two pieces are owned in each case, so a refusal can only come from the rule for the item. A cast
// leaves one piece and plays "Booster"; a refusal leaves two and plays "Error".
TEST_P(ItemRule, APowerThatMayNotBeCastNowCostsNothing) {
    const MayCastCase& c = GetParam();
    if (c.onField) battle.Place(battle.Friendly(), *c.onField, {10, -3.5f});
    ShopData::SetInventory({{c.item, 2}});
    bar().UpdateInventory();
    Tap(c.item);
    EXPECT_EQ(Owned(c.item), c.casts ? 1 : 2);
    EXPECT_EQ(battle.Friendly().IsSpellActive(c.item), c.casts);
    EXPECT_EQ(battle.sounds.Contains("Booster"), c.casts);
    EXPECT_EQ(battle.sounds.Contains("Error"), !c.casts);
    // Blinking is kept for an empty stock, where the shop would help. Here the player owns the
    // item, so the button stays still even on a refusal.
    EXPECT_FALSE(bar().shopButtonAnimator->IsTriggerSet("Blink"));
}

// Powers that strengthen a kind need one of that kind on the field: a sword for the rage, a miner
// for the gold rush, a spear for the madness. Summons and the turret need nobody.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemRule,
    testing::Values(MayCastCase{"RageWithoutSwords", Item::VORLASH_RAGE, std::nullopt, false},
                    MayCastCase{"RageWithOnlyMiners", Item::VORLASH_RAGE, UnitType::MINER, false},
                    MayCastCase{"RageWithASword", Item::VORLASH_RAGE, UnitType::BERSERKER, true},
                    MayCastCase{"GoldRushWithoutMiners", Item::MINER_GOLD_RUSH, UnitType::BERSERKER, false},
                    MayCastCase{"GoldRushWithAMiner", Item::MINER_GOLD_RUSH, UnitType::MINER, true},
                    MayCastCase{"MadnessWithoutSpears", Item::QUENRIK_MADNESS, UnitType::BERSERKER, false},
                    MayCastCase{"ASummonOnAnEmptyField", Item::THE_ELITE, std::nullopt, true},
                    MayCastCase{"TheTurretOnAnEmptyField", Item::STATUE_TURRET, std::nullopt, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemBar, ARunningPowerBlocksItsCardUntilItEnds) {
    ShopData::SetInventory({{Item::STATUE_TURRET, 3}});
    bar().UpdateInventory();
    Tap(Item::STATUE_TURRET);
    ASSERT_EQ(Owned(Item::STATUE_TURRET), 2);
    // Valid only while the power runs. It removes itself at the end, so the later checks ask the
    // team and the card again instead of using this pointer.
    Spell* power = battle.Friendly().GetSpell(Item::STATUE_TURRET);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(Card(Item::STATUE_TURRET).GetAttachedSpell(), power);
    EXPECT_EQ(Card(Item::STATUE_TURRET).count->text(), "2");

    battle.RunSeconds(POWER_SECONDS / 2);
    // The number of requests is compared, because "Booster" has been played by the first tap and a
    // search by name could not reveal a second one.
    const size_t soundsBefore = battle.sounds.Requests().size();
    Tap(Item::STATUE_TURRET);
    EXPECT_EQ(Owned(Item::STATUE_TURRET), 2);
    EXPECT_EQ(battle.sounds.Requests().size(), soundsBefore) << "nothing at all while it runs";
    EXPECT_FALSE(Card(Item::STATUE_TURRET).CanCast());
    // Halfway through the 3 seconds, after 1.5, the cover is half full. The tolerance allows for
    // time advancing in steps.
    EXPECT_NEAR(Card(Item::STATUE_TURRET).cooldownImage->fillAmount, 0.5f, 0.05f);
    EXPECT_EQ(Card(Item::STATUE_TURRET).animator->CurrentState(), "Active");

    // The extra tenth of a second carries the total to 3.1, clearly past the power's end, so
    // rounding in the steps cannot leave it running.
    battle.RunSeconds(POWER_SECONDS / 2 + 0.1f);
    EXPECT_FALSE(battle.Friendly().IsSpellActive(Item::STATUE_TURRET)) << "the power has removed itself";
    EXPECT_EQ(Card(Item::STATUE_TURRET).GetAttachedSpell(), nullptr);
    EXPECT_TRUE(Card(Item::STATUE_TURRET).CanCast());
    EXPECT_EQ(Card(Item::STATUE_TURRET).cooldownImage->fillAmount, 0);
    EXPECT_EQ(Card(Item::STATUE_TURRET).animator->CurrentState(), "Ready");
    Tap(Item::STATUE_TURRET);
    EXPECT_EQ(Owned(Item::STATUE_TURRET), 1);
}

// After a win the tap is ignored rather than refused: the stock stays and not even "Error" is
// heard, unlike with a power that may not be cast now.
TEST_F(ItemBar, NothingIsSpentOnceTheBattleHasAWinner) {
    ShopData::SetInventory({{Item::STATUE_TURRET, 1}});
    battle.game->Win();
    Tap(Item::STATUE_TURRET);
    EXPECT_EQ(Owned(Item::STATUE_TURRET), 1);
    EXPECT_FALSE(battle.sounds.Contains("Booster"));
    EXPECT_FALSE(battle.sounds.Contains("Error"));
}

// The item is owned and its card can be tapped, but the fixture has no power for it. The stock may
// only go down once a power has really been cast, otherwise the player would pay for nothing.
TEST_F(ItemBar, AnItemWhosePowerIsUnknownIsKept) {
    ShopData::SetInventory({{Item::SPAWN_THOR, 1}});
    bar().UpdateInventory();
    Tap(Item::SPAWN_THOR);
    EXPECT_EQ(Owned(Item::SPAWN_THOR), 1);
    EXPECT_TRUE(battle.sounds.Contains("Error"));
    EXPECT_FALSE(battle.Friendly().IsSpellActive(Item::SPAWN_THOR));
}

// The toggle, the animator flag and the raycast blocking must change together, whether the change
// starts from HideInventory() or from the toggle. If the hidden bar went on blocking raycasts, it
// would swallow taps meant for the field behind it.
TEST_F(ItemBar, TheToggleSlidesTheBarAwayAndLetsTapsThrough) {
    bar().HideInventory();
    EXPECT_FALSE(bar().toggle->isOn());
    EXPECT_FALSE(bar().animator->GetBool("IsVisible"));
    EXPECT_FALSE(bar().bar->blocksRaycasts);
    bar().toggle->SetIsOn(true);
    EXPECT_TRUE(bar().animator->GetBool("IsVisible"));
    EXPECT_TRUE(bar().bar->blocksRaycasts);
}

// ---- the power's clock ----

struct RatioCase {
    // A negative value puts the cast in the future.
    float secondsAfterCast;
    float ratio;
};

class PowerClock : public ItemBar, public testing::WithParamInterface<RatioCase> {};

// The ratio is 1 minus the elapsed share of the cooldown, held between 0 and 1. With a cooldown of
// 4, one second gives 1 - 1/4 = 0.75; nine seconds give 0 instead of -1.25, and minus two give 1
// instead of 1.5.
TEST_P(PowerClock, RunsFromOneToZeroAndStaysThere) {
    auto& power = battle.engine.world().Create("Power").AddComponent<Spell>();
    power.cooldown = 4;
    power.item = Item::OSSILAR_RAIN;
    power.Init(battle.Friendly());
    // Moving the cast time back stands in for waiting, so no battle time has to pass. It is set
    // after Init() so that the test's value is the one in force.
    power.castTime = static_cast<float>(engine::Time::time()) - GetParam().secondsAfterCast;
    EXPECT_NEAR(power.GetCooldownRatioRemaining(), GetParam().ratio, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerClock,
                         testing::Values(RatioCase{0, 1}, RatioCase{1, 0.75f}, RatioCase{4, 0}, RatioCase{9, 0},
                                         RatioCase{-2, 1}),
                         [](const auto& info) {
                             return casenames::CaseName(info.param.secondsAfterCast, "SecondsAfterCast");
                         });

}  // namespace

namespace {

// ---- the autopilot's casting ----

struct AiCase {
    std::string name;
    Item item;
    std::optional<UnitType> friendlyUnit, enemyUnit;
    // Health of the friendly statue as a share of its maximum, where 1 is undamaged.
    float statueHealthShare;
    bool casts;
};

class AiCasts : public ItemBar, public testing::WithParamInterface<AiCase> {};

// The autopilot is stricter than a player's tap: it needs the item, a power that may be cast, and
// a situation worth spending it on. It must judge all that beforehand, since a failed attempt
// would be heard as "Error".
TEST_P(AiCasts, WhatItHoldsWhenTheRuleAndThePowerAllow) {
    const AiCase& c = GetParam();
    if (c.friendlyUnit) battle.Place(battle.Friendly(), *c.friendlyUnit, {10, -3.5f});
    if (c.enemyUnit) battle.Place(battle.Enemy(), *c.enemyUnit, {40, -3.5f});
    Statue& statue = *battle.Friendly().statue;
    statue.health = statue.maxHealth * c.statueHealthShare;
    ShopData::SetInventory({{c.item, 2}});
    bar().UseItemsAsTheAiWould();
    EXPECT_EQ(Owned(c.item), c.casts ? 1 : 2);
    EXPECT_EQ(battle.Friendly().IsSpellActive(c.item), c.casts);
    EXPECT_FALSE(battle.sounds.Contains("Error")) << "a computer player taps nothing it may not cast";
    // The second call finds the same situation with the power still running, so no second piece
    // may go: the count stays at 1 after a cast and at 2 where nothing was cast.
    bar().UseItemsAsTheAiWould();
    EXPECT_EQ(Owned(c.item), c.casts ? 1 : 2) << "one at a time: the card waits for its power to end";
}

// The turret rows enclose the health limit: at 0.6 of full health the autopilot still waits, at
// 0.4 it casts. A player may cast the turret without such a condition, as ItemRule shows. The
// volley waits for an enemy on the field, while a summon goes at any time.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiCasts,
    testing::Values(AiCase{"RageWithoutSwords", Item::VORLASH_RAGE, std::nullopt, std::nullopt, 1, false},
                    AiCase{"RageWithASword", Item::VORLASH_RAGE, UnitType::BERSERKER, std::nullopt, 1, true},
                    AiCase{"VolleyOnAnEmptyField", Item::OSSILAR_RAIN, std::nullopt, std::nullopt, 1, false},
                    AiCase{"VolleyOnAnArmy", Item::OSSILAR_RAIN, std::nullopt, UnitType::BERSERKER, 1, true},
                    AiCase{"TurretOnAWholeStatue", Item::STATUE_TURRET, std::nullopt, std::nullopt, 1, false},
                    AiCase{"TurretOnAStatueThreeFifthsWhole", Item::STATUE_TURRET, std::nullopt, std::nullopt, 0.6f,
                           false},
                    AiCase{"TurretOnAHalfBrokenStatue", Item::STATUE_TURRET, std::nullopt, std::nullopt, 0.4f, true},
                    AiCase{"ASummonAnyTime", Item::THE_ELITE, std::nullopt, std::nullopt, 1, true},
                    AiCase{"AnItemWithoutAPower", Item::SPAWN_THOR, std::nullopt, std::nullopt, 1, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemBar, TheAutopilotHoldingNothingTouchesNothing) {
    // The sword meets the field rule for the rage, so only the missing stock holds the autopilot
    // back. Had it tapped the empty card anyway, the shop button would blink and "Error" would be
    // requested.
    battle.Place(battle.Friendly(), UnitType::BERSERKER, {10, -3.5f});
    const size_t soundsBefore = battle.sounds.Requests().size();
    bar().UseItemsAsTheAiWould();
    EXPECT_TRUE(battle.Friendly().spells.empty());
    EXPECT_EQ(battle.sounds.Requests().size(), soundsBefore);
    EXPECT_FALSE(bar().shopButtonAnimator->IsTriggerSet("Blink"));
}

}  // namespace
