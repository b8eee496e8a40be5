#pragma once
// The campaign record as a fresh game sees it: level 1, difficulty Normal, no upgrades bought
// and neutral difficulty modifiers. Save slots, the preference store, the upgrade table and
// the difficulty assets come with the campaign's own work; until then nothing is persisted.
#include <map>
#include <string>
#include <string_view>

class CampaignData {
public:
    // How a difficulty bends a battle: applied by the damage formula, the enemy's prices and
    // the enemy's starting miners.
    struct DifficultyModifiers {
        float health = 1;
        float damage = 1;
        float unitCost = 1;
        int extraMiners = 0;
    };

    static int level;
    static int difficulty;
    static float time;
    static float totalTime;
    static bool isCampaignFinished;
    static bool hasShownAttackTip;
    static bool hasShownDefendTip;
    static std::string lastScene;

    // No upgrade is bought in a fresh game.
    static int GetUpgradeLevel(std::string_view key);
    // Buys an upgrade up to a level for the running process (tests, until the record exists).
    static void SetUpgradeLevel(const std::string& key, int upgradeLevel);
    static DifficultyModifiers GetDifficultyModifier();
    static void NextLevel();
    static void Save();

private:
    static std::map<std::string, int, std::less<>> upgradeLevels;
};
