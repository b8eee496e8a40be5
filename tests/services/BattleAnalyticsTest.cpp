#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../battle/BattleFixture.h"
#include "ServicesFixture.h"
#include "campaign/core/CampaignData.h"
#include "services/LocalAnalytics.h"

namespace {

// A campaign battle won on the fixture level "LastManStanding" (one sword on each side).
class BattleAnalytics : public ServicesTest {
protected:
    ~BattleAnalytics() override {
        CampaignData::level = 1;
        CampaignData::isCampaignFinished = false;
        CampaignData::time = 0;
        CampaignData::totalTime = 0;
        CampaignData::lastScene = "MainMenu";
    }
    std::vector<std::string> EventsOfAWonBattle() {
        BattleFixture battle("LastManStanding");
        battle.Start();
        battle.RunFixedSteps(1);
        battle.game->Win();
        battle.RunSeconds(Game::WIN_DELAY + 0.1f);
        std::vector<std::string> names;
        for (const std::string& line : FileLines(LocalAnalytics::FILE_NAME))
            names.push_back(nlohmann::json::parse(line)["event"]);
        return names;
    }
};

TEST_F(BattleAnalytics, AWonLevelSendsItsFinishWithTheLevelItWas) {
    CampaignData::level = 3;
    EXPECT_EQ(EventsOfAWonBattle(), std::vector<std::string>{"level_3_finish"});
    EXPECT_EQ(CampaignData::level, 4);
}

TEST_F(BattleAnalytics, TheLastLevelAlsoSendsTheCampaignsFinish) {
    CampaignData::level = 13;
    EXPECT_EQ(EventsOfAWonBattle(), (std::vector<std::string>{"level_13_finish", "campaign_finish"}));
}

TEST_F(BattleAnalytics, AReplayedLevelOfAFinishedCampaignSendsNothing) {
    CampaignData::level = 13;
    CampaignData::isCampaignFinished = true;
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
