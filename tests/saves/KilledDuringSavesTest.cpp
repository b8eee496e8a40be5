// A game killed at any moment (SIGKILL: no handler, no flush) keeps, for every record, either
// the state before the save it was in or the state after it; nothing granted before the last
// completed save is lost, and no record is left damaged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "../FreshSaves.h"
#include "KilledChild.h"
#include "campaign/core/CampaignData.h"
#include "economy/core/ShopData.h"
#include "economy/core/SkinData.h"
#include "platform/Resources.h"

namespace {

namespace fs = std::filesystem;
using Family = Kelvora::Skin::SkinableUnit;

constexpr int KILLS = 200;
constexpr int SKINS = 30;
constexpr ShopData::Item ITEM = ShopData::Item::BASIC_LOOT_BOX;

std::string SkinName(int index) { return "vorlashStyle" + std::to_string(index); }

// The game's shop table and a family with SKINS skins to buy.
void WriteContent(const fs::path& root) {
    fs::create_directories(root / "Skins");
    fs::create_symlink(fs::path(STATUEFALL_CONTENT_DIR) / "ShopData.json", root / "ShopData.json");
    for (int index = 1; index <= SKINS; ++index)
        std::ofstream(root / "Skins" / (SkinName(index) + ".json")) << R"({"unit": "VORLASH", "cost": 10})";
}

int SkinsOwned() {
    int owned = 0;
    while (owned < SKINS && SkinData::IsPurchased(Family::VORLASH, SkinName(owned + 1))) ++owned;
    return owned;
}

// What each record holds: each grows by one a round, so each is a count of rounds it saved.
struct Counts {
    int gems = 0, items = 0, points = 0, skins = 0;
};

Counts Stored() {
    ShopData::Load();
    CampaignData::Load();
    return {ShopData::gems, ShopData::GetNumberOfItemInInventory(ITEM), CampaignData::upgradePoints, SkinsOwned()};
}

// Each round grants one gem, one item, one point and the next skin, each saved by its own
// record, then tells the parent that one more round is complete.
[[noreturn]] void GrantForEver(const fs::path& folder, int reportTo) {
    fresh_saves::Use(folder);
    if (CampaignData::GetSaveSlotProgress(0) < 0) CampaignData::StartCampaign(CampaignData::NORMAL);
    for (int round = 1;; ++round) {
        ShopData::GiveGems(1, "", false, "");
        ShopData::GiveItem(ITEM, 1, false);
        CampaignData::IncreaseUpgradePoints();
        if (int owned = SkinsOwned(); owned < SKINS) SkinData::Purchase(Family::VORLASH, SkinName(owned + 1), true);
        killed_child::Report(reportTo, round);
    }
}

// A count after `completed` more rounds: all of them, and at most the one cut short besides.
void ExpectGrown(const char* record, int before, int completed, int after, int cap = INT32_MAX) {
    EXPECT_GE(after, std::min(before + completed, cap)) << record << " lost a saved grant";
    EXPECT_LE(after, std::min(before + completed + 1, cap)) << record << " holds more than was granted";
}

class KilledDuringSaves : public testing::Test {
protected:
    fs::path base = fs::temp_directory_path() / ("statuefall-KilledDuringSaves-" + std::to_string(::getpid()));
    fs::path folder = base / "data";
    void SetUp() override {
        fs::remove_all(base);
        WriteContent(base / "content");
        engine::Resources::SetRoot(base / "content");
    }
    void TearDown() override {
        fresh_saves::Use();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        fs::remove_all(base);
    }

    // Starts a granting game, kills it `delay` after its first round; returns the last round it completed.
    int GrantAndKill(std::chrono::microseconds delay) {
        return killed_child::RunAndKill([this](int reportTo) { GrantForEver(folder, reportTo); }, delay);
    }
};

TEST_F(KilledDuringSaves, EveryRecordKeepsTheOldOrTheNewStateAndLosesNothingSaved) {
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> microseconds(0, 5000);
    Counts before;
    int rounds = 0, cutShort = 0;
    for (int kill = 0; kill < KILLS && !HasFailure(); ++kill) {
        const int completed = GrantAndKill(std::chrono::microseconds(microseconds(random)));
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(completed) + " completed rounds");
        fresh_saves::Use(folder);
        const Counts after = Stored();
        ExpectGrown("gems", before.gems, completed, after.gems);
        ExpectGrown("items", before.items, completed, after.items);
        ExpectGrown("points", before.points, completed, after.points);
        ExpectGrown("skins", before.skins, completed, after.skins, SKINS);
        EXPECT_FALSE(fs::exists(folder / "prefs.json.corrupt-1")) << "the store file was torn";
        for (const char* record : {"items", "campaign0", "skinData"})
            EXPECT_FALSE(Save::provider().HasKey(std::string(record) + Save::DAMAGED_SUFFIX + "1")) << record;
        if (after.gems != before.gems + completed || after.points != before.points + completed) ++cutShort;
        rounds += completed;
        before = after;
    }
    RecordProperty("kills", KILLS);
    RecordProperty("killedMidRound", cutShort);
    RecordProperty("roundsCompleted", rounds);
    EXPECT_GT(cutShort, 0) << "no kill fell inside a round: the test saw no save cut short";
}

}  // namespace
