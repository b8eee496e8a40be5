/*
 * Checks which upgrades AutopilotArmory gives a campaign that is started at a later level. Plan
 * turns a level into a map from upgrade key to level, and GiveEarnedUpgrades applies such a plan
 * to the campaign data unless a campaign is already stored. The saves are shared, so tests that
 * touch them reset them before and after.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "../FreshSaves.h"
#include "campaign/AutopilotArmory.h"
#include "campaign/core/CampaignData.h"

namespace {

int Spent(const std::map<std::string, int, std::less<>>& plan) {
    return std::accumulate(plan.begin(), plan.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
}

struct Reached {
    const char* name;
    int level;
    // From the second level on this is two for each level before, plus one for the sword: level 7
    // gives 6 * 2 + 1 = 13, and level 13 gives 25.
    int levelsBought;  // the free sword included
};

class ArmoryPlan : public testing::TestWithParam<Reached> {
protected:
    void SetUp() override { fresh_saves::Use(); }
    void TearDown() override { fresh_saves::Use(); }
};

TEST_P(ArmoryPlan, SpendsThePointsOfTheLevelsBeforeWithinEachMaximum) {
    const auto plan = AutopilotArmory::Plan(GetParam().level);
    EXPECT_EQ(Spent(plan), GetParam().levelsBought);
    for (const auto& [key, level] : plan) EXPECT_LE(level, CampaignData::GetUpgradeMaxLevel(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Levels, ArmoryPlan,
                         testing::Values(Reached{"TheFirstLevelHasNothing", 1, 0}, Reached{"TheSecondHasTheFreeSword", 2, 3},
                                         Reached{"TheSeventh", 7, 13}, Reached{"TheLast", 13, 25},
                                         Reached{"PastTheLastCountsAsTheLast", 40, 25}),
                         [](const testing::TestParamInfo<Reached>& info) { return std::string(info.param.name); });

TEST(AutopilotArmory, GoesRoundTheUpgradesOneLevelAtATime) {
    // Two levels are behind, so four points and the free sword make five, spread as 1 + 2 + 1 + 1.
    const auto plan = AutopilotArmory::Plan(3);
    EXPECT_EQ(plan.at(std::string(CampaignData::MINER_PICKAXE)), 1);
    EXPECT_EQ(plan.at(std::string(CampaignData::BERSERKER_SWORD)), 2) << "the free level and one bought";
    EXPECT_EQ(plan.at(std::string(CampaignData::MINER_BAG)), 1);
    EXPECT_EQ(plan.at(std::string(CampaignData::ARCHER_ARROW)), 1);
}

TEST(AutopilotArmory, LeavesAStoredCampaignAsItIs) {
    fresh_saves::Use();
    CampaignData::StartCampaign(CampaignData::NORMAL);
    AutopilotArmory::GiveEarnedUpgrades(10);
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::MINER_PICKAXE), 0);
    fresh_saves::Use();
    AutopilotArmory::GiveEarnedUpgrades(10);
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::MINER_PICKAXE), AutopilotArmory::Plan(10).at("miner_pickaxe"));
    fresh_saves::Use();
}

}  // namespace
