/*
 * Checks how skins are bought, chosen, stored and read back through SkinData, with the gems that
 * pay for them held by ShopData. The stored record has two maps keyed by unit type name,
 * currentSkins and purchasedSkins, and it is compared as parsed JSON, so spacing and key order do
 * not matter. Tests that need a second run point the saves at the same folder again and expect the
 * choice and the payment to return from it. The later parameterized tests write a record by hand
 * before the first read and check what is kept, skipped or set aside.
 */
#include "economy/core/SkinData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../FreshSaves.h"
#include "app/core/SoundManager.h"
#include "economy/core/ShopData.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "storage/PreferencesProvider.h"

namespace {

namespace fs = std::filesystem;
using Family = Kelvora::Skin::SkinableUnit;
using nlohmann::json;

// minerPlain (free), minerGold (80 gems), archerHooded (30 gems).
const fs::path SKIN_FIXTURES = fs::path(STATUEFALL_FIXTURES_DIR) / "skins";

// The resource root and the saves are global state, so they are reset on both sides of a test:
// before it for known prices and an empty record, after it so that later suites find the full
// content again.
class SkinDataTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(SKIN_FIXTURES);
        fresh_saves::Use();
    }
    void TearDown() override {
        fresh_saves::Use();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    }
    static void GiveGems(int gems) { ShopData::GiveGems(gems, "", false, ""); }
};

// Load writes only the empty record. The free skin is stored as a side effect of the first
// GetCurrentSkin for that family, which is why the record is read both before and after that call.
TEST_F(SkinDataTest, AFirstStartWritesAnEmptyRecordThenTheFirstFreeChoice) {
    SkinData::Load();
    EXPECT_EQ(SkinData::StoredRecord(), json::parse(R"({"currentSkins": {}, "purchasedSkins": {}})"));
    EXPECT_EQ(SkinData::GetCurrentSkin(Family::MINER).name, "minerPlain");
    EXPECT_EQ(SkinData::StoredRecord()["currentSkins"], json::parse(R"({"MINER": "minerPlain"})"));
    // The address is compared because none is one shared object that stands for wearing no skin.
    EXPECT_EQ(&SkinData::GetCurrentSkin(Family::ARCHER), &SkinData::none) << "every archer skin costs gems";
    EXPECT_EQ(SkinData::StoredRecord()["currentSkins"].size(), 1u) << "a family wearing the default chose nothing";
}

TEST_F(SkinDataTest, ABoughtAndChosenSkinSurvivesANewRunUnderItsUnitTypesName) {
    const fs::path folder = fresh_saves::EmptyFolder("SkinDataTest");
    fresh_saves::Use(folder);
    // The hooded archer costs 30, so 100 gems must read 70 after the reload at the end.
    GiveGems(100);
    ASSERT_TRUE(SkinData::Purchase(Family::ARCHER, "archerHooded", false));
    ASSERT_TRUE(SkinData::SetSkin(Family::ARCHER, "archerHooded", true));

    // Using the same folder again stands in for a restart: what follows must come from what the
    // first run stored there.
    fresh_saves::Use(folder);
    EXPECT_EQ(SkinData::StoredRecord(),
              json::parse(R"({"currentSkins": {"ARCHER": "archerHooded"}, "purchasedSkins": {"ARCHER": ["archerHooded"]}})"));
    EXPECT_EQ(SkinData::GetCurrentSkin(Family::ARCHER).name, "archerHooded");
    EXPECT_TRUE(SkinData::IsPurchased(Family::ARCHER, "archerHooded"));
    ShopData::Load();
    EXPECT_EQ(ShopData::gems, 70);
    fs::remove_all(folder);
}

// The families no unit type of their own wears: their skins cost gems too, so they must outlive the run.
struct KeptFamily {
    const char* name;
    Family family;
    const char* skin;
    // The key expected under purchasedSkins in the stored record.
    const char* storedAs;
};

class KeptFamilySkin : public SkinDataTest, public testing::WithParamInterface<KeptFamily> {};

TEST_P(KeptFamilySkin, BoughtAndChosenSurvivesANewRun) {
    const KeptFamily& c = GetParam();
    // Replaces the root chosen by SetUp, because the small fixture folder holds no castle or giant
    // skins.
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    const fs::path folder = fresh_saves::EmptyFolder("KeptFamilySkin");
    fresh_saves::Use(folder);
    // The price is read from the content, so changing it there does not break the test.
    const int cost = SkinData::GetSkinFromName(SkinData::GetSkins(c.family), c.skin).cost;
    // A skin that costs nothing would prove nothing about paying.
    ASSERT_GT(cost, 0);
    GiveGems(cost);
    ASSERT_TRUE(SkinData::Purchase(c.family, c.skin, false));
    ASSERT_TRUE(SkinData::SetSkin(c.family, c.skin, true));

    fresh_saves::Use(folder);
    EXPECT_EQ(SkinData::StoredRecord()["purchasedSkins"][c.storedAs], json::array({c.skin}));
    EXPECT_EQ(SkinData::GetCurrentSkin(c.family).name, c.skin);
    ShopData::Load();
    EXPECT_EQ(ShopData::gems, 0) << "paid once";
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Families, KeptFamilySkin,
                         testing::Values(KeptFamily{"CastleArchers", Family::CASTLE_ARCHER, "castleFrost", "CASTLE_ARCHER"},
                                         KeptFamily{"Giant", Family::GIANT, "giantJade", "GIANT"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A store that counts its flushes and remembers what each one made durable.
class CountingStore : public PreferencesProvider {
public:
    CountingStore() : PreferencesProvider(fs::path()) {}
    bool Save() override {
        // The values are noted before the base class saves, so each entry holds what that flush
        // was about to write.
        flushed.push_back({GetString(SkinData::KEY), GetString(ShopData::ITEMS_KEY)});
        return PreferencesProvider::Save();
    }
    // In each pair, first is the skin record and second is the shop's items record.
    std::vector<std::pair<std::string, std::string>> flushed;
};

TEST_F(SkinDataTest, APurchaseStoresTheGemsAndTheSkinInOneFlush) {
    auto owned = std::make_unique<CountingStore>();
    // UseProvider takes the ownership, so this reference is the test's only way back to the store.
    // It is good until another provider is installed, which TearDown does after the body.
    CountingStore& store = *owned;
    Save::UseProvider(std::move(owned));
    GiveGems(100);
    SkinData::Load();
    // Drops any flushes made by the gift and the load, so that only those of the purchase are
    // counted.
    store.flushed.clear();
    ASSERT_TRUE(SkinData::Purchase(Family::MINER, "minerGold", false));
    // With two flushes, a run ending between them could keep the payment without the skin, or the
    // skin without the payment.
    ASSERT_EQ(store.flushed.size(), 1u);
    EXPECT_EQ(json::parse(store.flushed[0].first)["purchasedSkins"], json::parse(R"({"MINER": ["minerGold"]})"));
    // 100 gems less the price of 80.
    EXPECT_EQ(ShopData::StoredRecord()["gems"], 20);
    EXPECT_EQ(ShopData::gemsToDisplay, 20);
}

struct SkinPurchase {
    const char* name;
    std::string skin;
    int gems;
    // The one flag bought is expected from Purchase, IsPurchased and SetSkin alike, so a skin that
    // is owned without paying counts as bought too.
    bool isFree, bought;
    int gemsAfter;
    std::vector<std::string> sounds;
};

class SkinPurchaseTest : public SkinDataTest, public testing::WithParamInterface<SkinPurchase> {};

TEST_P(SkinPurchaseTest, PaysThePriceOrOnlyPlaysTheError) {
    const SkinPurchase& c = GetParam();
    GiveGems(c.gems);
    // Recording starts after the gift, so only sounds of the purchase are compared.
    SoundManager::Recording sounds;
    EXPECT_EQ(SkinData::Purchase(Family::MINER, c.skin, c.isFree), c.bought);
    EXPECT_EQ(sounds.Names(), c.sounds);
    EXPECT_EQ(ShopData::gems, c.gemsAfter);
    EXPECT_EQ(SkinData::IsPurchased(Family::MINER, c.skin), c.bought);
    EXPECT_EQ(SkinData::SetSkin(Family::MINER, c.skin, true), c.bought) << "only an owned skin can be worn";
}

// The golden miner costs 80: with 80 gems nothing is left, with 79 the purchase fails and all 79
// stay. The plain miner is free and thus owned from the start, so asking for it succeeds, keeps
// the 5 gems and plays no sound.
INSTANTIATE_TEST_SUITE_P(
    Skins, SkinPurchaseTest,
    testing::Values(SkinPurchase{"ExactlyEnough", "minerGold", 80, false, true, 0, {"purchase"}},
                    SkinPurchase{"OneGemShort", "minerGold", 79, false, false, 79, {"Error"}},
                    SkinPurchase{"FreeCostsNothing", "minerGold", 0, true, true, 0, {"purchase"}},
                    SkinPurchase{"AFreeSkinIsOwnedAlready", "minerPlain", 5, false, true, 5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A priced skin given for free must be listed like a paid one, since its price alone would make it
// count as not owned on the next read.
TEST_F(SkinDataTest, AFreePurchaseIsListedAsBought) {
    ASSERT_TRUE(SkinData::Purchase(Family::MINER, "minerGold", true));
    EXPECT_EQ(SkinData::StoredRecord()["purchasedSkins"], json::parse(R"({"MINER": ["minerGold"]})"));
    // A null skin is answered with false.
    EXPECT_FALSE(SkinData::IsPurchased(nullptr));
}

// ---- stored values the game did not write ----

struct StoredSkins {
    const char* name;
    const char* record;
    const char* worn;  // the miner's skin
    bool ownsGold;
};

class StoredSkinRecord : public SkinDataTest, public testing::WithParamInterface<StoredSkins> {};

TEST_P(StoredSkinRecord, LoadsWhatIsValidAndSkipsTheRest) {
    const StoredSkins& c = GetParam();
    // Nothing has read the record yet in this test, so the first GetCurrentSkin below parses this
    // text.
    Save::provider().SetString(SkinData::KEY, c.record);
    EXPECT_EQ(SkinData::GetCurrentSkin(Family::MINER).name, c.worn);
    EXPECT_EQ(SkinData::IsPurchased(Family::MINER, "minerGold"), c.ownsGold);
}

// A bad entry costs only itself: in [3, "minerGold"] the number is dropped and the skin is still
// owned. A choice that was not bought falls back to the free minerPlain, while a name no skin has
// gives "Default". VORLASH is a family name, not a unit type name, so nothing stored under it is
// used.
INSTANTIATE_TEST_SUITE_P(
    Records, StoredSkinRecord,
    testing::Values(
        StoredSkins{"Plain", R"({"currentSkins": {"MINER": "minerGold"}, "purchasedSkins": {"MINER": ["minerGold"]}})", "minerGold", true},
        StoredSkins{"ChosenButNeverBought", R"({"currentSkins": {"MINER": "minerGold"}})", "minerPlain", false},
        StoredSkins{"UnknownSkinName", R"({"currentSkins": {"MINER": "minerRuby"}})", "Default", false},
        StoredSkins{"FamilyNameInsteadOfUnitType", R"({"currentSkins": {"VORLASH": "minerGold"}, "purchasedSkins": {"VORLASH": ["minerGold"]}})", "minerPlain", false},
        StoredSkins{"UnknownUnitType", R"({"purchasedSkins": {"WIZARD": ["minerGold"]}})", "minerPlain", false},
        StoredSkins{"ChoiceNotAString", R"({"currentSkins": {"MINER": 5}})", "minerPlain", false},
        StoredSkins{"CurrentSkinsNotAnObject", R"({"currentSkins": ["minerGold"]})", "minerPlain", false},
        StoredSkins{"PurchasesNotAnArray", R"({"purchasedSkins": {"MINER": "minerGold"}})", "minerPlain", false},
        StoredSkins{"PurchasesWithAStrayNumber", R"({"purchasedSkins": {"MINER": [3, "minerGold"]}})", "minerPlain", true},
        StoredSkins{"EmptyObject", R"({})", "minerPlain", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedSkins {
    const char* name;
    const char* stored;
};

class DamagedSkinRecord : public SkinDataTest, public testing::WithParamInterface<DamagedSkins> {};

TEST_P(DamagedSkinRecord, IsSetAsideAndTheRecordStartsFresh) {
    const DamagedSkins& c = GetParam();
    Save::provider().SetString(SkinData::KEY, c.stored);
    // Must exist before the first read, because that read logs the error.
    engine::LogCapture log;
    EXPECT_EQ(SkinData::GetCurrentSkin(Family::MINER).name, "minerPlain");
    // The unreadable text is kept unchanged under a numbered key, so starting fresh does not
    // destroy it.
    EXPECT_EQ(Save::provider().GetString("skinData.damaged-1"), c.stored);
    EXPECT_TRUE(log.Contains("[ERROR][Save] The record \"skinData\"")) << testing::PrintToString(log.Lines());
    EXPECT_EQ(SkinData::StoredRecord()["currentSkins"], json::parse(R"({"MINER": "minerPlain"})"));
}

// "[1, 2]" is valid JSON but still damaged here, because the record has to be an object.
INSTANTIATE_TEST_SUITE_P(Records, DamagedSkinRecord,
                         testing::Values(DamagedSkins{"NotJson", "garbage"}, DamagedSkins{"AnArray", "[1, 2]"},
                                         DamagedSkins{"Truncated", R"({"currentSkins": {)"}, DamagedSkins{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// SetSkin is the first call to touch the record. Had it not loaded the record first, it would find
// minerGold not owned and refuse, or write back a record without the purchases.
TEST_F(SkinDataTest, AChoiceMadeBeforeTheFirstReadKeepsTheStoredPurchases) {
    Save::provider().SetString(SkinData::KEY, R"({"purchasedSkins": {"MINER": ["minerGold"]}})");
    ASSERT_TRUE(SkinData::SetSkin(Family::MINER, "minerGold", true)) << "the stored purchase is read first";
    EXPECT_EQ(SkinData::StoredRecord(),
              json::parse(R"({"currentSkins": {"MINER": "minerGold"}, "purchasedSkins": {"MINER": ["minerGold"]}})"));
}

}  // namespace
