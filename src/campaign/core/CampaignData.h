#pragma once
// The campaign record: the level played next, the difficulty, unspent upgrade points and the
// upgrades bought, play times and the once-only tip flags, for the current one of three save
// slots. Each slot is one JSON object stored as text under "campaign0".."campaign2".
//
// One record is loaded at a time (lazily, by the first query after start or after the slot
// changed) and every change is written through at once, so no query throws away what a
// battle added. A slot gets a record only when a campaign is started on it (StartCampaign):
// asking for an upgrade level, a waves battle or a test level never creates one, and a
// deleted slot stays deleted. Stored numbers are outside input: each is held to its range
// (clamped, or the fresh value for a wrong type); a text that is not a JSON object is set
// aside and the slot starts fresh.
//
// The difficulty modifiers come from the content resource "CampaignData" (normal, hard and
// insane sets); without the resource all three are neutral.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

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
    // The resource "CampaignData".
    struct Data {
        DifficultyModifiers normalModifiers;
        DifficultyModifiers hardModifiers;
        DifficultyModifiers insaneModifiers;
    };

    static constexpr int NORMAL = 0;
    static constexpr int HARD = 1;
    static constexpr int INSANE = 2;
    static constexpr int LEVEL_COUNT = 13;
    static constexpr int SAVE_SLOT_COUNT = 3;
    // The cap on points a won level grants; points granted otherwise ("Scroll") may pass it.
    static constexpr int MAX_UPGRADE_POINTS = 99;
    // What a stored record may hold at most: no campaign earns more points or seconds.
    static constexpr int MAX_STORED_UPGRADE_POINTS = 9999;
    static constexpr float MAX_STORED_SECONDS = 1e9f;
    static constexpr int MAX_STORED_UPGRADES = 64;
    static constexpr int NO_FINISHED_LEVEL_SELECTED = LEVEL_COUNT + 1;
    static constexpr const char* DATA_RESOURCE = "CampaignData";

    static constexpr const char* MINER_BAG = "miner_bag";
    static constexpr const char* MINER_PICKAXE = "miner_pickaxe";
    static constexpr const char* STATUE_INCOME = "statue_income";
    static constexpr const char* STATUS_HEALTH = "statue_health";
    static constexpr const char* U_CASTLE_ARCHER = "castle_archer";
    static constexpr const char* BERSERKER_SWORD = "vorlash_sword";
    static constexpr const char* BERSERKER_SPEED = "vorlash_speed";
    static constexpr const char* ARCHER_ARROW = "ossilar_arrow";
    static constexpr const char* VALKYRIE_HELMET = "quenrik_helmet";
    static constexpr const char* VALKYRIE_SPEAR = "quenrik_spear";
    static constexpr const char* VALKYRIE_SHIELD = "quenrik_shield";
    static constexpr const char* DRUID_SUMMON = "zendrith_summon";
    static constexpr const char* DRUID_STUN = "zendrith_stun";
    static constexpr const char* GIANT_HEALTH = "giant_health";

    // The stored fields of the current slot's record. Change them only after a query has
    // loaded the record, and save at once.
    static int level;
    static int difficulty;
    static int upgradePoints;
    static float time;
    static float totalTime;
    static bool isTrackingTotalPlayTime;
    static bool isCampaignFinished;
    static int finishedCampaignLevelSelected;
    static bool hasShownAttackTip;
    static bool hasShownDefendTip;
    static std::map<std::string, int, std::less<>> upgrades;

    static int saveSlotIndex;
    static bool isLoaded;
    // The scene the armory and the shop go back to.
    static std::string lastScene;
    // How far the map's trail has been drawn (0: drawn afresh). The map advances it; choosing
    // another slot sets it back.
    static int mapTrailShownLevel;

    static std::map<std::string, std::string, std::less<>> upgradeTitles;
    static std::map<std::string, std::string, std::less<>> upgradeDescriptions;
    static std::map<std::string, int, std::less<>> upgradeMaxLevels;

    // Reads the current slot's record, unless it is loaded already. A missing record leaves
    // a fresh slot's values in memory and stores nothing.
    static void Load();
    // Writes the record and flushes the store, when the slot holds a campaign.
    static void Save();
    // A new campaign on the current slot: a fresh record at `difficulty`, stored at once.
    static void StartCampaign(int difficulty);
    // The battles of this run play at `difficulty` and leave every slot as it is stored.
    static void PlayDifficultyForThisRun(int difficulty);

    // Read from the content each time: a battle asks once, and tests swap content roots.
    static Data GetData();
    static DifficultyModifiers GetDifficultyModifier();
    static std::string GetSaveSlotFromIndex();
    static void SetSaveSlot(int slot);
    static bool DoesACampaignSaveExist();
    // A slot's stored values, as loading it would give them, without touching the record in
    // memory. A slot without a record: false, 0, -1 and -1.
    static bool GetSaveSlotIsFinished(int slot);
    static float GetSaveSlotTime(int slot);
    static int GetSaveSlotProgress(int slot);
    static int GetSaveSlotDifficulty(int slot);
    // A slot's stored record decoded as JSON, read-only: null without a record, the stored
    // text as a JSON string when it is not a JSON object.
    static nlohmann::json StoredSlot(int slot);
    // The translated name of a difficulty; "" for anything else.
    static std::string DifficultyToString(int difficulty);
    // "Level1".."Level13": the levels that move a slot on.
    static bool IsCampaignLevel(std::string_view levelName);
    // The campaign level's number, 1 to 13; 0 for any other level.
    static int LevelNumber(std::string_view levelName);
    // The name the battle scene loads campaign level `number` by.
    static std::string LevelName(int number);
    // The slot's own level: the one it plays next, or any campaign level once it is finished.
    // Only a battle on it moves the slot on (a designer's --level Level5 leaves a slot at 2 alone).
    static bool IsSlotsLevel(std::string_view levelName);

    // The current campaign starts again at its difficulty.
    static void Reset();
    static void ResetSlot(int slot);
    static void DeleteSaveSlot(int slot);

    // After a won level: true while the campaign goes on, false when it has just been finished.
    static bool NextLevel();
    // A development key: one level back, in memory only.
    static bool PreviousLevel();
    // The "Scroll" reward: one point, past the cap of won levels.
    static void IncreaseUpgradePoints();

    static int GetUpgradeLevel(std::string_view key);
    static int GetUpgradeMaxLevel(std::string_view key);
    static std::string GetUpgradeTitle(std::string_view key);
    static std::string GetUpgradeDescription(std::string_view key);
    // Buys one level with one point; plays "Upgrade", "UpgradeMax" for the last level, or
    // "Error" when the upgrade is at its maximum or no point is left.
    static void Upgrade(std::string_view key);
    // Sets an upgrade's level in memory only (tests of the units that read it).
    static void SetUpgradeLevel(const std::string& key, int upgradeLevel);
    static void InitUpgrades();

    // Forgets everything read: back to a fresh process's values (a new store in tests).
    static void Unload();

private:
    static bool isRunDifficulty;
    static void ResetToFreshSlot();
    static void Write();
};
