/*
 * Checks the shop scene as the player works it: buying from the shelf and the loot box card, the
 * flight of an item into its card, the sliding tabs, the gem counter, the development keys and the
 * page it opens on. The fixture builds the scene from the real content on an empty store, and the
 * tests press buttons by path, run frames and read texts and positions back. Open has to come
 * before the helpers that look objects up, because they go through Shop::instance. A few tests
 * need no shop and check the tab curve, the counter's scaling or the layout reader alone.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "../FreshSaves.h"
#include "app/core/DevMode.h"
#include "app/core/SoundManager.h"
#include "economy/ChangeShop.h"
#include "economy/ItemRewardEffect.h"
#include "economy/ItemShop.h"
#include "economy/RewardEffectSpace.h"
#include "economy/Shop.h"
#include "economy/ShopCounterScaler.h"
#include "economy/ShopItemCard.h"
#include "economy/ShopScene.h"
#include "economy/core/ShopData.h"
#include "platform/ContentError.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "units/UnitKinds.h"

namespace {

using Item = ShopData::Item;

// The shop scene of the game's own content, on an empty store.
class ShopTest : public testing::Test {
protected:
    // The root and the kinds are in place before any test calls Open, which builds pages that
    // depend on both. The skin flag is static, so it is cleared here and again in TearDown.
    void SetUp() override {
        fresh_saves::Use();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        engine::Localization::Reset();
        UnitKinds::Register();  // the armory's and the skins' pages dress figures of every kind
        Shop::shouldOpenSkinShop = false;
    }
    void TearDown() override {
        Shop::shouldOpenSkinShop = false;
        fresh_saves::Use();
    }

    void Open() {
        ShopScene::Build(engine.world());
        // One frame lets the new components start before their instances are used.
        engine.RunFrames(1);
        ASSERT_NE(Shop::instance, nullptr);
        ASSERT_NE(ItemShop::instance, nullptr);
    }
    // Shown or hidden.
    static engine::GameObject& At(const std::string& path) {
        engine::GameObject* object = Shop::instance->gameObject().FindChild(path);
        // Throws because the function returns a reference: there is no null to hand back, and
        // ASSERT works only in functions returning void.
        if (!object) throw std::runtime_error("no object at Shop/" + path);
        return *object;
    }
    void Press(const std::string& path) { At(path).GetComponent<engine::Button>()->Press(); }
    std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::Text>()->text(); }
    float StripX() { return At(ShopScene::PAGES).GetComponent<engine::RectTransform>()->anchoredPosition.x; }
    ChangeShop& Tabs() { return *Shop::instance->changeShop; }
    // Gives gems without a flight, so no effect is in the air when the test goes on.
    static void Grant(int gems) { ShopData::GiveGems(gems, "", false, ""); }

    engine::Engine engine;
};

// ---- buying ----

struct Purchase {
    const char* name;
    int gems;
    int owned;
    int gemsLeft;
    const char* sound;
    // Whether the text naming the missing gems must be showing after the press.
    bool saysWhatIsMissing;
};

class ShelfPurchase : public ShopTest, public testing::WithParamInterface<Purchase> {};

// Arrow Rain costs 50 gems in content/ShopData.json.
TEST_P(ShelfPurchase, BuysTheChosenItemOnlyWithEnoughGems) {
    const Purchase& c = GetParam();
    Open();
    Grant(c.gems);
    ItemShop::instance->SelectItem("OSSILAR_RAIN");
    // Starts after the choice of the item, so only sounds of the purchase are recorded.
    SoundManager::Recording sounds;
    Press(std::string(ShopScene::ITEMS_PAGE) + "/Details/Buy");
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::OSSILAR_RAIN), c.owned);
    EXPECT_EQ(ShopData::gems, c.gemsLeft);
    EXPECT_TRUE(sounds.Contains(c.sound));
    engine::GameObject& missing = At(std::string(ShopScene::ITEMS_PAGE) + "/Details/Missing");
    EXPECT_EQ(missing.activeSelf(), c.saysWhatIsMissing);
    if (c.saysWhatIsMissing) {
        // 50 - 49 = 1 gem is missing.
        EXPECT_EQ(TextAt(std::string(ShopScene::ITEMS_PAGE) + "/Details/Missing"),
                  "You need 1 more gems.\nWin battles to earn them.");
    }
}

INSTANTIATE_TEST_SUITE_P(Shelf, ShelfPurchase,
                         testing::Values(Purchase{"ExactlyEnough", 50, 1, 0, "purchase", false},
                                         Purchase{"OneGemShort", 49, 0, 49, "Error", true}),
                         [](const testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, ACardsCountChangePlaysItsBoughtAnimationOnce) {
    Open();
    ShopItemCard& card = *ItemShop::instance->CardFor(Item::VORLASH_RAGE);
    // Counts the changes from outside the state to inside it, so an animation that lasts many
    // frames counts once. One already playing when the call begins counts as an entry too.
    const auto enteringBought = [&](int frames) {
        int entered = 0;
        bool wasIn = false;
        for (int i = 0; i < frames; ++i) {
            engine.RunFrames(1);
            const bool in = card.boughtItemAnimator->IsInState("Bought");
            if (in && !wasIn) ++entered;
            wasIn = in;
        }
        return entered;
    };
    // The first count a card reads on opening must not be taken for a purchase.
    EXPECT_EQ(enteringBought(30), 0) << "nothing bought, nothing played";
    Grant(40);
    ItemShop::instance->SelectItem("VORLASH_RAGE");
    ItemShop::instance->BuyItem();
    EXPECT_EQ(enteringBought(120), 1);
    EXPECT_EQ(card.numItems, 1);
    EXPECT_EQ(card.numberInInventory->text(), "1");
}

TEST_F(ShopTest, TheShelfNeverChoosesTheLootBoxWhichIsBoughtFromItsOwnCard) {
    Open();
    ItemShop& shelf = *ItemShop::instance;
    shelf.SelectItem("SPAWN_THOR");
    shelf.SelectItem("BASIC_LOOT_BOX");
    // Choosing the loot box is ignored, and the earlier choice stays with its highlight and its
    // title.
    EXPECT_EQ(shelf.selectedItem, Item::SPAWN_THOR);
    EXPECT_TRUE(shelf.CardFor(Item::SPAWN_THOR)->selectedImage->activeSelf());
    EXPECT_EQ(TextAt(std::string(ShopScene::ITEMS_PAGE) + "/Details/Title"), "Summon Thor");
    // Exactly the price of one box, so a balance of 0 afterwards proves a single purchase at that
    // price.
    Grant(ShopData::GetLootBoxCost());
    Press(std::string(ShopScene::ITEMS_PAGE) + "/LootBox/Buy");
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::BASIC_LOOT_BOX), 1);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::SPAWN_THOR), 0);
    EXPECT_EQ(ShopData::gems, 0);
    // The card shows the new count on the next frame.
    engine.RunFrames(1);
    EXPECT_TRUE(At(std::string(ShopScene::ITEMS_PAGE) + "/LootBox/Owned").activeSelf());
}

TEST_F(ShopTest, ABoughtItemFliesIntoItsCardAndAGivenOneToo) {
    Open();
    // Exactly the price of Arrow Rain; the loot box after it is a gift.
    Grant(50);
    const std::vector<std::function<void()>> gets = {
        [] {
            ItemShop::instance->SelectItem("OSSILAR_RAIN");
            ItemShop::instance->BuyItem();
        },
        [] { ShopData::GiveItem(Item::BASIC_LOOT_BOX, 1, true); }};
    // Parallel to the list above: entry i is the item that action i brings.
    const Item items[] = {Item::OSSILAR_RAIN, Item::BASIC_LOOT_BOX};
    for (size_t i = 0; i < gets.size(); ++i) {
        gets[i]();
        engine.RunFrames(1);
        const ItemRewardEffect* flight = engine.world().FindObjectOfType<ItemRewardEffect>();
        ASSERT_NE(flight, nullptr);
        // The landing point is measured in the space of the effect's parent, so both centres are
        // converted to it before comparing.
        const engine::GameObject& space = *flight->gameObject().parent();
        const engine::Vec2 card = RewardEffectSpace::CentreOf(space, ItemShop::instance->CardFor(items[i])->gameObject());
        const engine::Vec2 counter = RewardEffectSpace::CentreOf(space, At("TopBar/Gems/Gem"));
        EXPECT_LT((flight->itemsLandingPad - card).Length(), 1) << ShopData::ItemName(items[i]);
        // If the card lay on the counter, the check above would not tell a flight to one from a
        // flight to the other.
        EXPECT_GT((card - counter).Length(), 100) << "the card is not the counter";
        // The first flight has to be gone before the second action, or the next search could find
        // the old effect.
        engine.RunSeconds(4);
        EXPECT_EQ(engine.world().FindObjectOfType<ItemRewardEffect>(), nullptr) << "landed";
    }
}

TEST_F(ShopTest, TheShelfHasACardForEveryBattleItemInTheShopsOrder) {
    Open();
    std::vector<Item> shown;
    for (ShopItemCard* card : At(std::string(ShopScene::ITEMS_PAGE) + "/Cards").GetComponentsInChildren<ShopItemCard>())
        shown.push_back(card->item);
    // The order is that of the card objects under the page. The loot box is absent because it has
    // a card of its own elsewhere.
    EXPECT_EQ(shown, (std::vector<Item>{Item::MINER_GOLD_RUSH, Item::VORLASH_RAGE, Item::OSSILAR_RAIN,
                                        Item::QUENRIK_MADNESS, Item::STATUE_TURRET, Item::SPAWN_ILVANE,
                                        Item::GOLDEN_QUENRIK, Item::THE_ELITE, Item::SPAWN_THOR}));
}

// ---- tabs ----

struct EaseCase {
    const char* name;
    float t;
    float share;
};

class TabEase : public testing::TestWithParam<EaseCase> {};

// The curve is 3t^2 - 2t^3. At 0.25 that is 0.1875 - 0.03125 = 0.15625, and at 0.75 it is 1.6875 -
// 0.84375 = 0.84375. Below 0 and above 1 it stays at the ends, so an overlong frame can't push the
// strip past its page.
TEST_P(TabEase, IsSmoothstepClampedToTheSlide) { EXPECT_NEAR(ChangeShop::Ease(GetParam().t), GetParam().share, 1e-6f); }

INSTANTIATE_TEST_SUITE_P(Slide, TabEase,
                         testing::Values(EaseCase{"BeforeTheStart", -0.5f, 0}, EaseCase{"Start", 0, 0},
                                         EaseCase{"Quarter", 0.25f, 0.15625f}, EaseCase{"Half", 0.5f, 0.5f},
                                         EaseCase{"ThreeQuarters", 0.75f, 0.84375f}, EaseCase{"End", 1, 1},
                                         EaseCase{"Overshot", 1.7f, 1}),
                         [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, ATabSlidesTheStripAndEndsExactlyOnItsPage) {
    Open();
    EXPECT_EQ(StripX(), Tabs().itemsPos) << "the shop opens on the item shelf";
    Press("TopBar/Tabs/Skins");
    // The marker changes with the press, before any frame of the slide has run.
    EXPECT_TRUE(At("TopBar/Tabs/Skins/Navi").activeSelf());
    EXPECT_FALSE(At("TopBar/Tabs/Items/Navi").activeSelf());
    engine.RunSeconds(Tabs().seconds / 2);
    const float halfWay = (Tabs().itemsPos + Tabs().skinsPos) / 2;
    // The curve is 0.5 at half time, so the strip should be midway. The 6 % allows for time
    // advancing in whole frames.
    EXPECT_NEAR(StripX(), halfWay, std::abs(Tabs().skinsPos - Tabs().itemsPos) * 0.06f);
    engine.RunSeconds(Tabs().seconds);
    // Compared exactly: the slide must end on the page's own position and not merely near it.
    EXPECT_EQ(StripX(), Tabs().skinsPos);
    EXPECT_FALSE(Tabs().IsSliding());
}

TEST_F(ShopTest, APressDuringASlideSlidesOnFromWhereTheStripIs) {
    Open();
    Press("TopBar/Tabs/Armory");
    engine.RunSeconds(Tabs().seconds / 2);
    const float between = StripX();
    // Makes sure the strip is caught between two pages, or the second press would not interrupt
    // anything.
    ASSERT_NE(between, Tabs().itemsPos);
    ASSERT_NE(between, Tabs().armoryPos);
    Press("TopBar/Tabs/Skins");
    engine.RunFrames(1);
    // One frame may move the strip by less than 5 % of the distance between the two pages. A slide
    // restarted from either page would show as a jump.
    EXPECT_LT(std::abs(StripX() - between), std::abs(Tabs().skinsPos - Tabs().armoryPos) * 0.05f)
        << "no jump back to the page it left";
    engine.RunSeconds(Tabs().seconds + 0.1f);
    EXPECT_EQ(StripX(), Tabs().skinsPos);
}

// ---- the counter ----

TEST(ShopCounterScaler, At4To3KeepsItsSizeOneUnitLeftAndWiderScreensFollowTheFactors) {
    engine::Engine engine;
    engine::GameObject& object = engine.world().Create("Counter");
    object.AddComponent<engine::RectTransform>();
    auto& scaler = object.AddComponent<ShopCounterScaler>();
    scaler.originalPosition = {-20, 5};
    scaler.scalingFactor = 0.5f;
    scaler.aspectRatioXOffsetFactor = 30;
    const auto* rect = object.GetComponent<engine::RectTransform>();

    // At 4:3 the aspect term is practically 0 and leaves only the fixed unit: -20 - (0 * 30 + 1) =
    // -21.
    scaler.Apply(ShopCounterScaler::BASE_ASPECT);
    EXPECT_FLOAT_EQ(object.transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -21);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 5);

    const float wide = 16.0f / 9.0f;
    scaler.Apply(wide);
    // For 16:9 the difference in aspect is about 0.4444, giving a scale of about 1.222 and an x of
    // about -34.33. That x starts from the original -20 and not from the -21 of the first call, so
    // Apply can be repeated without drifting.
    EXPECT_FLOAT_EQ(object.transform().localScale.x, (wide - 1.3333f) * 0.5f + 1);
    EXPECT_FLOAT_EQ(object.transform().localScale.y, object.transform().localScale.x);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -20 - ((wide - 1.3333f) * 30 + 1));
}

TEST_F(ShopTest, TheLayoutGivesTheStripAndTheCounterTheirNumbers) {
    // The layout finds components by class name, so they have to be registered before Build.
    ShopScene::RegisterComponents();
    const nlohmann::json element = {
        {"name", "Row"},
        {"components", {{{"class", "ChangeShop"}, {"seconds", 1.5}},
                        {{"class", "ShopCounterScaler"}, {"scalingFactor", 0.5}, {"aspectRatioXOffsetFactor", -3}}}}};
    engine::GameObject& row = engine::UiLayout::Build(engine::ContentReader(element, "UI/Test.json"), engine.world());
    EXPECT_FLOAT_EQ(row.GetComponent<ChangeShop>()->seconds, 1.5f);
    EXPECT_FLOAT_EQ(row.GetComponent<ShopCounterScaler>()->scalingFactor, 0.5f);
    EXPECT_FLOAT_EQ(row.GetComponent<ShopCounterScaler>()->aspectRatioXOffsetFactor, -3);
}

TEST_F(ShopTest, AStripThatWouldNeverSlideIsAnErrorNamingTheField) {
    ShopScene::RegisterComponents();
    // A slide of 0 seconds is refused when the layout is read, before any component could run with
    // it.
    const nlohmann::json element = {{"name", "Row"}, {"components", {{{"class", "ChangeShop"}, {"seconds", 0}}}}};
    try {
        engine::UiLayout::Build(engine::ContentReader(element, "UI/Test.json"), engine.world());
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        // Looks for the path inside the message, so the rest of its wording may change.
        EXPECT_NE(std::string(error.what()).find("components[0].seconds"), std::string::npos) << error.what();
    }
}

TEST_F(ShopTest, TheCounterEndsAtTheGrantedGemsAfterTheirFlight) {
    Open();
    Grant(12);
    // Two seconds are enough for the text to roll up to 12, so the flight below starts from a
    // settled counter.
    engine.RunSeconds(2);
    EXPECT_EQ(TextAt("TopBar/Gems/Count"), "12") << "the counter rolls to gems given without a flight";
    ShopData::GiveGems(100);
    engine.RunFrames(5);
    // After five frames the balance is already 12 + 100 = 112, but the text must still lag behind
    // it.
    EXPECT_LT(std::stoi(TextAt("TopBar/Gems/Count")), 112) << "the reward is still in the air";
    engine.RunSeconds(8);
    EXPECT_EQ(TextAt("TopBar/Gems/Count"), "112");
    EXPECT_EQ(ShopData::gemsToDisplay, 112);
}

// ---- development keys ----

struct DevKeysCase {
    const char* name;
    bool dev;
    int gems;
    int lootBoxes;
};

class ShopDevKeys : public ShopTest, public testing::WithParamInterface<DevKeysCase> {};

TEST_P(ShopDevKeys, GiveGemsAndLootBoxesOnlyInADevelopmentRun) {
    const DevKeysCase& c = GetParam();
    // Set before Open and held until the test ends, so the shop is built and run in the same mode.
    DevMode::Scope mode(c.dev);
    Open();
    for (engine::Key key : {engine::Key::B, engine::Key::G}) {
        engine.input().SetKey(key, true);
        // The press and the release each get a frame, so a key is seen going down once and grants
        // its gift once.
        engine.RunFrames(1);
        engine.input().SetKey(key, false);
        engine.RunFrames(1);
    }
    EXPECT_EQ(ShopData::gems, c.gems);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::BASIC_LOOT_BOX), c.lootBoxes);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShopDevKeys,
                         testing::Values(DevKeysCase{"PlayerRun", false, 0, 0},
                                         DevKeysCase{"DevRun", true, Shop::DEV_GEMS, Shop::DEV_LOOT_BOXES}),
                         [](const testing::TestParamInfo<DevKeysCase>& info) { return std::string(info.param.name); });

// ---- where it opens ----

TEST_F(ShopTest, AskedForTheSkinsItOpensThereOnceAndThenOnTheShelfAgain) {
    Shop::shouldOpenSkinShop = true;
    Open();
    engine.RunSeconds(1);
    EXPECT_EQ(StripX(), Tabs().skinsPos);
    EXPECT_TRUE(At("TopBar/Tabs/Skins/Navi").activeSelf());
    // Opening uses the request up. Left set, it would send the next visit to the skins as well.
    EXPECT_FALSE(Shop::shouldOpenSkinShop);

    engine.world().Destroy(Shop::instance->gameObject());
    // The frame lets the old shop go before a new one is built, so Shop::instance means the new
    // one.
    engine.RunFrames(1);
    Open();
    engine.RunSeconds(1);
    EXPECT_EQ(StripX(), Tabs().itemsPos);
    EXPECT_TRUE(At("TopBar/Tabs/Items/Navi").activeSelf());
}

}  // namespace
