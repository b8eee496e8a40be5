/*
 * Holds the campaign progress of the selected save slot in static fields and stores it as one JSON
 * record per slot. Loading is lazy: methods that need the progress call Load first, which does its
 * work once until isLoaded is cleared. Changes go back through Save, which only updates a record
 * that already exists, while StartCampaign creates one through Write. The slot queries decode a
 * record straight from the store and leave the loaded fields alone. Reading is lenient: a missing
 * or mistyped field takes a new slot's value, and numbers are held to their ranges.
 */
#include "campaign/core/CampaignData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/core/SoundManager.h"
#include "platform/ContentError.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/scene/CameraComponent.h"
#include "storage/Save.h"

int CampaignData::level = 1;
int CampaignData::difficulty = NORMAL;
int CampaignData::upgradePoints = 0;
float CampaignData::time = 0;
float CampaignData::totalTime = 0;
bool CampaignData::isTrackingTotalPlayTime = false;
bool CampaignData::isCampaignFinished = false;
int CampaignData::finishedCampaignLevelSelected = NO_FINISHED_LEVEL_SELECTED;
bool CampaignData::hasShownAttackTip = false;
bool CampaignData::hasShownDefendTip = false;
// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, int, std::less<>> CampaignData::upgrades;
int CampaignData::saveSlotIndex = 0;
// False makes the next Load read the store again; SetSaveSlot, ResetSlot and Unload clear it.
bool CampaignData::isLoaded = false;
std::string CampaignData::lastScene = "MainMenu";
int CampaignData::mapTrailShownLevel = 0;
std::map<std::string, std::string, std::less<>> CampaignData::upgradeTitles;
std::map<std::string, std::string, std::less<>> CampaignData::upgradeDescriptions;
std::map<std::string, int, std::less<>> CampaignData::upgradeMaxLevels;
// While set, Save writes nothing, so a difficulty chosen for one run does not reach the slot's
// record.
bool CampaignData::isRunDifficulty = false;

namespace {

using json = nlohmann::json;

// One row of the upgrade table. The key is the name under which saved records hold the upgrade:
// after renaming one, the old name in a record would load as an unknown upgrade.
struct UpgradeEntry {
    const char* key;
    const char* title;
    const char* description;
    int maxLevel;
};

constexpr int DEFAULT_MAX_LEVEL = 3;

// InitUpgrades copies this into the lookup maps. The array size must match the rows, since a
// larger one would leave entries with a null key, which the comparison in MaxLevelOf cannot take.
constexpr std::array<UpgradeEntry, 14> UPGRADE_TABLE = {{
    {CampaignData::MINER_BAG, "Miner Bag", "Miner Bag Description", 3},
    {CampaignData::MINER_PICKAXE, "Miner Pick Axe", "Miner Pickaxe Description", 3},
    {CampaignData::STATUE_INCOME, "Statue Crown", "Statue Income Description", 3},
    {CampaignData::STATUS_HEALTH, "Statue Size", "Statue Health Description", 3},
    {CampaignData::U_CASTLE_ARCHER, "Castle Archer", "Castle Archer Description", 3},
    {CampaignData::BERSERKER_SWORD, "Vorlash Sword", "Vorlash Sword Description", 4},
    {CampaignData::BERSERKER_SPEED, "Vorlash Helmet", "Vorlash Speed Description", 3},
    {CampaignData::ARCHER_ARROW, "Ossilar Quiver", "Ossilar Arrow Description", 3},
    {CampaignData::VALKYRIE_HELMET, "Quenrik Helmet", "Quenrik Helmet Description", 3},
    {CampaignData::VALKYRIE_SPEAR, "Quenrik Spear", "Quenrik Spear Description", 3},
    {CampaignData::VALKYRIE_SHIELD, "Quenrik Shield", "Quenrik Shield Description", 3},
    {CampaignData::DRUID_SUMMON, "Zendrith Hat", "Zendrith Summon Description", 3},
    {CampaignData::DRUID_STUN, "Zendrith Staff", "Zendrith Stun Description", 3},
    {CampaignData::GIANT_HEALTH, "Giant Growth", "Giant Health Description", 3},
}};

// An unknown key is an upgrade like any other, of the default maximum.
int MaxLevelOf(std::string_view key) {
    // Reads the table rather than upgradeMaxLevels, because a slot query can decode a record
    // before Load has filled that map.
    for (const UpgradeEntry& entry : UPGRADE_TABLE)
        if (key == entry.key) return entry.maxLevel;
    return DEFAULT_MAX_LEVEL;
}

// One slot's stored fields, with a new slot's values.
struct SlotValues {
    int level = 1;
    int difficulty = CampaignData::NORMAL;
    int upgradePoints = 0;
    float time = 0;
    bool hasShownAttackTip = false;
    bool hasShownDefendTip = false;
    bool isCampaignFinished = false;
    int finishedCampaignLevelSelected = CampaignData::NO_FINISHED_LEVEL_SELECTED;
    bool isTrackingTotalPlayTime = false;
    float totalTime = 0;
    std::map<std::string, int, std::less<>> upgrades;
};

// A stored whole number: truncated toward zero and held to [min, max]; the fallback when the
// member is missing or not a number.
int WholeNumber(const json& record, const char* member, int fallback, int min, int max) {
    const auto found = record.find(member);
    if (found == record.end() || !found->is_number()) return fallback;
    // 2.9 gives 2. The clamp works on doubles, before the cast, because converting a double
    // outside the range of int is undefined; a stored 1e300 simply becomes max.
    return static_cast<int>(std::clamp(std::trunc(found->get<double>()), double(min), double(max)));
}

float Seconds(const json& record, const char* member) {
    const auto found = record.find(member);
    if (found == record.end() || !found->is_number()) return 0;
    // A negative time becomes 0, the same as a missing one.
    return static_cast<float>(std::clamp(found->get<double>(), 0.0, double(CampaignData::MAX_STORED_SECONDS)));
}

bool Flag(const json& record, const char* member) {
    const auto found = record.find(member);
    // Only a JSON true counts; 1 or "true" reads as false.
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

std::map<std::string, int, std::less<>> Upgrades(const json& record) {
    std::map<std::string, int, std::less<>> bought;
    const auto found = record.find("upgrades");
    if (found == record.end() || !found->is_object()) return bought;
    for (const auto& [key, value] : found->items()) {
        // Counts accepted entries only, so skipped ones take no room. The JSON object iterates in
        // key order, so beyond the limit the names that sort last are dropped.
        if (static_cast<int>(bought.size()) == CampaignData::MAX_STORED_UPGRADES) break;
        if (!value.is_number()) continue;
        // A stored 7 becomes 4 for the sword, whose row allows 4, and 3 for a key the table does
        // not know.
        bought[key] = static_cast<int>(std::clamp(std::trunc(value.get<double>()), 0.0, double(MaxLevelOf(key))));
    }
    return bought;
}

SlotValues Decode(const json& record) {
    SlotValues slot;
    slot.level = WholeNumber(record, "level", slot.level, 1, CampaignData::LEVEL_COUNT);
    slot.difficulty = WholeNumber(record, "difficulty", slot.difficulty, CampaignData::NORMAL, CampaignData::INSANE);
    slot.upgradePoints = WholeNumber(record, "upgradePoints", 0, 0, CampaignData::MAX_STORED_UPGRADE_POINTS);
    slot.time = Seconds(record, "time");
    slot.hasShownAttackTip = Flag(record, "hasShownAttackTip");
    slot.hasShownDefendTip = Flag(record, "hasShownDefendTip");
    slot.isCampaignFinished = Flag(record, "isCampaignFinished");
    // The marker for no selection is also the upper bound, so it survives storing and loading, and
    // anything larger turns into it.
    slot.finishedCampaignLevelSelected = WholeNumber(record, "finishedCampaignLevelSelected",
                                                     slot.finishedCampaignLevelSelected, 1,
                                                     CampaignData::NO_FINISHED_LEVEL_SELECTED);
    slot.isTrackingTotalPlayTime = Flag(record, "isTrackingTotalPlayTime");
    slot.totalTime = Seconds(record, "totalTime");
    slot.upgrades = Upgrades(record);
    return slot;
}

// The one place where a slot's values enter the static fields. A new stored field needs a line
// here, one in Decode and one in Write. The slot index, the last scene and the run difficulty are
// not part of a slot and stay as they are.
void Apply(SlotValues slot) {
    CampaignData::level = slot.level;
    CampaignData::difficulty = slot.difficulty;
    CampaignData::upgradePoints = slot.upgradePoints;
    CampaignData::time = slot.time;
    CampaignData::hasShownAttackTip = slot.hasShownAttackTip;
    CampaignData::hasShownDefendTip = slot.hasShownDefendTip;
    CampaignData::isCampaignFinished = slot.isCampaignFinished;
    CampaignData::finishedCampaignLevelSelected = slot.finishedCampaignLevelSelected;
    CampaignData::isTrackingTotalPlayTime = slot.isTrackingTotalPlayTime;
    CampaignData::totalTime = slot.totalTime;
    CampaignData::upgrades = std::move(slot.upgrades);
}

// Slot 2 is stored under "campaign2". The number is not checked here; callers given a slot from
// outside test it with IsSlot.
std::string SlotKey(int slot) { return "campaign" + std::to_string(slot); }

bool IsSlot(int slot) { return slot >= 0 && slot < CampaignData::SAVE_SLOT_COUNT; }

// The stored text as a JSON object; none, with the problem said, for anything else.
std::optional<json> ParseRecord(const std::string& text, const std::string& key, std::string& problem) {
    try {
        json record = engine::ContentReader::Parse(text, key);
        // Text can be valid JSON and still be an array or a number, which is refused here because
        // Decode looks up members by name.
        if (record.is_object()) return record;
        problem = "not a JSON object";
    } catch (const engine::ContentError& error) {
        problem = error.what();
    }
    return std::nullopt;
}

// A slot's readable record; none without one.
std::optional<SlotValues> StoredValues(int slot) {
    const SaveProvider& store = Save::provider();
    if (!IsSlot(slot) || !store.HasKey(SlotKey(slot))) return std::nullopt;
    std::string problem;
    const std::optional<json> record = ParseRecord(store.GetString(SlotKey(slot)), SlotKey(slot), problem);
    // A damaged record looks like an empty slot to the queries. It is left in the store untouched;
    // only Load sets one aside.
    if (!record) return std::nullopt;
    return Decode(*record);
}

CampaignData::DifficultyModifiers ReadModifiers(const engine::ContentReader& set) {
    // A new modifier has to be named in this list as well as read below.
    set.AllowOnly({"health", "damage", "unitCost", "extraMiners"});
    CampaignData::DifficultyModifiers modifiers;
    modifiers.health = set.Float("health", modifiers.health, 0.1f, 10);
    modifiers.damage = set.Float("damage", modifiers.damage, 0.1f, 10);
    modifiers.unitCost = set.Float("unitCost", modifiers.unitCost, 0.1f, 10);
    modifiers.extraMiners = set.Int("extraMiners", modifiers.extraMiners, 0, 10);
    return modifiers;
}

void PlayUpgradeSound(std::string_view sound, float volume) {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    // Without a main camera the sound plays at the origin.
    const engine::Vec3 at = camera ? camera->transform().position() : engine::Vec3();
    SoundManager::PlayRandomSound(sound, at, volume, false, 1, SoundManager::MIXER_GROUP::UI);
}

}  // namespace

// ---- the record ----

void CampaignData::Load() {
    if (isLoaded) return;
    InitUpgrades();
    // Done before the store is read, so a slot without a record shows a new campaign rather than
    // the previous slot's values.
    ResetToFreshSlot();
    // Set before the early return: an empty slot counts as loaded too, and its fresh values are
    // not reset at every call.
    isLoaded = true;
    SaveProvider& store = ::Save::provider();
    const std::string key = GetSaveSlotFromIndex();
    if (!store.HasKey(key)) return;
    std::string problem;
    if (const std::optional<json> record = ParseRecord(store.GetString(key), key, problem)) {
        Apply(Decode(*record));
        return;
    }
    // The slot held a campaign: it goes on afresh, with the damaged text kept beside it.
    ::Save::SetAside(key, problem);
    // Write does not need the key to exist, as Save does.
    Write();
}

void CampaignData::Save() {
    // Without this, a save just after a change of slot would overwrite the new slot's record with
    // the old slot's values.
    Load();
    // A slot without a record stays empty, so playing on after its deletion does not bring the
    // campaign back.
    if (isRunDifficulty || !::Save::provider().HasKey(GetSaveSlotFromIndex())) return;
    Write();
}

void CampaignData::Write() {
    // Starts as an object so that no upgrades are written as {} and not as null, the default value
    // of a JSON variable.
    nlohmann::ordered_json bought = nlohmann::ordered_json::object();
    for (const auto& [key, upgradeLevel] : upgrades) bought[key] = upgradeLevel;
    // Writes the fields as they stand, so callers must have loaded or reset them first. The
    // ordered type keeps the members in the order listed.
    const nlohmann::ordered_json record = {
        {"level", level},
        {"difficulty", difficulty},
        {"upgradePoints", upgradePoints},
        {"time", time},
        {"hasShownAttackTip", hasShownAttackTip},
        {"hasShownDefendTip", hasShownDefendTip},
        {"isCampaignFinished", isCampaignFinished},
        {"finishedCampaignLevelSelected", finishedCampaignLevelSelected},
        {"isTrackingTotalPlayTime", isTrackingTotalPlayTime},
        {"totalTime", totalTime},
        {"upgrades", bought},
    };
    SaveProvider& store = ::Save::provider();
    store.SetString(GetSaveSlotFromIndex(), record.dump());
    store.Save();
}

void CampaignData::ResetToFreshSlot() { Apply(SlotValues()); }

void CampaignData::StartCampaign(int chosen) {
    Load();  // a damaged record is set aside before the new one takes its key
    ResetToFreshSlot();
    // Set after the reset, which would otherwise put it back to normal.
    difficulty = std::clamp(chosen, NORMAL, INSANE);
    isTrackingTotalPlayTime = true;
    // Goes past Save's test for an existing record; this is how an empty slot gets its first one.
    Write();
}

void CampaignData::PlayDifficultyForThisRun(int chosen) {
    // Loading comes first, because a later first Load would replace the chosen difficulty with the
    // stored one.
    Load();
    difficulty = std::clamp(chosen, NORMAL, INSANE);
    isRunDifficulty = true;
}

// ---- difficulty ----

CampaignData::Data CampaignData::GetData() {
    // Without the resource, all three sets keep the defaults of DifficultyModifiers.
    if (!engine::Resources::Exists(DATA_RESOURCE)) return {};
    const std::shared_ptr<const engine::Resource> resource = engine::Resources::Load(DATA_RESOURCE);
    const engine::ContentReader reader = resource->Reader();
    reader.AllowOnly({"normalModifiers", "hardModifiers", "insaneModifiers"});
    return {ReadModifiers(reader.RequireChild("normalModifiers")), ReadModifiers(reader.RequireChild("hardModifiers")),
            ReadModifiers(reader.RequireChild("insaneModifiers"))};
}

CampaignData::DifficultyModifiers CampaignData::GetDifficultyModifier() {
    Load();
    // The resource is read again at each call, and a difficulty that is neither normal nor hard
    // takes the insane set.
    const Data data = GetData();
    if (difficulty == NORMAL) return data.normalModifiers;
    return difficulty == HARD ? data.hardModifiers : data.insaneModifiers;
}

std::string CampaignData::DifficultyToString(int value) {
    switch (value) {
        case NORMAL: return engine::Localization::GetTranslation("Normal");
        case HARD: return engine::Localization::GetTranslation("Hard");
        case INSANE: return engine::Localization::GetTranslation("Insane");
        // Covers the -1 that GetSaveSlotDifficulty returns for a slot without a readable record.
        default: return "";
    }
}

// ---- slots ----

std::string CampaignData::GetSaveSlotFromIndex() { return SlotKey(saveSlotIndex); }

void CampaignData::SetSaveSlot(int slot) {
    if (!IsSlot(slot)) {
        engine::Log::Write("[ERROR][CampaignData] There is no save slot " + std::to_string(slot));
        return;
    }
    // Choosing the current slot again keeps its loaded values, unsaved changes included.
    if (slot == saveSlotIndex) return;
    mapTrailShownLevel = 0;
    saveSlotIndex = slot;
    // The new slot is read at the next Load. Nothing is saved here, so changes to the old slot
    // must have been saved before.
    isLoaded = false;
}

bool CampaignData::DoesACampaignSaveExist() {
    // Only the key is looked at, so a damaged record counts as a save as well.
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot)
        if (::Save::provider().HasKey(SlotKey(slot))) return true;
    return false;
}

bool CampaignData::GetSaveSlotIsFinished(int slot) {
    const std::optional<SlotValues> stored = StoredValues(slot);
    return stored && stored->isCampaignFinished;
}

float CampaignData::GetSaveSlotTime(int slot) {
    const std::optional<SlotValues> stored = StoredValues(slot);
    return stored ? stored->time : 0;
}

int CampaignData::GetSaveSlotProgress(int slot) {
    const std::optional<SlotValues> stored = StoredValues(slot);
    // Stored levels are held to 1 or more, so -1 cannot be mistaken for progress.
    return stored ? stored->level : -1;
}

int CampaignData::GetSaveSlotDifficulty(int slot) {
    const std::optional<SlotValues> stored = StoredValues(slot);
    return stored ? stored->difficulty : -1;
}

nlohmann::json CampaignData::StoredSlot(int slot) {
    const SaveProvider& store = ::Save::provider();
    // Three outcomes: JSON null without a record, the object for a readable one, and the raw text
    // as a JSON string for one that cannot be read.
    if (!IsSlot(slot) || !store.HasKey(SlotKey(slot))) return nullptr;
    const std::string text = store.GetString(SlotKey(slot));
    std::string problem;
    if (std::optional<json> record = ParseRecord(text, SlotKey(slot), problem)) return *record;
    return text;
}

bool CampaignData::IsCampaignLevel(std::string_view levelName) { return LevelNumber(levelName) > 0; }

int CampaignData::LevelNumber(std::string_view levelName) {
    // Compares with the exact names instead of parsing digits, so "Level01", "level1" and "Level0"
    // all give 0.
    for (int number = 1; number <= LEVEL_COUNT; ++number)
        if (levelName == LevelName(number)) return number;
    return 0;
}

std::string CampaignData::LevelName(int number) { return "Level" + std::to_string(number); }

bool CampaignData::IsSlotsLevel(std::string_view levelName) {
    const int number = LevelNumber(levelName);
    // Decided before Load, so asking about another kind of level does not read the slot.
    if (number == 0) return false;
    Load();
    // A finished campaign opens all its levels; otherwise only the one reached belongs to the
    // slot.
    return isCampaignFinished || number == level;
}

void CampaignData::Reset() {
    Load();
    // The difficulty is passed by value, so it outlives the reset inside StartCampaign and the
    // campaign restarts on the same setting.
    StartCampaign(difficulty);
}

void CampaignData::ResetSlot(int slot) {
    if (!IsSlot(slot)) return;
    SaveProvider& store = ::Save::provider();
    store.DeleteKey(SlotKey(slot));
    store.Save();
    // Deleting another slot leaves the loaded campaign untouched. For the current one the fields
    // are reset at once, since code may read them without calling Load.
    if (slot != saveSlotIndex) return;
    ResetToFreshSlot();
    isLoaded = false;
}

void CampaignData::DeleteSaveSlot(int slot) {
    if (IsSlot(slot) && ::Save::provider().HasKey(SlotKey(slot))) ResetSlot(slot);
}

// ---- progress ----

bool CampaignData::NextLevel() {
    Load();
    ++level;
    // Points granted past the cap by other means are kept.
    upgradePoints = std::max(upgradePoints, std::min(upgradePoints + 2, MAX_UPGRADE_POINTS));
    // After the last level the number is held at LEVEL_COUNT, so the record stays in range, and
    // false tells the caller that no level follows.
    if (level > LEVEL_COUNT) {
        isCampaignFinished = true;
        level = LEVEL_COUNT;
        Save();
        return false;
    }
    Save();
    if (level == 2) {
        // The first sword level is a gift: bought with a point that is handed back.
        Upgrade(BERSERKER_SWORD);
        ++upgradePoints;
        Save();
    }
    return true;
}

bool CampaignData::PreviousLevel() {
    Load();
    // The step back stays in memory until something saves, and the points granted for the level
    // are not taken back.
    --level;
    return true;
}

void CampaignData::IncreaseUpgradePoints() {
    Load();
    // Held to the larger storage limit and not to MAX_UPGRADE_POINTS; NextLevel keeps a surplus
    // gained this way.
    upgradePoints = std::min(upgradePoints + 1, MAX_STORED_UPGRADE_POINTS);
    Save();
}

// ---- upgrades ----

int CampaignData::GetUpgradeLevel(std::string_view key) {
    Load();
    const auto found = upgrades.find(key);
    // An upgrade never bought has no entry and counts as level 0.
    return found == upgrades.end() ? 0 : found->second;
}

int CampaignData::GetUpgradeMaxLevel(std::string_view key) {
    Load();
    const auto found = upgradeMaxLevels.find(key);
    // Unknown keys get the same default as in MaxLevelOf, so buying and loading agree on the
    // limit.
    return found == upgradeMaxLevels.end() ? DEFAULT_MAX_LEVEL : found->second;
}

std::string CampaignData::GetUpgradeTitle(std::string_view key) {
    Load();
    const auto found = upgradeTitles.find(key);
    return found == upgradeTitles.end() ? "" : found->second;
}

std::string CampaignData::GetUpgradeDescription(std::string_view key) {
    Load();
    const auto found = upgradeDescriptions.find(key);
    return found == upgradeDescriptions.end() ? "" : found->second;
}

void CampaignData::Upgrade(std::string_view key) {
    // This call also loads the slot, so it must come before upgradePoints is read.
    const int current = GetUpgradeLevel(key);
    const int most = GetUpgradeMaxLevel(key);
    // At the maximum or without points nothing changes and the error sound is the only answer.
    if (current >= most || upgradePoints <= 0) {
        PlayUpgradeSound("Error", 1);
        return;
    }
    // A sword going from 3 to its maximum of 4 plays "UpgradeMax"; the steps before it play
    // "Upgrade".
    PlayUpgradeSound(current + 1 == most ? "UpgradeMax" : "Upgrade", 0.8f);
    upgrades[std::string(key)] = current + 1;
    --upgradePoints;
    Save();
}

void CampaignData::SetUpgradeLevel(const std::string& key, int upgradeLevel) {
    Load();
    // Costs no points, and is neither checked against the maximum nor saved here. Once saved, a
    // level above the maximum is held to it at the next load.
    upgrades[key] = upgradeLevel;
}

void CampaignData::InitUpgrades() {
    upgradeTitles.clear();
    upgradeDescriptions.clear();
    upgradeMaxLevels.clear();
    for (const UpgradeEntry& entry : UPGRADE_TABLE) {
        // Titles and descriptions are copied as the table has them, without translation.
        upgradeTitles[entry.key] = entry.title;
        upgradeDescriptions[entry.key] = entry.description;
        upgradeMaxLevels[entry.key] = entry.maxLevel;
    }
}

void CampaignData::Unload() {
    // Returns the fields to their starting values without saving, so unsaved progress is dropped.
    // The next Load refills the upgrade maps and reads slot 0.
    ResetToFreshSlot();
    saveSlotIndex = 0;
    isLoaded = false;
    isRunDifficulty = false;
    lastScene = "MainMenu";
    mapTrailShownLevel = 0;
    upgradeTitles.clear();
    upgradeDescriptions.clear();
    upgradeMaxLevels.clear();
}
