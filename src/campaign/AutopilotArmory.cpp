/*
 * Works out which upgrades a given campaign level would have earned and sets them through
 * CampaignData, unless a campaign save exists.
 */
#include "campaign/AutopilotArmory.h"

#include <algorithm>

#include "campaign/core/CampaignData.h"

const std::vector<std::string_view> AutopilotArmory::ORDER = {
    CampaignData::MINER_PICKAXE,  CampaignData::BERSERKER_SWORD, CampaignData::MINER_BAG,
    CampaignData::ARCHER_ARROW,   CampaignData::STATUS_HEALTH,   CampaignData::U_CASTLE_ARCHER,
    CampaignData::VALKYRIE_SPEAR, CampaignData::VALKYRIE_HELMET, CampaignData::BERSERKER_SPEED,
    CampaignData::STATUE_INCOME,  CampaignData::VALKYRIE_SHIELD, CampaignData::DRUID_STUN,
    CampaignData::DRUID_SUMMON,   CampaignData::GIANT_HEALTH,
};

// Level 3 has 2 * (3 - 1) = 4 points. With the sword already at 1, they buy pickaxe 1, sword 2,
// bag 1 and arrow 1, as far as the maximums allow. Levels past LEVEL_COUNT earn no more.
std::map<std::string, int, std::less<>> AutopilotArmory::Plan(int level) {
    std::map<std::string, int, std::less<>> bought;
    if (level < 2) return bought;
    bought[CampaignData::BERSERKER_SWORD] = 1;
    int points = POINTS_PER_LEVEL * (std::min(level, CampaignData::LEVEL_COUNT) - 1);
    // A round that buys nothing means all are at their maximum; without this flag leftover points
    // would loop forever.
    bool boughtThisRound = true;
    while (points > 0 && boughtThisRound) {
        boughtThisRound = false;
        for (std::string_view key : ORDER) {
            if (points == 0) break;
            int& owned = bought[std::string(key)];
            if (owned >= CampaignData::GetUpgradeMaxLevel(key)) continue;
            ++owned;
            --points;
            boughtThisRound = true;
        }
    }
    // Looking up an upgrade whose maximum is 0 leaves an entry at 0.
    std::erase_if(bought, [](const auto& entry) { return entry.second == 0; });
    return bought;
}

void AutopilotArmory::GiveEarnedUpgrades(int level) {
    if (level < 1 || CampaignData::DoesACampaignSaveExist()) return;
    for (const auto& [key, upgradeLevel] : Plan(level)) CampaignData::SetUpgradeLevel(key, upgradeLevel);
}
