/*
 * Checks the shop when it is opened from the item bar during a battle: the battle stands still,
 * goes on unchanged afterwards, and shows what was bought. Each test lets a real battle run for a
 * few seconds, opens the shop through its button and works it by object paths, as a player would.
 * The paused clock is the thread through them, since the shop stops it on opening and starts it
 * again on closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FreshSaves.h"
#include "../battle/BattleFixture.h"
#include "battle_ui/HudInventory.h"
#include "battle_ui/InventoryCard.h"
#include "economy/ChangeShop.h"
#include "economy/ItemShop.h"
#include "economy/Shop.h"
#include "economy/ShopScene.h"
#include "economy/core/ShopData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using Item = ShopData::Item;
constexpr int GEMS = 200;  // more than any item costs in content/ShopData.json

// What the player would notice if the shop let the battle move on.
struct BattleState {
    double time;
    int friendlyGold, enemyGold;
    std::vector<engine::Vec3> positions;
    // Compares exactly, without tolerance, because a paused battle must not move even by a
    // rounding error.
    bool operator==(const BattleState&) const = default;
};

class ShopOverBattle : public testing::Test {
protected:
    // The gems are given before the battle starts, and the four seconds let units appear, so there
    // are positions to compare.
    void SetUp() override {
        fresh_saves::Use();
        ShopData::GiveGems(GEMS, "", false, "");
        battle.Start();
        battle.RunSeconds(4);
    }
    // A test that stops with the shop open would leave the global clock at 0.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        fresh_saves::Use();
    }

    BattleState State() const {
        BattleState state{engine::Time::time(), battle.Friendly().gold, battle.Enemy().gold, {}};
        // Teams and units are visited in a fixed order, so two states can be compared position by
        // position.
        for (const Team* team : {&battle.Friendly(), &battle.Enemy()})
            for (const Unit* unit : team->units) state.positions.push_back(unit->transform().position());
        return state;
    }
    Shop* ShopObject() { return battle.engine.world().FindObjectOfType<Shop>(); }
    void Press(const std::string& path) {
        engine::GameObject* object = battle.engine.world().Find(path);
        // An ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
    }
    void OpenShop() {
        Press("Hud/Item Bar/Row/Shop");
        battle.engine.RunFrames(1);
        ASSERT_NE(ShopObject(), nullptr);
    }
    // Uses at, so an item without a card on the bar throws instead of adding an empty entry.
    const InventoryCard& BarCard(Item item) { return *HudInventory::instance->itemToButtons.at(item); }

    BattleFixture battle{"Test/Standard", CONTENT_ROOT};
};

TEST_F(ShopOverBattle, OpensOverThePausedBattleWhichStandsStillUntilBack) {
    ASSERT_FALSE(battle.Friendly().units.empty());
    const BattleState before = State();
    OpenShop();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(battle.game->isShopOpen);
    // Five seconds of frames must leave the engine's time, the gold and the positions as they
    // were.
    battle.RunSeconds(5);
    EXPECT_EQ(State(), before);

    // Kept for the comparison after closing, where a different pointer would mean a newly built
    // battle.
    Game* const game = battle.game;
    Press("Shop/TopBar/Back");
    battle.engine.RunFrames(1);
    EXPECT_EQ(ShopObject(), nullptr);
    EXPECT_EQ(Shop::instance, nullptr);
    EXPECT_EQ(Game::instance, game) << "the same battle goes on: no scene was loaded";
    EXPECT_FALSE(battle.game->isShopOpen);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    battle.RunSeconds(1);
    EXPECT_GT(engine::Time::time(), before.time);
}

TEST_F(ShopOverBattle, AnItemBoughtThereIsOnTheItemBarAtOnce) {
    ASSERT_FALSE(BarCard(Item::SPAWN_THOR).gameObject().activeSelf()) << "none owned, and not shown without";
    OpenShop();
    ItemShop::instance->SelectItem("SPAWN_THOR");
    Press("Shop/" + std::string(ShopScene::ITEMS_PAGE) + "/Details/Buy");
    Press("Shop/TopBar/Back");
    // No frame is run after Back, so the bar has to be refreshed by the closing itself or by the
    // purchase.
    EXPECT_TRUE(BarCard(Item::SPAWN_THOR).gameObject().activeSelf());
    EXPECT_EQ(BarCard(Item::SPAWN_THOR).count->text(), "1");
}

TEST_F(ShopOverBattle, ItsTabsJumpInsteadOfSliding) {
    OpenShop();
    ChangeShop& tabs = *Shop::instance->changeShop;
    Press("Shop/TopBar/Tabs/Skins");
    // Checked straight after the press with no frame in between. The clock is stopped here, so a
    // slide on scaled time would never arrive.
    EXPECT_EQ(tabs.content->anchoredPosition.x, tabs.skinsPos);
    EXPECT_FALSE(tabs.IsSliding());
}

TEST_F(ShopOverBattle, EscapeClosesTheShopWithoutOpeningThePauseMenu) {
    OpenShop();
    battle.engine.input().SetKey(engine::Key::ESCAPE, true);
    battle.engine.RunFrames(1);
    // Released before the second frame, so the key counts as one press.
    battle.engine.input().SetKey(engine::Key::ESCAPE, false);
    battle.engine.RunFrames(1);
    EXPECT_EQ(ShopObject(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the pause menu would have stopped the clock";
}

}  // namespace
