/*
 * Checks which analytics events a campaign battle leaves behind. Each winning test first saves a
 * campaign at a chosen level, then plays a battle to its end and compares the event names read
 * from the file in order. Campaign state is static, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../battle/BattleFixture.h"
#include "ServicesFixture.h"
#include "campaign/core/CampaignData.h"
#include "services/LocalAnalytics.h"

namespace {

// A campaign battle won on the fixture level "LastManStanding" (one sword on each side), played
// as the slot's level.
class BattleAnalytics : public ServicesTest {
protected:
    ~BattleAnalytics() override {
        CampaignData::Unload();
        CampaignData::lastScene = "MainMenu";
    }
    static void StartCampaignAt(int level, bool finished = false) {
        CampaignData::StartCampaign(CampaignData::NORMAL);
        // Set after StartCampaign and before Save, so that the chosen level and flag are what gets
        // stored.
        CampaignData::level = level;
        CampaignData::isCampaignFinished = finished;
        CampaignData::Save();
    }
    std::vector<std::string> EventsOfAWonBattle() {
        BattleFixture battle("LastManStanding");
        // The battlefield is the fixture level, while this name ties the win to the campaign's
        // current level.
        Game::levelToLoad = "Level" + std::to_string(CampaignData::level);
        battle.Start();
        battle.RunFixedSteps(1);
        battle.game->Win();
        // Runs slightly past the delay so that what follows the win has happened before the file
        // is read.
        battle.RunSeconds(Game::WIN_DELAY + 0.1f);
        std::vector<std::string> names;
        for (const std::string& line : FileLines(LocalAnalytics::FILE_NAME))
            names.push_back(nlohmann::json::parse(line)["event"]);
        return names;
    }
};

TEST_F(BattleAnalytics, AWonLevelSendsItsFinishWithTheLevelItWas) {
    StartCampaignAt(3);
    EXPECT_EQ(EventsOfAWonBattle(), std::vector<std::string>{"level_3_finish"});
    // The campaign has already moved on to 4, yet the event must carry the level that was won, 3.
    EXPECT_EQ(CampaignData::level, 4);
}

TEST_F(BattleAnalytics, TheLastLevelAlsoSendsTheCampaignsFinish) {
    StartCampaignAt(13);
    EXPECT_EQ(EventsOfAWonBattle(), (std::vector<std::string>{"level_13_finish", "campaign_finish"}));
}

TEST_F(BattleAnalytics, AReplayedLevelOfAFinishedCampaignSendsNothing) {
    // Same level as the test above; only the finished flag differs, so it alone must silence both
    // events.
    StartCampaignAt(13, true);
    EXPECT_TRUE(EventsOfAWonBattle().empty());
}

TEST_F(BattleAnalytics, ALostBattleSendsNothing) {
    BattleFixture battle("LastManStanding");
    battle.Start();
    battle.game->Lose();
    battle.RunSeconds(Game::LOSE_DELAY + 0.1f);
    EXPECT_FALSE(std::filesystem::exists(folder / LocalAnalytics::FILE_NAME));
}

}  // namespace
