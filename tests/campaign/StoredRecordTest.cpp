// What a slot's stored text loads as, damaged or at the edges: every number held to its range,
// a wrong type read as a new slot's value, a text that is not a JSON object kept aside.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "CampaignFixture.h"
#include "campaign/core/CampaignData.h"

namespace {

// The defaults are the values of a new slot, so a case names just the fields in which its record
// differs. The 14 is one more than the 13 that level is held to, the extra choice being open after
// a finished campaign.
struct Loaded {
    int level = 1;
    int difficulty = 0;
    int upgradePoints = 0;
    float time = 0;
    bool isCampaignFinished = false;
    int finishedCampaignLevelSelected = 14;
    // Has to be the same map type as CampaignData::upgrades, comparator included, or the two could
    // not be compared with ==.
    std::map<std::string, int, std::less<>> upgrades;
};

struct StoredCase {
    const char* name;
    const char* text;
    Loaded loaded;
};

class StoredRecord : public CampaignFixture, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredRecord, LoadsAsTheNearestValidRecord) {
    // No slot is selected before loading, so the test counts on slot 0 being the current one.
    Store(0, GetParam().text);
    CampaignData::Load();
    const Loaded& expected = GetParam().loaded;
    EXPECT_EQ(CampaignData::level, expected.level);
    EXPECT_EQ(CampaignData::difficulty, expected.difficulty);
    EXPECT_EQ(CampaignData::upgradePoints, expected.upgradePoints);
    EXPECT_FLOAT_EQ(CampaignData::time, expected.time);
    EXPECT_EQ(CampaignData::isCampaignFinished, expected.isCampaignFinished);
    EXPECT_EQ(CampaignData::finishedCampaignLevelSelected, expected.finishedCampaignLevelSelected);
    EXPECT_EQ(CampaignData::upgrades, expected.upgrades);
    // The slot button gets its level without going through Load, so the same limits have to hold
    // on that path: a stored 50 must read as 13 in both.
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), expected.level) << "the slot button reads it the same way";
    // Correcting happens in memory alone. A record with level 50 loads as 13, yet its text still
    // says 50.
    EXPECT_EQ(Stored(0), GetParam().text) << "a readable record is not rewritten by reading it";
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredRecord,
    testing::Values(
        StoredCase{"NoMembers", "{}", Loaded{}},
        StoredCase{"LevelInTheCampaign", R"({"level": 7})", Loaded{.level = 7}},
        StoredCase{"LevelFractionCutTowardZero", R"({"level": 7.9})", Loaded{.level = 7}},
        StoredCase{"LevelBeyondTheCampaign", R"({"level": 50})", Loaded{.level = 13}},
        StoredCase{"LevelZero", R"({"level": 0})", Loaded{.level = 1}},
        StoredCase{"LevelHugeNegative", R"({"level": -1e300})", Loaded{.level = 1}},
        StoredCase{"LevelPastAnyInteger", R"({"level": 18446744073709551615})", Loaded{.level = 13}},
        StoredCase{"LevelAsText", R"({"level": "7"})", Loaded{.level = 1}},
        StoredCase{"LevelNull", R"({"level": null})", Loaded{.level = 1}},
        StoredCase{"DifficultyPastInsane", R"({"difficulty": 9})", Loaded{.difficulty = 2}},
        StoredCase{"DifficultyNegative", R"({"difficulty": -1})", Loaded{.difficulty = 0}},
        StoredCase{"DifficultyAsBoolean", R"({"difficulty": true})", Loaded{.difficulty = 0}},
        StoredCase{"PointsPastTheCapOfWonLevels", R"({"upgradePoints": 120})", Loaded{.upgradePoints = 120}},
        StoredCase{"PointsHuge", R"({"upgradePoints": 1e12})", Loaded{.upgradePoints = 9999}},
        StoredCase{"PointsNegative", R"({"upgradePoints": -5})", Loaded{.upgradePoints = 0}},
        StoredCase{"TimeNegative", R"({"time": -3})", Loaded{.time = 0}},
        StoredCase{"TimePastAFloat", R"({"time": 1e300})", Loaded{.time = 1e9f}},
        StoredCase{"TimeAsArray", R"({"time": [12]})", Loaded{.time = 0}},
        StoredCase{"FinishedAsNumber", R"({"isCampaignFinished": 1})", Loaded{}},
        StoredCase{"FinishedLevelZero", R"({"finishedCampaignLevelSelected": 0})",
                   Loaded{.finishedCampaignLevelSelected = 1}},
        StoredCase{"FinishedLevelPastTheBoss", R"({"finishedCampaignLevelSelected": 99})",
                   Loaded{.finishedCampaignLevelSelected = 14}},
        StoredCase{"UpgradesPastTheirMaximum", R"({"upgrades": {"vorlash_sword": 9, "miner_bag": 9}})",
                   Loaded{.upgrades = {{"miner_bag", 3}, {"vorlash_sword", 4}}}},
        StoredCase{"UpgradeNegative", R"({"upgrades": {"miner_bag": -2}})", Loaded{.upgrades = {{"miner_bag", 0}}}},
        StoredCase{"UpgradeAsTextIsLeftOut", R"({"upgrades": {"giant_health": "3", "miner_bag": 1}})",
                   Loaded{.upgrades = {{"miner_bag", 1}}}},
        StoredCase{"UnknownUpgradeKept", R"({"upgrades": {"golden_helm": 2.7}})",
                   Loaded{.upgrades = {{"golden_helm", 2}}}},
        StoredCase{"UpgradesNotAnObject", R"({"upgrades": [1, 2]})", Loaded{}},
        StoredCase{"UnknownMembersIgnored", R"({"level": 4, "gold": 1e9, "cheat": {"a": [1]}})", Loaded{.level = 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the 200 entries is valid by itself, so it is their number alone that must be cut down.
// Which keys survive is left open.
TEST_F(CampaignFixture, AStoreFullOfUpgradeKeysKeepsItsLimit) {
    nlohmann::json upgrades = nlohmann::json::object();
    for (int key = 0; key < 200; ++key) upgrades["key" + std::to_string(key)] = 1;
    Store(0, nlohmann::json{{"upgrades", upgrades}}.dump());
    CampaignData::Load();
    EXPECT_EQ(CampaignData::upgrades.size(), static_cast<size_t>(CampaignData::MAX_STORED_UPGRADES));
}

// A text that cannot be loaded as a record. It needs no expected values, because each of them must
// lead to the same fresh campaign.
struct DamagedCase {
    const char* name;
    const char* text;
};

class DamagedRecord : public CampaignFixture, public testing::WithParamInterface<DamagedCase> {};

// The player had a campaign there: it goes on afresh, and the damaged text stays beside it for
// support to see.
TEST_P(DamagedRecord, IsKeptAsideAndTheSlotStartsFresh) {
    Store(1, GetParam().text);
    // Selecting comes before loading, as Load works on the current slot. Slot 1 also shows that
    // the name of the kept copy follows the slot.
    CampaignData::SetSaveSlot(1);
    CampaignData::Load();
    EXPECT_EQ(CampaignData::level, 1);
    EXPECT_EQ(CampaignData::difficulty, CampaignData::NORMAL);
    // The fallback (none) tells a copy that was never made from one that was made with the wrong
    // text.
    EXPECT_EQ(Save::provider().GetString("campaign1.damaged-1", "(none)"), GetParam().text);
    // Unlike a readable record, a damaged one is replaced in the store: after loading, the slot
    // holds a new record at level 1 and does not count as empty.
    ASSERT_TRUE(HasRecord(1)) << "the slot still holds a campaign";
    EXPECT_EQ(CampaignData::StoredSlot(1)["level"], 1);
}

// The last three texts are valid JSON but not objects, so successful parsing alone must not let a
// record through.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedRecord,
                         testing::Values(DamagedCase{"Cut", R"({"level": 4, "difficu)"},
                                         DamagedCase{"Empty", ""}, DamagedCase{"AnArray", "[4, 1, 0]"},
                                         DamagedCase{"ANumber", "4"}, DamagedCase{"AString", R"("campaign")"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts the campaign without a Load before it, so StartCampaign itself has to put the damaged
// text aside before writing the new record over it.
TEST_F(CampaignFixture, ANewCampaignNeverOverwritesADamagedRecord) {
    Store(0, "{broken");
    CampaignData::StartCampaign(CampaignData::HARD);
    EXPECT_EQ(Save::provider().GetString("campaign0.damaged-1", "(none)"), "{broken");
    EXPECT_EQ(CampaignData::GetSaveSlotDifficulty(0), CampaignData::HARD);
}

}  // namespace
