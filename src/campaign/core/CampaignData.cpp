#include "campaign/core/CampaignData.h"

int CampaignData::level = 1;
int CampaignData::difficulty = 0;
float CampaignData::time = 0;
float CampaignData::totalTime = 0;
bool CampaignData::isCampaignFinished = false;
bool CampaignData::hasShownAttackTip = false;
bool CampaignData::hasShownDefendTip = false;
std::string CampaignData::lastScene = "MainMenu";
std::map<std::string, int, std::less<>> CampaignData::upgradeLevels;

namespace {
constexpr int CAMPAIGN_LEVELS = 13;
}

int CampaignData::GetUpgradeLevel(std::string_view key) {
    auto found = upgradeLevels.find(key);
    return found == upgradeLevels.end() ? 0 : found->second;
}

void CampaignData::SetUpgradeLevel(const std::string& key, int upgradeLevel) { upgradeLevels[key] = upgradeLevel; }

CampaignData::DifficultyModifiers CampaignData::GetDifficultyModifier() { return {}; }

void CampaignData::NextLevel() {
    if (level == CAMPAIGN_LEVELS) isCampaignFinished = true;
    else ++level;
}

void CampaignData::Save() {}
