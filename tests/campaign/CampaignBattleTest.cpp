// The campaign record as battles see it: the slot's difficulty reaching the battle, and the
// end of a battle moving the slot on only on the campaign's own levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../battle/BattleFixture.h"
#include "CampaignFixture.h"
#include "campaign/core/CampaignData.h"
#include "platform/ContentError.h"

namespace {

using CampaignBattle = CampaignFixture;

long Miners(const Team& team) {
    return std::count_if(team.units.begin(), team.units.end(),
                         [](const Unit* unit) { return unit->type == UnitType::MINER; });
}

// Test/Standard is a STANDARD level: the enemy starts with the difficulty's extra miners.
TEST_F(CampaignBattle, TheSlotsDifficultyReachesTheBattle) {
    engine::Resources::SetRoot(CONTENT_ROOT);
    const CampaignData::Data data = CampaignData::GetData();
    // With no extra miners in the content, the count at the end would agree even if the difficulty
    // never arrived.
    ASSERT_GT(data.insaneModifiers.extraMiners, 0) << "the content's insane set adds miners";
    long normalMiners = 0;
    {
        // The block ends the first battle before the second is set up. It runs without a started
        // campaign and gives the number of miners the level has by itself.
        BattleFixture battle("Test/Standard", CONTENT_ROOT);
        battle.Start();
        normalMiners = Miners(battle.Enemy());
        EXPECT_FLOAT_EQ(battle.game->difficultyModifers.health, 1);
    }
    // The campaign is started before the battle is built, so that the battle finds the insane slot
    // when it picks its modifiers.
    CampaignData::StartCampaign(CampaignData::INSANE);
    BattleFixture battle("Test/Standard", CONTENT_ROOT);
    battle.Start();
    const CampaignData::DifficultyModifiers& installed = battle.game->difficultyModifers;
    EXPECT_FLOAT_EQ(installed.health, data.insaneModifiers.health);
    EXPECT_FLOAT_EQ(installed.damage, data.insaneModifiers.damage);
    EXPECT_FLOAT_EQ(installed.unitCost, data.insaneModifiers.unitCost);
    EXPECT_EQ(Miners(battle.Enemy()), normalMiners + data.insaneModifiers.extraMiners);
}

TEST_F(CampaignBattle, NormalIsNeutralSoBattlesPlayAsTheirLevelsSay) {
    engine::Resources::SetRoot(CONTENT_ROOT);
    const CampaignData::DifficultyModifiers normal = CampaignData::GetData().normalModifiers;
    EXPECT_FLOAT_EQ(normal.health, 1);
    EXPECT_FLOAT_EQ(normal.damage, 1);
    EXPECT_FLOAT_EQ(normal.unitCost, 1);
    EXPECT_EQ(normal.extraMiners, 0);
    const CampaignData::Data data = CampaignData::GetData();
    EXPECT_GT(data.hardModifiers.health, 1);
    EXPECT_GT(data.insaneModifiers.health, data.hardModifiers.health);
}

// A test level is a campaign-type battle, but no slot's level.
TEST_F(CampaignBattle, WinningATestLevelLeavesTheSlot) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    // The whole stored text is kept, so that a change to any member of the slot shows, not just to
    // its level.
    const std::string stored = Stored(0);
    BattleFixture battle("Test/Standard", CONTENT_ROOT);
    battle.Start();
    battle.game->Win();
    // The win takes effect only after its delay. Running a second past it makes sure that the
    // moment at which a slot could move on has gone by.
    battle.RunSeconds(Game::WIN_DELAY + 1);
    EXPECT_EQ(Stored(0), stored);
    EXPECT_EQ(CampaignData::level, 1);
}

TEST_F(CampaignBattle, ATipOnATestLevelIsNotStoredInTheSlot) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    BattleFixture battle("Plain");
    battle.Start();
    battle.Friendly().Garrison();
    battle.RunSeconds(Level::DEFEND_TIP_STANCE_SECONDS + 0.5f);
    // The tip must have been shown and noted in memory, otherwise the stored false below would
    // prove nothing.
    ASSERT_TRUE(CampaignData::hasShownDefendTip);
    EXPECT_EQ(CampaignData::StoredSlot(0)["hasShownDefendTip"], false);
}

// The content has no campaign level yet: a test battle is named as the first one.
class CampaignLevelBattle : public CampaignFixture {
protected:
    // The battle is built from a test level and renamed before Start, in that order, so that it
    // plays the test content but counts as the campaign's first level, where a new slot stands.
    void Play(float seconds, const std::string& level = "Test/Standard", const std::string& root = CONTENT_ROOT) {
        battle = std::make_unique<BattleFixture>(level, root);
        Game::levelToLoad = "Level1";
        battle->Start();
        battle->RunSeconds(seconds);
    }
    std::unique_ptr<BattleFixture> battle;
};

TEST_F(CampaignLevelBattle, TheDefendTipIsStoredWithTheSlot) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    // The same steps as in ATipOnATestLevelIsNotStoredInTheSlot; the level's name is the
    // difference that gets the tip stored.
    Play(0, "Plain", FIXTURE_ROOT);
    battle->Friendly().Garrison();
    battle->RunSeconds(Level::DEFEND_TIP_STANCE_SECONDS + 0.5f);
    EXPECT_EQ(CampaignData::StoredSlot(0)["hasShownDefendTip"], true);
}

TEST_F(CampaignLevelBattle, AWinMovesTheSlotOnAndCountsTheBattlesTime) {
    CampaignData::StartCampaign(CampaignData::HARD);
    Play(2);
    battle->game->Win();
    battle->RunSeconds(Game::WIN_DELAY + 1);
    const nlohmann::json stored = CampaignData::StoredSlot(0);
    EXPECT_EQ(stored["level"], 2);
    EXPECT_EQ(stored["upgradePoints"], 2);
    EXPECT_EQ(stored["upgrades"]["vorlash_sword"], 1);
    // More than the two seconds played before the win, so the wait after it is counted too. As
    // this is the slot's first battle, the total must equal the time of the won ones.
    EXPECT_GT(stored["time"].get<float>(), 5);
    EXPECT_EQ(stored["totalTime"], stored["time"]);
    EXPECT_EQ(CampaignData::lastScene, "Map");
}

// A designer's --level Level5 on a player's folder must not move a slot that stands at level 3.
TEST_F(CampaignLevelBattle, AWinOnAnotherCampaignLevelThanTheSlotsLeavesTheSlot) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    CampaignData::level = 3;
    // Saved so that the stored slot stands at level 3 as well; the record to compare with is read
    // after that.
    CampaignData::Save();
    const nlohmann::json before = CampaignData::StoredSlot(0);
    // Play is not used here because it names the battle Level1, and this test needs a level that
    // is not the slot's.
    battle = std::make_unique<BattleFixture>("Test/Standard", CONTENT_ROOT);
    Game::levelToLoad = "Level5";
    battle->Start();
    battle->game->Win();
    battle->RunSeconds(Game::WIN_DELAY + 1);
    EXPECT_EQ(CampaignData::StoredSlot(0), before);
    EXPECT_EQ(CampaignData::level, 3);
}

TEST_F(CampaignLevelBattle, ALossCountsOnlyTheTotalTime) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    Play(2);
    battle->game->Lose();
    battle->RunSeconds(Game::LOSE_DELAY + 1);
    const nlohmann::json stored = CampaignData::StoredSlot(0);
    EXPECT_EQ(stored["level"], 1);
    // A lost battle leaves time at zero and goes into totalTime alone, so the two drift apart with
    // each loss.
    EXPECT_EQ(stored["time"], 0);
    EXPECT_GT(stored["totalTime"].get<float>(), 4);
}

TEST_F(CampaignLevelBattle, ARestartsTimeIsStoredAtOnce) {
    CampaignData::StartCampaign(CampaignData::NORMAL);
    Play(3);
    // Checked without running on, since the time has to be stored by the call itself. The bound of
    // 2.5 leaves some room below the three seconds played.
    battle->game->Restart();
    EXPECT_GT(CampaignData::StoredSlot(0)["totalTime"].get<float>(), 2.5f);
}

TEST_F(CampaignLevelBattle, AWinAfterTheCampaignIsFinishedChangesNoProgress) {
    Store(0, R"({"level": 13, "upgradePoints": 5, "time": 900, "isCampaignFinished": true, "totalTime": 1000})");
    CampaignData::Load();
    const nlohmann::json before = CampaignData::StoredSlot(0);
    Play(2);
    battle->game->Win();
    battle->RunSeconds(Game::WIN_DELAY + 1);
    const nlohmann::json after = CampaignData::StoredSlot(0);
    // Only the members written above are compared, so other fields of the slot are free to differ.
    for (const char* member : {"level", "upgradePoints", "time", "totalTime", "isCampaignFinished"})
        EXPECT_EQ(after[member], before[member]) << member;
}

// ---- the modifiers' content ----

struct BadModifiers {
    const char* name;
    // A piece of JSON put into the file as it stands. Empty leaves the set out altogether, which
    // is an error of its own.
    const char* hard;  // the hard set; normal and insane are neutral
    const char* mentions;
};

class CampaignDataContent : public CampaignFixture, public testing::WithParamInterface<BadModifiers> {};

TEST_P(CampaignDataContent, ABadSetIsAnErrorNamingTheField) {
    const std::filesystem::path root = TempFolder("CampaignDataContent");
    std::filesystem::create_directories(root);
    // The comma is written only when a hard set follows, so that the file stays valid JSON and the
    // error comes from the content. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before it is read.
    std::ofstream(root / "CampaignData.json")
        << R"({"normalModifiers": {}, "insaneModifiers": {})" << (*GetParam().hard ? ", " : "") << GetParam().hard
        << "}";
    engine::Resources::SetRoot(root);
    try {
        CampaignData::GetData();
        // Reached only if the bad set was accepted. An exception of another type is not caught
        // here and fails the test as well.
        ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().mentions), std::string::npos) << error.what();
    }
    // The root is shared by all tests, so it goes back to the real content before the temporary
    // folder is deleted.
    engine::Resources::SetRoot(CONTENT_ROOT);
    std::filesystem::remove_all(root);
}

// The values include one of the wrong type, a fraction where a whole number is needed, and an
// unknown name, so that a misspelt field is reported and not ignored.
INSTANTIATE_TEST_SUITE_P(
    Sets, CampaignDataContent,
    testing::Values(BadModifiers{"MissingSet", "", "CampaignData.json: hardModifiers"},
                    BadModifiers{"HealthZero", R"("hardModifiers": {"health": 0})",
                                 "CampaignData.json: hardModifiers.health"},
                    BadModifiers{"DamageHuge", R"("hardModifiers": {"damage": 1e9})", "hardModifiers.damage"},
                    BadModifiers{"CostAsText", R"("hardModifiers": {"unitCost": "cheap"})", "hardModifiers.unitCost"},
                    BadModifiers{"TooManyMiners", R"("hardModifiers": {"extraMiners": 11})", "extraMiners"},
                    BadModifiers{"MinersFraction", R"("hardModifiers": {"extraMiners": 1.5})", "extraMiners"},
                    BadModifiers{"UnknownField", R"("hardModifiers": {"speed": 2})", "speed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CampaignFixture, AContentRootWithoutTheFilePlaysEveryDifficultyNeutral) {
    // A missing file is accepted, unlike a file that lacks a set: even the insane difficulty then
    // has health 1 and no extra miners.
    engine::Resources::SetRoot(FIXTURE_ROOT);
    CampaignData::StartCampaign(CampaignData::INSANE);
    EXPECT_FLOAT_EQ(CampaignData::GetDifficultyModifier().health, 1);
    EXPECT_EQ(CampaignData::GetDifficultyModifier().extraMiners, 0);
}

}  // namespace
