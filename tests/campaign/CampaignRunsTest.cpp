/*
 * Plays each campaign level as a whole battle through BattleRunner, twice with the same seed, and
 * compares the two summaries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../FreshSaves.h"
#include "app/BattleRunner.h"
#include "platform/Resources.h"

namespace {

nlohmann::json Summary(const std::string& level, std::uint64_t seed) {
    // Each run begins on an empty store, so the second cannot be influenced by anything the first
    // one saved.
    fresh_saves::Use();
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    nlohmann::json summary = BattleRunner({level, seed, true, 1800.0}).Run();
    // These values depend on real elapsed time and differ between equal battles, so they would
    // spoil the comparison.
    for (const char* wall : {"wallSeconds", "stepsPerWallSecond", "gameSecondsPerWallSecond"}) summary.erase(wall);
    return summary;
}

class CampaignRun : public testing::TestWithParam<std::string> {};

// Every campaign level played unattended comes to a result, and the same seed gives the same
// battle.
TEST_P(CampaignRun, EndsWithAWinnerAndOneSeedGivesOneSummary) {
    const nlohmann::json first = Summary(GetParam(), 1);
    EXPECT_FALSE(first["winner"].is_null()) << first.dump();
    EXPECT_EQ(Summary(GetParam(), 1), first);
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignRun,
                         testing::Values("Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8",
                                         "Level9", "Level10", "Level11", "Level12", "Level13"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
