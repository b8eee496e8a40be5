/*
 * Checks the campaign record through its static interface: what reaches a slot's stored JSON and
 * when, how wins and purchases change it, and what the slot queries answer. One loaded record
 * lives in CampaignData's static fields, while the store beneath holds one text per slot. Writing
 * to a field changes memory only, until Save or a call that stores by itself, such as NextLevel,
 * Upgrade or Reset. The fixture puts a new empty store in place around each test, and a test that
 * selects no slot works on slot 0.
 */
#include "campaign/core/CampaignData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../CaseNames.h"
#include "CampaignFixture.h"
#include "app/core/SoundManager.h"

namespace {

using Campaign = CampaignFixture;

// ---- what is stored, and when ----

TEST_F(Campaign, ANewCampaignStoresEveryMemberInOrder) {
    // No Save follows, so StartCampaign has to write the record by itself.
    CampaignData::StartCampaign(CampaignData::HARD);
    // The ordered type keeps members as they stand in the text. Plain nlohmann::json sorts its
    // keys, which would hide a change of order.
    const nlohmann::ordered_json stored = nlohmann::ordered_json::parse(Stored(0));
    std::vector<std::string> members;
    for (const auto& member : stored.items()) members.push_back(member.key());
    EXPECT_EQ(members, (std::vector<std::string>{"level", "difficulty", "upgradePoints", "time", "hasShownAttackTip",
                                                 "hasShownDefendTip", "isCampaignFinished",
                                                 "finishedCampaignLevelSelected", "isTrackingTotalPlayTime",
                                                 "totalTime", "upgrades"}));
    EXPECT_EQ(stored["level"], 1);
    EXPECT_EQ(stored["difficulty"], CampaignData::HARD);
    EXPECT_EQ(stored["upgradePoints"], 0);
    EXPECT_EQ(stored["isTrackingTotalPlayTime"], true);
    EXPECT_EQ(stored["upgrades"], nlohmann::ordered_json::object());
}

// Every value set here differs from that of a new campaign, so a field that is dropped on writing
// or reading shows up as a mismatch.
TEST_F(Campaign, EveryFieldComesBackInTheNextRun) {
    const std::filesystem::path folder = TempFolder("CampaignRoundTrip");
    fresh_saves::Use(folder);
    CampaignData::SetSaveSlot(1);
    CampaignData::StartCampaign(CampaignData::INSANE);
    CampaignData::NextLevel();
    CampaignData::NextLevel();
    CampaignData::Upgrade(CampaignData::MINER_BAG);
    // These fields are assigned directly, so nothing stores them before the Save below.
    CampaignData::hasShownDefendTip = true;
    CampaignData::finishedCampaignLevelSelected = 6;
    CampaignData::time += 75.5f;
    CampaignData::totalTime += 120.25f;
    CampaignData::Save();

    fresh_saves::Use(folder);  // a new run on the same folder
    CampaignData::SetSaveSlot(1);
    // Load is not called in this run: selecting the slot and asking for an upgrade must be enough
    // to bring the record in before the plain fields are read.
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::MINER_BAG), 1);
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::BERSERKER_SWORD), 1);
    EXPECT_EQ(CampaignData::level, 3);
    EXPECT_EQ(CampaignData::difficulty, CampaignData::INSANE);
    // The first win leaves 2 points because the sword is free in the end, the second makes 4, and
    // the bag brings them to 3.
    EXPECT_EQ(CampaignData::upgradePoints, 3) << "2 + 2 won, one sword given, one bag bought";
    EXPECT_FLOAT_EQ(CampaignData::time, 75.5f);
    EXPECT_FLOAT_EQ(CampaignData::totalTime, 120.25f);
    EXPECT_TRUE(CampaignData::hasShownDefendTip);
    EXPECT_FALSE(CampaignData::hasShownAttackTip);
    EXPECT_TRUE(CampaignData::isTrackingTotalPlayTime);
    EXPECT_EQ(CampaignData::finishedCampaignLevelSelected, 6);
    EXPECT_FALSE(HasRecord(0)) << "only the slot the campaign was started on has a record";
    // The checks above are EXPECTs, which let the test go on after a failure, so the folder is
    // still removed.
    std::filesystem::remove_all(folder);
}

// A fresh install that only asks (units reading upgrades, a waves or test battle, tips) has
// no campaign: the slot picker must show three empty slots.
TEST_F(Campaign, OnlyStartingACampaignCreatesASlotRecord) {
    // The results are dropped on purpose. What matters is that neither a query nor a change writes
    // a record before StartCampaign.
    CampaignData::GetUpgradeLevel(CampaignData::GIANT_HEALTH);
    CampaignData::GetDifficultyModifier();
    CampaignData::hasShownAttackTip = true;
    CampaignData::Save();
    CampaignData::NextLevel();
    CampaignData::IncreaseUpgradePoints();
    CampaignData::Upgrade(CampaignData::MINER_BAG);
    EXPECT_FALSE(CampaignData::DoesACampaignSaveExist());
    CampaignData::StartCampaign(CampaignData::NORMAL);
    EXPECT_TRUE(CampaignData::DoesACampaignSaveExist());
}

TEST_F(Campaign, ADeletedSlotStaysDeleted) {
    CampaignData::StartCampaign(CampaignData::HARD);
    CampaignData::NextLevel();
    CampaignData::DeleteSaveSlot(0);
    EXPECT_EQ(CampaignData::level, 1) << "the deleted campaign is gone from memory too";
    // With a campaign started, these calls would store the record. After the deletion they must
    // not bring the slot back.
    CampaignData::NextLevel();
    CampaignData::IncreaseUpgradePoints();
    CampaignData::totalTime += 10;
    CampaignData::Save();
    EXPECT_FALSE(HasRecord(0));
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), -1);
}

TEST_F(Campaign, DeletingAnotherSlotKeepsTheLoadedOne) {
    CampaignData::SetSaveSlot(2);
    CampaignData::StartCampaign(CampaignData::NORMAL);
    CampaignData::SetSaveSlot(0);
    CampaignData::StartCampaign(CampaignData::NORMAL);
    CampaignData::NextLevel();
    // NextLevel has already stored the record with a total time of 0, so these 30 seconds exist
    // only in memory. If deleting slot 2 reloaded slot 0, the time would fall back to 0.
    CampaignData::totalTime += 30;  // a restart's time, not saved yet
    CampaignData::DeleteSaveSlot(2);
    EXPECT_FALSE(HasRecord(2));
    EXPECT_EQ(CampaignData::level, 2);
    EXPECT_FLOAT_EQ(CampaignData::totalTime, 30);
}

// ---- one loaded record ----

TEST_F(Campaign, ANewSlotInheritsNothingFromTheLastOne) {
    CampaignData::StartCampaign(CampaignData::INSANE);
    CampaignData::totalTime = 500;
    CampaignData::finishedCampaignLevelSelected = 3;
    CampaignData::Save();
    CampaignData::SetSaveSlot(1);
    // Slot 1 has no record, so Load has to put every field back to its default instead of leaving
    // slot 0's values standing.
    CampaignData::Load();
    EXPECT_EQ(CampaignData::difficulty, CampaignData::NORMAL);
    EXPECT_FLOAT_EQ(CampaignData::totalTime, 0);
    EXPECT_EQ(CampaignData::finishedCampaignLevelSelected, CampaignData::NO_FINISHED_LEVEL_SELECTED);
    // StartCampaign turns the tracking on, so false shows that merely loading an empty slot does
    // not count as starting one.
    EXPECT_FALSE(CampaignData::isTrackingTotalPlayTime);
    EXPECT_FALSE(HasRecord(1));
}

TEST_F(Campaign, QueriesKeepChangesNotYetSaved) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    CampaignData::totalTime += 42;
    CampaignData::finishedCampaignLevelSelected = 5;
    CampaignData::GetUpgradeLevel(CampaignData::MINER_BAG);
    CampaignData::GetUpgradeMaxLevel(CampaignData::MINER_BAG);
    CampaignData::GetUpgradeTitle(CampaignData::MINER_BAG);
    CampaignData::GetDifficultyModifier();
    CampaignData::GetSaveSlotProgress(0);
    // Loading the slot that is already loaded must change nothing. Reading the store again would
    // replace 42 with the stored 0.
    CampaignData::Load();
    EXPECT_FLOAT_EQ(CampaignData::totalTime, 42);
    EXPECT_EQ(CampaignData::finishedCampaignLevelSelected, 5);
    CampaignData::Save();
    EXPECT_FLOAT_EQ(CampaignData::StoredSlot(0)["totalTime"].get<float>(), 42);
}

TEST_F(Campaign, ChoosingAnotherSlotRedrawsTheMapTrail) {
    CampaignData::mapTrailShownLevel = 7;
    // Slot 0 is already the current one, so this selection is no change and must not clear the
    // trail.
    CampaignData::SetSaveSlot(0);
    EXPECT_EQ(CampaignData::mapTrailShownLevel, 7) << "the same slot keeps its drawn trail";
    CampaignData::SetSaveSlot(2);
    EXPECT_EQ(CampaignData::mapTrailShownLevel, 0);
    EXPECT_EQ(CampaignData::GetSaveSlotFromIndex(), "campaign2");
    // Valid indexes are 0 to 2. One outside them is ignored and the current slot stays as it was.
    CampaignData::SetSaveSlot(3);
    EXPECT_EQ(CampaignData::saveSlotIndex, 2) << "there is no fourth slot";
}

TEST_F(Campaign, ADifficultyForTheRunLeavesTheStoredSlot) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    // The raw text is kept, so the comparison at the end catches any rewrite that changes the
    // record, not just a changed difficulty.
    const std::string stored = Stored(0);
    CampaignData::PlayDifficultyForThisRun(CampaignData::HARD);
    EXPECT_EQ(CampaignData::difficulty, CampaignData::HARD);
    // Both calls normally store the record. After PlayDifficultyForThisRun they may change memory
    // only.
    CampaignData::NextLevel();
    CampaignData::Save();
    EXPECT_EQ(Stored(0), stored);
}

// ---- progress ----

TEST_F(Campaign, WinningTheFirstLevelGivesTheFirstSwordLevel) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    // Recording begins after the campaign has started, so the list holds only what the win itself
    // plays.
    SoundManager::Recording sounds;
    EXPECT_TRUE(CampaignData::NextLevel());
    EXPECT_EQ(CampaignData::level, 2);
    EXPECT_EQ(CampaignData::upgradePoints, 2) << "two granted, one spent on the sword, one handed back";
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::BERSERKER_SWORD), 1);
    EXPECT_EQ(CampaignData::GetUpgradeMaxLevel(CampaignData::BERSERKER_SWORD), 4);
    // The free sword level sounds like a purchase. It is level 1 of 4, so the sound for the last
    // level is not due.
    EXPECT_EQ(sounds.Names(), std::vector<std::string>{"Upgrade"});
    EXPECT_EQ(CampaignData::StoredSlot(0)["upgradePoints"], 2);
}

// A win's starting points and the points expected after it. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct PointsCase {
    const char* name;
    int before;
    int after;
};

// CampaignFixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class WonLevelPoints : public CampaignFixture, public testing::WithParamInterface<PointsCase> {};

// Won levels grant up to the cap; points granted past it (the "Scroll" reward) are never lost.
TEST_P(WonLevelPoints, StopAtTheCapAndKeepWhatWasGranted) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    // A level in the middle avoids both special wins: the first, which gives the sword, and the
    // last, which ends the campaign.
    CampaignData::level = 5;
    CampaignData::upgradePoints = GetParam().before;
    CampaignData::NextLevel();
    EXPECT_EQ(CampaignData::upgradePoints, GetParam().after);
}

// A win grants 2 with a cap of 99: 10 becomes 12, while 98 gets only one and stops at 99. Starting
// at 100, a plain minimum with the cap would take a point away, so the count must stay at 100.
INSTANTIATE_TEST_SUITE_P(Points, WonLevelPoints,
                         testing::Values(PointsCase{"Plenty", 10, 12}, PointsCase{"OneBelowTheCap", 98, 99},
                                         PointsCase{"AtTheCap", 99, 99}, PointsCase{"PastTheCapByAScroll", 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Campaign, AScrollPointPastTheCapSurvivesTheNextWin) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    CampaignData::level = 5;
    CampaignData::upgradePoints = 99;
    // This grant ignores the cap and takes 99 to 100.
    CampaignData::IncreaseUpgradePoints();
    CampaignData::NextLevel();
    EXPECT_EQ(CampaignData::upgradePoints, 100);
    EXPECT_EQ(CampaignData::StoredSlot(0)["upgradePoints"], 100);
}

TEST_F(Campaign, WinningTheLastLevelFinishesTheCampaignAtThirteen) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    CampaignData::level = CampaignData::LEVEL_COUNT;
    // False means that there is no next level. The level stays on the last one instead of running
    // on to 14.
    EXPECT_FALSE(CampaignData::NextLevel());
    EXPECT_TRUE(CampaignData::isCampaignFinished);
    EXPECT_EQ(CampaignData::level, 13);
    EXPECT_TRUE(CampaignData::GetSaveSlotIsFinished(0));
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 13);
}

TEST_F(Campaign, ResetStartsTheCampaignAgainAtItsDifficulty) {
    CampaignData::StartCampaign(CampaignData::HARD);
    CampaignData::NextLevel();
    CampaignData::Reset();
    EXPECT_EQ(CampaignData::level, 1);
    EXPECT_EQ(CampaignData::upgradePoints, 0);
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::BERSERKER_SWORD), 0);
    // The slot queries read the store, so these two lines also show that Reset writes the new
    // record without a Save.
    EXPECT_EQ(CampaignData::GetSaveSlotDifficulty(0), CampaignData::HARD);
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 1);
}

// ---- upgrades ----

TEST_F(Campaign, EachUpgradeLevelSoundsAndTheLastSoundsMore) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    // Three levels cost 3 of the 5 points. The fourth purchase still has 2 to spend, so it can
    // only be refused because the upgrade is at its maximum.
    CampaignData::upgradePoints = 5;
    SoundManager::Recording sounds;
    for (int buy = 0; buy < 4; ++buy) CampaignData::Upgrade(CampaignData::STATUE_INCOME);
    EXPECT_EQ(sounds.Names(), (std::vector<std::string>{"Upgrade", "Upgrade", "UpgradeMax", "Error"}));
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::STATUE_INCOME), 3);
    EXPECT_EQ(CampaignData::upgradePoints, 2) << "the refused purchase costs nothing";
    for (const SoundManager::Request& request : sounds.Requests()) {
        EXPECT_EQ(request.mixerGroup, SoundManager::MIXER_GROUP::UI);
        EXPECT_EQ(request.priority, 1);
        // The refusal plays at full volume, the two purchase sounds at 0.8.
        EXPECT_FLOAT_EQ(request.volumeModifier, request.sound == "Error" ? 1.0f : 0.8f) << request.sound;
    }
}

TEST_F(Campaign, AnUpgradeWithoutPointsIsRefused) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    SoundManager::Recording sounds;
    // A new campaign has 0 points, so the refusal comes from the missing point and not from the
    // maximum level.
    CampaignData::Upgrade(CampaignData::MINER_BAG);
    EXPECT_EQ(sounds.Names(), std::vector<std::string>{"Error"});
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::MINER_BAG), 0);
}

TEST_F(Campaign, AnUnknownUpgradeIsBoughtLikeAnyOther) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    CampaignData::upgradePoints = 1;
    // A key outside the table gets the usual maximum of 3 and an empty title, and its level is
    // stored under the key as given.
    EXPECT_EQ(CampaignData::GetUpgradeMaxLevel("golden_helm"), 3);
    EXPECT_EQ(CampaignData::GetUpgradeTitle("golden_helm"), "");
    CampaignData::Upgrade("golden_helm");
    EXPECT_EQ(CampaignData::StoredSlot(0)["upgrades"]["golden_helm"], 1);
}

TEST_F(Campaign, TheTableNamesFourteenUpgrades) {
    // The maps are read directly below, so they have to be filled first.
    CampaignData::InitUpgrades();
    EXPECT_EQ(CampaignData::upgradeTitles.size(), 14u);
    EXPECT_EQ(CampaignData::upgradeDescriptions.size(), 14u);
    // No language is loaded, so the expected texts are the terms themselves.
    EXPECT_EQ(CampaignData::GetUpgradeTitle(CampaignData::MINER_PICKAXE), "Miner Pick Axe");
    EXPECT_EQ(CampaignData::GetUpgradeDescription(CampaignData::STATUS_HEALTH), "Statue Health Description");
    for (const auto& [key, most] : CampaignData::upgradeMaxLevels)
        EXPECT_EQ(most, key == CampaignData::BERSERKER_SWORD ? 4 : 3) << key;
}

// ---- slot queries ----

TEST_F(Campaign, AMissingSlotReadsAsEmpty) {
    // Slot 0 is valid but has no record, while -1 and 3 lie outside the range. All three must give
    // the same answers.
    for (int slot : {0, -1, 3}) {
        EXPECT_FALSE(CampaignData::GetSaveSlotIsFinished(slot)) << slot;
        EXPECT_FLOAT_EQ(CampaignData::GetSaveSlotTime(slot), 0) << slot;
        EXPECT_EQ(CampaignData::GetSaveSlotProgress(slot), -1) << slot;
        EXPECT_EQ(CampaignData::GetSaveSlotDifficulty(slot), -1) << slot;
        EXPECT_TRUE(CampaignData::StoredSlot(slot).is_null()) << slot;
    }
    EXPECT_EQ(CampaignData::DifficultyToString(-1), "");
}

TEST_F(Campaign, SlotQueriesReadTheStoreAndLeaveTheLoadedRecord) {
    // The level is cut down to a whole number, not rounded: 8.9 reads as 8.
    Store(2, R"({"level": 8.9, "difficulty": 2, "time": 312.5, "isCampaignFinished": true})");
    CampaignData::StartCampaign(CampaignData::NORMAL);
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(2), 8);
    EXPECT_EQ(CampaignData::GetSaveSlotDifficulty(2), CampaignData::INSANE);
    EXPECT_FLOAT_EQ(CampaignData::GetSaveSlotTime(2), 312.5f);
    EXPECT_TRUE(CampaignData::GetSaveSlotIsFinished(2));
    EXPECT_EQ(CampaignData::level, 1);
    EXPECT_EQ(CampaignData::difficulty, CampaignData::NORMAL);
}

TEST_F(Campaign, TheStoredSlotIsShownAsItsJsonWithoutBeingRepaired) {
    Store(1, R"({"level": 4, "upgrades": {"miner_bag": 2}})");
    Store(2, "{level: 4");
    EXPECT_EQ(CampaignData::StoredSlot(1), nlohmann::json::parse(R"({"level": 4, "upgrades": {"miner_bag": 2}})"));
    // Text that does not parse comes back whole as a JSON string, so it can still be shown.
    EXPECT_EQ(CampaignData::StoredSlot(2), "{level: 4");
    EXPECT_EQ(Stored(2), "{level: 4") << "reading for show sets nothing aside";
}

TEST_F(Campaign, DifficultiesHaveTheirNames) {
    EXPECT_EQ(CampaignData::DifficultyToString(CampaignData::NORMAL), "Normal");
    EXPECT_EQ(CampaignData::DifficultyToString(CampaignData::HARD), "Hard");
    EXPECT_EQ(CampaignData::DifficultyToString(CampaignData::INSANE), "Insane");
    EXPECT_EQ(CampaignData::DifficultyToString(3), "");
}

TEST_F(Campaign, OnlyTheThirteenCampaignLevelsMoveASlotOn) {
    EXPECT_TRUE(CampaignData::IsCampaignLevel("Level1"));
    EXPECT_TRUE(CampaignData::IsCampaignLevel("Level13"));
    // The name must match exactly: a leading zero, a missing number or a number outside 1 to 13 is
    // refused.
    for (const char* other : {"Level0", "Level14", "Level01", "Test/Standard", "Siege/Siege", "Level", ""})
        EXPECT_FALSE(CampaignData::IsCampaignLevel(other)) << other;
}

}  // namespace
