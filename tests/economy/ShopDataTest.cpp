/*
 * Checks the player's balance and inventory: how the stored record is read, repaired, set aside
 * and written, and how buying, spending, rewards and the free loot box change it. The tests set up
 * a store, call ShopData's static functions, then compare both the fields in memory and the record
 * written back. ShopData and its events are shared by the whole process, so the fixture swaps in a
 * fresh store around each test and a test that adds listeners removes them again. The last part
 * reads the content table, from a fixture folder with known weights and from broken tables given
 * as text.
 */
#include "economy/core/ShopData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../FreshSaves.h"
#include "app/core/SoundManager.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "storage/ScrambledStore.h"

namespace {

namespace fs = std::filesystem;
using Item = ShopData::Item;
using nlohmann::json;

// A separate content root with its own shop table, so the tuning tests don't depend on the real
// prices and weights.
const fs::path FIXTURES = fs::path(STATUEFALL_FIXTURES_DIR) / "economy";

// The real content's table, a fresh store in memory, and the record not read yet.
class ShopDataTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        fresh_saves::Use();
    }
    void TearDown() override { fresh_saves::Use(); }

    // A record as a run of the game would have left it.
    static void Store(const json& record) { ScrambledStore(Save::provider()).Set(ShopData::ITEMS_KEY, record.dump()); }
    // Asking for a count reads the stored record if that has not happened yet, so tests can use
    // this in place of an explicit Load.
    static int Boxes() { return ShopData::GetNumberOfItemInInventory(Item::BASIC_LOOT_BOX); }
};

TEST_F(ShopDataTest, AFirstStartWritesAnEmptyRecord) {
    // Without this the test could pass on a record left by an earlier one.
    ASSERT_FALSE(Save::provider().HasKey(ShopData::ITEMS_KEY));
    ShopData::Load();
    EXPECT_EQ(ShopData::StoredRecord(), json::parse(R"({"gems": 0, "hasDisabledAds": false, "inventory": {}})"));
}

TEST_F(ShopDataTest, EveryRecordPartSurvivesANewRun) {
    // The default store lives in memory and would be gone after the second Use, so this test needs
    // a folder.
    const fs::path folder = fresh_saves::EmptyFolder("ShopDataTest");
    fresh_saves::Use(folder);
    ShopData::GiveGems(35, "", false, "");
    ShopData::GiveItem(Item::BASIC_LOOT_BOX, 2, false);
    ShopData::GiveItem(Item::VORLASH_RAGE, 1, false);
    ASSERT_TRUE(ShopData::ConsumeItem(Item::VORLASH_RAGE));
    // The flag is set straight in the field, so Save is called to put it in the record.
    ShopData::hasDisabledAds = true;
    ShopData::Save();

    fresh_saves::Use(folder);  // a new run on the same folder
    EXPECT_EQ(ShopData::StoredRecord(),
              json::parse(R"({"gems": 35, "hasDisabledAds": true, "inventory": {"BASIC_LOOT_BOX": 2, "VORLASH_RAGE": 0}})"))
        << "a used-up item keeps its key at 0";
    // Comes before the checks of plain fields below, because asking for a count makes sure the
    // record has been read.
    EXPECT_EQ(Boxes(), 2);
    EXPECT_EQ(ShopData::gems, 35);
    // The shown balance starts at the stored one, so a new run doesn't count old gems up again.
    EXPECT_EQ(ShopData::gemsToDisplay, 35);
    EXPECT_TRUE(ShopData::hasDisabledAds);
    fs::remove_all(folder);
}

TEST_F(ShopDataTest, AGiftBeforeTheFirstReadAddsToTheStoredBalance) {
    // Nothing has read this record when the gift arrives. A gift that skipped the read would start
    // from 0 and write 5 over the 100 gems.
    Store({{"gems", 100}, {"inventory", {{"BASIC_LOOT_BOX", 1}}}});
    ShopData::GiveGems(5, "", false, "");
    ShopData::GiveItem(Item::BASIC_LOOT_BOX, 1, false);
    EXPECT_EQ(ShopData::gems, 105);
    EXPECT_EQ(ShopData::StoredRecord()["gems"], 105);
    EXPECT_EQ(ShopData::StoredRecord()["inventory"]["BASIC_LOOT_BOX"], 2);
}

// ---- stored values the game did not write ----

struct StoredValues {
    const char* name;
    // Plain JSON text. The test passes it through Store, so the values are odd but the record
    // itself is intact.
    const char* record;
    int gems, boxes;
    bool hasDisabledAds;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would add a second Test base.
class StoredShopValues : public ShopDataTest, public testing::WithParamInterface<StoredValues> {};

TEST_P(StoredShopValues, LoadAsTheNearestValidValueOrTheDefault) {
    const StoredValues& c = GetParam();
    Store(json::parse(c.record));
    // Must stay first: the count triggers the read, while gems and hasDisabledAds are fields that
    // show whatever was there before it.
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(ShopData::gems, c.gems);
    EXPECT_EQ(ShopData::hasDisabledAds, c.hasDisabledAds);
}

// Numbers are cut towards zero and clamped: 12.9 gems load as 12, -5 as 0 and 1e30 as MAX_GEMS.
// The count 4294967296 is 2^32, which would wrap to 0 in 32 bits and so shows that the clamp comes
// before the narrowing. A value of the wrong type counts as missing, so "35" gives 0 gems and the
// number 1 doesn't set the ads flag. One bad part leaves the others alone: an inventory that is a
// list still keeps its 7 gems.
INSTANTIATE_TEST_SUITE_P(
    Records, StoredShopValues,
    testing::Values(
        StoredValues{"Plain", R"({"gems": 35, "hasDisabledAds": false, "inventory": {"BASIC_LOOT_BOX": 2}})", 35, 2, false},
        StoredValues{"NegativeGems", R"({"gems": -5})", 0, 0, false},
        StoredValues{"FractionTowardZero", R"({"gems": 12.9, "inventory": {"BASIC_LOOT_BOX": 1.99}})", 12, 1, false},
        StoredValues{"HugeGems", R"({"gems": 1e30})", ShopData::MAX_GEMS, 0, false},
        StoredValues{"GemsAsText", R"({"gems": "35"})", 0, 0, false},
        StoredValues{"NoGems", R"({"inventory": {"BASIC_LOOT_BOX": 3}})", 0, 3, false},
        StoredValues{"NegativeCount", R"({"gems": 3, "inventory": {"BASIC_LOOT_BOX": -2}})", 3, 0, false},
        StoredValues{"HugeCount", R"({"inventory": {"BASIC_LOOT_BOX": 4294967296}})", 0, ShopData::MAX_ITEM_COUNT, false},
        StoredValues{"CountAsText", R"({"inventory": {"BASIC_LOOT_BOX": "many"}})", 0, 0, false},
        StoredValues{"InventoryNotAnObject", R"({"gems": 7, "inventory": [1, 2]})", 7, 0, false},
        StoredValues{"AdsFlagSet", R"({"hasDisabledAds": true})", 0, 0, true},
        StoredValues{"AdsFlagAsNumber", R"({"hasDisabledAds": 1})", 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopDataTest, AStoredNameNoItemHasIsDropped) {
    Store(json::parse(R"({"gems": 1, "inventory": {"GOLDEN_GOOSE": 4, "BASIC_LOOT_BOX": 1}})"));
    // The gift forces the record to be written again, which makes the dropped name visible in the
    // store.
    ShopData::GiveGems(1, "", false, "");
    EXPECT_EQ(ShopData::StoredRecord()["inventory"], json::parse(R"({"BASIC_LOOT_BOX": 1})"));
}

struct DamagedRecord {
    const char* name;
    // A std::string and not a literal, because several cases are computed by scrambling, cutting
    // or editing.
    std::string stored;  // the store's text as it is
};

class DamagedShopRecord : public ShopDataTest, public testing::WithParamInterface<DamagedRecord> {};

// The gems of a damaged record are not lost to a fresh record written over it: the text is kept
// for support to read, and the log says where.
TEST_P(DamagedShopRecord, IsSetAsideAndReported) {
    const DamagedRecord& c = GetParam();
    // Written past ScrambledStore, so the damaged text reaches the store exactly as given.
    Save::provider().SetString(ShopData::ITEMS_KEY, c.stored);
    // Has to exist before Load, or the line reporting the damage would not be captured.
    engine::LogCapture log;
    ShopData::Load();
    // The copy must equal the damaged text character for character, in its stored form and not
    // unscrambled.
    EXPECT_EQ(Save::provider().GetString("items.damaged-1"), c.stored);
    EXPECT_TRUE(log.Contains("[ERROR][Save] The record \"items\" is damaged")) << testing::PrintToString(log.Lines());
    EXPECT_EQ(ShopData::gems, 0);
    EXPECT_EQ(ShopData::StoredRecord()["gems"], 0) << "the run goes on with a readable record";
}

// Scrambles with the key the record is stored under, so the result is what Store would have
// written for the same text.
std::string Scrambled(const std::string& plain) { return ScrambledStore::Scramble(ShopData::ITEMS_KEY, plain); }

// The record of 500 gems with one digit of its checksum edited.
std::string EditedChecksum() {
    std::string stored = Scrambled(R"({"gems": 500})");
    // Swaps in '1' for '0' and '0' for anything else, so the character differs whatever the
    // checksum was.
    stored[4] = stored[4] == '0' ? '1' : '0';
    return stored;
}

// The cases fail at different stages. The first three are not valid scrambled text: never
// scrambled, cut to 30 characters, or with a checksum that no longer matches. The last two
// unscramble correctly and fail only on their content, a JSON list where an object is needed and
// text that is not JSON.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedShopRecord,
    testing::Values(DamagedRecord{"PlainText", R"({"gems": 500})"},
                    DamagedRecord{"Truncated", Scrambled(R"({"gems": 500})").substr(0, 30)},
                    DamagedRecord{"ChecksumEdited", EditedChecksum()},
                    DamagedRecord{"NotAnObject", Scrambled("[500]")},
                    DamagedRecord{"NotJson", Scrambled("gems=500")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- buying, using, spending ----

struct Purchase {
    const char* name;
    int gems;
    bool isFree;
    int gemsAfter, owned;
    const char* sound;
    // How many times itemRewardStarted must be raised for the purchase.
    int flyingItems;
};

class BuyItemTest : public ShopDataTest, public testing::WithParamInterface<Purchase> {};

TEST_P(BuyItemTest, PaysTheContentPriceOrOnlyPlaysTheError) {
    const Purchase& c = GetParam();
    ShopData::GiveGems(c.gems, "", false, "");
    std::vector<bool> flown;
    // Stores true only for an event that is marked as bought and has no delay, so one comparison
    // below checks both the number of events and their arguments.
    ShopData::itemRewardStarted.AddListener([&flown](Item, float delay, bool bought) { flown.push_back(bought && delay == 0); });
    SoundManager::Recording sounds;
    ShopData::BuyItem(Item::VORLASH_RAGE, c.isFree);  // 40 gems in content/ShopData.json
    // The listener holds a reference to the local vector, and the event outlives this test.
    ShopData::itemRewardStarted.RemoveAllListeners();
    EXPECT_EQ(ShopData::gems, c.gemsAfter);
    EXPECT_EQ(ShopData::gemsToDisplay, c.gemsAfter);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::VORLASH_RAGE), c.owned);
    // Comparing the whole list means exactly one sound was played, so a refused purchase can't
    // also play the purchase sound.
    EXPECT_EQ(sounds.Names(), std::vector<std::string>{c.sound});
    EXPECT_EQ(flown, std::vector<bool>(static_cast<size_t>(c.flyingItems), true));
    EXPECT_EQ(ShopData::StoredRecord()["gems"], c.gemsAfter);
}

// At 40 gems the price is covered and 0 remain. At 39 nothing changes but the sound. A free item
// is added with a balance of 0, and raises no flight event.
INSTANTIATE_TEST_SUITE_P(Shop, BuyItemTest,
                         testing::Values(Purchase{"ExactlyEnough", 40, false, 0, 1, "purchase", 1},
                                         Purchase{"OneGemShort", 39, false, 39, 0, "Error", 0},
                                         Purchase{"FreeCostsNothingAndFliesNothing", 0, true, 0, 1, "purchase", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopDataTest, BuyItemButtonTakesOnlyTheExactName) {
    ShopData::GiveGems(100, "", false, "");
    ShopData::BuyItemButton("vorlash_rage");
    EXPECT_EQ(ShopData::gems, 100);
    ShopData::BuyItemButton("VORLASH_RAGE");
    // 100 - 40 = 60, so only the second call bought something.
    EXPECT_EQ(ShopData::gems, 60);
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::VORLASH_RAGE), 1);
}

TEST_F(ShopDataTest, TheLastItemIsConsumedOnceAndItsKeyStaysAtZero) {
    ShopData::GiveItem(Item::STATUE_TURRET, 1, false);
    EXPECT_TRUE(ShopData::ConsumeItem(Item::STATUE_TURRET));
    EXPECT_FALSE(ShopData::ConsumeItem(Item::STATUE_TURRET));
    EXPECT_FALSE(ShopData::ConsumeItem(Item::THE_ELITE)) << "never owned";
    // The refused use of THE_ELITE adds no key, while the used-up turret keeps its own.
    EXPECT_EQ(ShopData::StoredRecord()["inventory"], json::parse(R"({"STATUE_TURRET": 0})"));
}

TEST_F(ShopDataTest, SpendingMoreThanTheBalanceLeavesNothing) {
    ShopData::GiveGems(30, "", false, "");
    ShopData::SpendGems(50);
    // 30 - 50 would be -20; the balance stops at 0, in the record as well.
    EXPECT_EQ(ShopData::gems, 0);
    EXPECT_EQ(ShopData::gemsToDisplay, 0);
    EXPECT_EQ(ShopData::StoredRecord()["gems"], 0);
}

TEST_F(ShopDataTest, ABalanceNeverOverflows) {
    ShopData::GiveGems(ShopData::MAX_GEMS, "", false, "");
    // A second full gift on top of a full balance must leave it at the cap and not wrap to a
    // negative number.
    ShopData::GiveGems(ShopData::MAX_GEMS, "", false, "");
    EXPECT_EQ(ShopData::gems, ShopData::MAX_GEMS);
    // Subtracting a negative amount is an addition, so spending needs the upper limit too.
    ShopData::SpendGems(-ShopData::MAX_GEMS);
    EXPECT_EQ(ShopData::gems, ShopData::MAX_GEMS);
}

// ---- rewards ----

struct BattleReward {
    const char* name;
    int difficulty, level;
    bool isWin;
    int gems;
};

class GenerateGemsTest : public ShopDataTest, public testing::WithParamInterface<BattleReward> {};

TEST_P(GenerateGemsTest, PaysTheRewardAndCountsItFromZero) {
    const BattleReward& c = GetParam();
    // The 10 gems held beforehand tell the two ranges apart: the event must carry 0 to the reward,
    // not 10 to the new balance.
    ShopData::GiveGems(10, "", false, "");
    std::vector<std::pair<int, int>> counted;
    ShopData::gemRewardStarted.AddListener([&counted](int from, int to, std::optional<engine::Vec3> origin) {
        EXPECT_FALSE(origin);
        counted.emplace_back(from, to);
    });
    EXPECT_EQ(ShopData::GenerateGems(c.difficulty, c.level, c.isWin), c.gems);
    // Removed before the vector the listener refers to goes out of scope.
    ShopData::gemRewardStarted.RemoveAllListeners();
    EXPECT_EQ(ShopData::gems, 10 + c.gems);
    EXPECT_EQ(ShopData::StoredRecord()["gems"], 10 + c.gems);
    EXPECT_EQ(counted, (std::vector<std::pair<int, int>>{{0, c.gems}}));
}

// A difficulty outside the known ones is paid like 0. Level -20 pays 0 gems and never takes any
// from the balance, yet the event is still raised, with the range 0 to 0.
INSTANTIATE_TEST_SUITE_P(Battles, GenerateGemsTest,
                         testing::Values(BattleReward{"NormalFirstLevelWin", 0, 1, true, 5},
                                         BattleReward{"InsaneLastLevelWin", 2, 13, true, 51},
                                         BattleReward{"HardFourthLevelLoss", 1, 4, false, 3},
                                         BattleReward{"UnknownDifficultyCountsAsNormal", 7, 2, true, 8},
                                         BattleReward{"NoLevelTakesNoGems", 0, -20, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopDataTest, WithoutAnEffectTheCounterJumpsToTheNewBalance) {
    // The default arguments ask for an effect, but no listener is there to raise the shown balance
    // later, so it must follow at once.
    ShopData::GiveGems(12);
    EXPECT_EQ(ShopData::gemsToDisplay, 12);
    int effects = 0;
    ShopData::gemRewardStarted.AddListener([&effects](int from, int to, std::optional<engine::Vec3>) {
        // Here the range starts at the balance shown so far and ends at 12 + 8 = 20, unlike a
        // battle reward, which counts from 0.
        EXPECT_EQ(from, 12);
        EXPECT_EQ(to, 20);
        ++effects;
    });
    ShopData::GiveGems(8);
    ShopData::gemRewardStarted.RemoveAllListeners();
    EXPECT_EQ(effects, 1);
    // The listener of this test leaves the shown balance alone, so it stays at 12 even though the
    // real balance is already 20.
    EXPECT_EQ(ShopData::gemsToDisplay, 12) << "the effect raises it as its gems land";
}

TEST_F(ShopDataTest, EachGivenItemFliesOnItsOwnDelayAndAHugeGiftFliesAScreenful) {
    std::vector<float> delays;
    ShopData::itemRewardStarted.AddListener([&delays](Item, float delay, bool bought) {
        EXPECT_FALSE(bought);
        delays.push_back(delay);
    });
    ShopData::GiveItem(Item::BASIC_LOOT_BOX, 3, true);
    ASSERT_EQ(delays.size(), 3u);
    for (float delay : delays) EXPECT_TRUE(delay >= 0.4f && delay <= 0.8f) << delay;
    // Three boxes are already owned, so this gift goes past the limit. The count is clamped to
    // MAX_ITEM_COUNT, and at most 30 events are raised instead of one per item.
    ShopData::GiveItem(Item::BASIC_LOOT_BOX, 2000000000, true);
    ShopData::itemRewardStarted.RemoveAllListeners();
    EXPECT_LE(delays.size(), 3u + 30u);
    EXPECT_EQ(Boxes(), ShopData::MAX_ITEM_COUNT);
}

// ---- the free loot box for returning players ----

struct Opening {
    const char* name;
    int timesOpened;  // -1: never counted
    bool alreadyTried;
    int boxes;
};

class FreeChestTest : public ShopDataTest, public testing::WithParamInterface<Opening> {};

TEST_P(FreeChestTest, IsGivenOnceToAPlayerWhoCameBackMoreThanTwice) {
    const Opening& c = GetParam();
    // For -1 the key is left out altogether, which is the state of a new install and not the same
    // as a stored 0.
    if (c.timesOpened >= 0) Save::provider().SetInt(ShopData::TIMES_OPENED_KEY, c.timesOpened);
    if (c.alreadyTried) Save::provider().SetInt(ShopData::FREE_CHEST_KEY, 1);
    ShopData::GiveLongTermUserFreeChest();
    // The second call must add nothing: the third opening ends with 1 box, not 2.
    ShopData::GiveLongTermUserFreeChest();
    EXPECT_EQ(Boxes(), c.boxes);
    // The flag is set even when no box was given. A player turned down at the second opening
    // therefore counts as tried, and the AlreadyTried case shows that 9 openings then bring no
    // box.
    EXPECT_EQ(Save::provider().GetInt(ShopData::FREE_CHEST_KEY, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Installs, FreeChestTest,
                         testing::Values(Opening{"NewInstall", -1, false, 0}, Opening{"SecondOpening", 2, false, 0},
                                         Opening{"ThirdOpening", 3, false, 1}, Opening{"AlreadyTried", 9, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopDataTest, TheFreeChestFlagIsFlushedWithoutABox) {
    const fs::path folder = fresh_saves::EmptyFolder("ShopDataChest");
    fresh_saves::Use(folder);
    ShopData::GiveLongTermUserFreeChest();
    // Opens the folder again, so the flag is found only if it was written out. No box was given
    // here, so no write of the inventory could have carried it along.
    fresh_saves::Use(folder);
    EXPECT_TRUE(Save::provider().HasKey(ShopData::FREE_CHEST_KEY));
    fs::remove_all(folder);
}

// ---- the tuning record ----

class ShopTuningTest : public ShopDataTest {
protected:
    // The base SetUp points the root at the real content, so the fixture root has to be set after
    // it.
    void SetUp() override {
        ShopDataTest::SetUp();
        engine::Resources::SetRoot(FIXTURES);
    }
    // The content root is global and must go back to the real content for the tests that follow.
    void TearDown() override {
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        ShopDataTest::TearDown();
    }
};

TEST_F(ShopTuningTest, OffersAreDrawnByWeightAndAWeightOfZeroNeverWins) {
    // A fixed seed makes the 4000 draws the same on each run, so the tolerance below can't fail by
    // chance.
    engine::Random::InitState(7);
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[ShopData::GetOffer(ShopData::OfferType::GEMS)->num];
    // Uses count because operator[] would insert the missing key.
    EXPECT_EQ(drawn.count(10), 0u);
    // The offer of 30 gems is expected three times as often as the one of 20.
    EXPECT_NEAR(static_cast<double>(drawn[30]) / drawn[20], 3.0, 0.3);
    // With a total weight of 0 there is nothing to draw from, so callers have to expect a null
    // pointer.
    EXPECT_EQ(ShopData::GetOffer(ShopData::OfferType::ITEMS), nullptr) << "every item offer weighs 0";
}

TEST_F(ShopTuningTest, TheTableComesFromTheContentRoot) {
    // The loot box has two numbers in this table: its own cost of 120, returned here, and the cost
    // of 150 in its item entry.
    EXPECT_EQ(ShopData::GetLootBoxCost(), 120);
    ASSERT_NE(ShopData::GetItemData(Item::BASIC_LOOT_BOX), nullptr);
    EXPECT_EQ(ShopData::GetItemData(Item::BASIC_LOOT_BOX)->cost, 150);
    EXPECT_FALSE(ShopData::GetItemData(Item::BASIC_LOOT_BOX)->isInGameSpell);
    EXPECT_EQ(ShopData::GetItemData(Item::SPAWN_THOR), nullptr);
    SoundManager::Recording sounds;
    // Even a free purchase is refused when the item has no entry in the table, and nothing is
    // added to the inventory.
    ShopData::BuyItem(Item::SPAWN_THOR, true);
    EXPECT_EQ(sounds.Names(), std::vector<std::string>{"Error"}) << "the shop does not sell it";
    EXPECT_EQ(ShopData::GetNumberOfItemInInventory(Item::SPAWN_THOR), 0);
}

struct BadTable {
    const char* name;
    const char* json;
    // The path of the field the error must name, with list positions counted from 0.
    const char* field;
};

class BadShopTable : public testing::TestWithParam<BadTable> {};

TEST_P(BadShopTable, IsAContentErrorNamingTheField) {
    // A table of its own, so a failed read doesn't touch the one the other tests use.
    ShopData table;
    try {
        table.ReadContent(engine::ContentReader(json::parse(GetParam().json), "ShopData.json"));
        FAIL() << "read without complaint";
    } catch (const engine::ContentError& error) {
        EXPECT_EQ(error.file(), "ShopData.json");
        EXPECT_EQ(error.field(), GetParam().field) << error.what();
    }
}

// Each table has one fault and names where it lies. With the same item twice the second entry is
// blamed, items[1]. A missing cost is reported under the name it should have had, and an unknown
// field such as price is an error too. Power is required only of an in-game spell: the first entry
// of ItemTwice has none and is accepted. An offer must be of at least one gem, and weights and
// costs can't be negative.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadShopTable,
    testing::Values(
        BadTable{"NoItems", R"({"lootBoxCostBasic": 3})", "items"},
        BadTable{"UnknownItem", R"({"items": [{"item": "GOLDEN_GOOSE", "cost": 1, "title": "t", "description": "d"}]})", "items[0].item"},
        BadTable{"ItemTwice", R"({"items": [{"item": "THE_ELITE", "cost": 1, "title": "t", "description": "d"},
                                           {"item": "THE_ELITE", "cost": 2, "title": "t", "description": "d"}]})", "items[1].item"},
        BadTable{"NegativeCost", R"({"items": [{"item": "THE_ELITE", "cost": -1, "title": "t", "description": "d"}]})", "items[0].cost"},
        BadTable{"NoCost", R"({"items": [{"item": "THE_ELITE", "title": "t", "description": "d"}]})", "items[0].cost"},
        BadTable{"SpellWithoutPower", R"({"items": [{"item": "THE_ELITE", "cost": 1, "title": "t", "description": "d",
                                                     "isInGameSpell": true}]})", "items[0].power"},
        BadTable{"UnknownItemField", R"({"items": [{"item": "THE_ELITE", "cost": 1, "title": "t", "description": "d", "price": 3}]})", "items[0].price"},
        BadTable{"OfferOfNothing", R"({"items": [], "gemOffers": [{"num": 0}]})", "gemOffers[0].num"},
        BadTable{"NegativeWeight", R"({"items": [], "itemOffers": [{"item": "THE_ELITE", "num": 1, "chanceMultiplier": -1}]})",
                 "itemOffers[0].chanceMultiplier"},
        BadTable{"NegativeLootBoxCost", R"({"items": [], "lootBoxCostBasic": -150})", "lootBoxCostBasic"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
