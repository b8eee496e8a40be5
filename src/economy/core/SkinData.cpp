/*
 * Joins two sets of data: the skin records, loaded into one library per content root, and the
 * player's chosen and bought names, held in static maps. Ownership and choice queries call Load
 * first, then look names up through GetSkins and GetSkinFromName. Changes go into the maps, then
 * Write puts them in the save store and a flush follows. The maps have no lock, so they must not
 * be used from several threads at once.
 */
#include "economy/core/SkinData.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "economy/core/ShopData.h"
#include "platform/Resources.h"
#include "storage/Save.h"

using Kelvora::Skin;

// Doubles as the "not found" result of GetSkinFromName, which is why LoadedLibrary refuses a
// record with its name.
Skin SkinData::none;
std::map<Skin::SkinableUnit, std::string> SkinData::currentSkinForEachUnit;
std::map<Skin::SkinableUnit, std::vector<std::string>> SkinData::purchasedSkins;
bool SkinData::isLoaded = false;

// The records of one content root and an index into them. The index points into this object's own
// deque, so a copied Library would still point at the original.
struct SkinData::Library {
    // A deque keeps the records where the units' pointers found them.
    std::deque<Skin> skins;
    std::map<Skin::SkinableUnit, SkinList> skinsForUnit;
};

namespace {

constexpr const char* FOLDER = "Skins";

// Lets GetSkins return a reference even for a family without records.
const SkinData::SkinList& NoSkins() {
    static const SkinData::SkinList empty;
    return empty;
}

// The families the record can hold, under the name of the unit type that wears each (as
// battle/UnitType.h spells them); the castle archers, whom no unit type names, under their
// family's name. Their skins are bought with gems like any other, so they outlive the run.
constexpr std::pair<Skin::SkinableUnit, const char*> STORED_FAMILIES[] = {
    {Skin::SkinableUnit::MINER, "MINER"},      {Skin::SkinableUnit::VORLASH, "BERSERKER"},
    {Skin::SkinableUnit::ARCHER, "ARCHER"},    {Skin::SkinableUnit::QUENRIK, "VALKYRIE"},
    {Skin::SkinableUnit::ZENDRITH, "DRUID"},   {Skin::SkinableUnit::GIANT, "GIANT"},
    {Skin::SkinableUnit::CASTLE_ARCHER, "CASTLE_ARCHER"}};

// Null for a family that is not stored, such as STATUE; StoredObject then leaves it out. These
// names differ from Skin::FamilyName, and changing one would make existing saves lose that family,
// since ReadRecord skips names it does not know.
const char* StoredName(Skin::SkinableUnit unit) {
    for (const auto& [family, name] : STORED_FAMILIES)
        if (family == unit) return name;
    return nullptr;
}

std::optional<Skin::SkinableUnit> StoredFamily(const std::string& name) {
    for (const auto& [family, stored] : STORED_FAMILIES)
        if (name == stored) return family;
    return std::nullopt;
}

template <class Value>
nlohmann::json StoredObject(const std::map<Skin::SkinableUnit, Value>& byFamily) {
    // Starts as an object so that an empty map is written as {} and not null, which ReadRecord
    // would not accept as a section.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [family, value] : byFamily)
        if (const char* name = StoredName(family)) object[name] = value;
    return object;
}

std::vector<std::string> StoredNames(const nlohmann::json& names) {
    std::vector<std::string> read;
    for (const nlohmann::json& name : names) {
        // The limit counts names kept, not entries seen: non-strings and repeats use up none of
        // it.
        if (read.size() == SkinData::MAX_PURCHASED) break;
        if (!name.is_string()) continue;
        const std::string& text = name.get_ref<const std::string&>();
        if (std::find(read.begin(), read.end(), text) == read.end()) read.push_back(text);
    }
    return read;
}

}  // namespace

const SkinData::Library& SkinData::LoadedLibrary() {
    // Entries are never removed, so switching the root back finds the same records and old
    // pointers stay good.
    static std::map<std::filesystem::path, std::unique_ptr<Library>> libraries;
    const std::filesystem::path& root = engine::Resources::Root();
    if (auto found = libraries.find(root); found != libraries.end()) return *found->second;
    auto library = std::make_unique<Library>();
    for (const auto& resource : engine::Resources::LoadAll(FOLDER)) {
        Skin skin;
        // Set before the checks below, which need it. A path ending in "Skins/minerGold" gives
        // "minerGold".
        skin.name = std::filesystem::path(resource->path).filename().string();
        skin.ReadContent(resource->Reader());
        // Names must be unique across all families, not just within one.
        const bool taken = skin.name == none.name ||
                           std::any_of(library->skins.begin(), library->skins.end(),
                                       [&skin](const Skin& other) { return other.name == skin.name; });
        if (taken) throw engine::ContentError(resource->fileName, "", "another skin is named \"" + skin.name + "\"");
        library->skins.push_back(std::move(skin));
    }
    // Runs once all records are in place, in load order, which decides the first free skin in
    // GetCurrentSkin.
    for (const Skin& skin : library->skins) library->skinsForUnit[skin.unit].push_back(&skin);
    // Stored last, so if a record throws, the partial library is dropped and the next call loads
    // again. Moving the unique_ptr leaves the Library where it is, and the index stays valid.
    return *libraries.emplace(root, std::move(library)).first->second;
}

const SkinData::SkinList& SkinData::GetSkins(Skin::SkinableUnit unit) {
    const Library& library = LoadedLibrary();
    auto found = library.skinsForUnit.find(unit);
    return found == library.skinsForUnit.end() ? NoSkins() : found->second;
}

const Skin& SkinData::GetSkinFromName(const SkinList& skins, const std::string& name) {
    for (const Skin* skin : skins)
        if (skin->name == name) return *skin;
    return none;
}

bool SkinData::IsPurchased(Skin::SkinableUnit unit, const std::string& skinName) {
    Load();
    // Free skins are never listed in purchasedSkins, so the price has to be looked at first.
    if (GetSkinFromName(GetSkins(unit), skinName).cost == 0) return true;
    auto bought = purchasedSkins.find(unit);
    return bought != purchasedSkins.end() &&
           std::find(bought->second.begin(), bought->second.end(), skinName) != bought->second.end();
}

bool SkinData::IsPurchased(const Skin* skin) { return skin && IsPurchased(skin->unit, skin->name); }

// Tries the stored choice, then the family's first free skin, then the default skin. Although it
// reads like a plain query, the second case stores its pick through SetSkin and so writes and
// flushes the save.
const Skin& SkinData::GetCurrentSkin(Skin::SkinableUnit unit) {
    Load();
    const SkinList& skins = GetSkins(unit);
    // A stored choice of a skin never bought (an edited record) is no choice.
    if (auto chosen = currentSkinForEachUnit.find(unit);
        chosen != currentSkinForEachUnit.end() && IsPurchased(unit, chosen->second))
        return GetSkinFromName(skins, chosen->second);
    auto free = std::find_if(skins.begin(), skins.end(), [](const Skin* skin) { return skin->cost == 0; });
    if (free == skins.end()) return none;
    SetSkin(unit, (*free)->name, false);
    return **free;
}

bool SkinData::SetSkin(Skin::SkinableUnit unit, const std::string& skinName, bool /*isUserAction*/) {
    // Also makes sure the record is loaded before the map changes; a later Load would overwrite
    // the choice.
    if (!IsPurchased(unit, skinName)) return false;
    currentSkinForEachUnit[unit] = skinName;
    Save();
    return true;
}

bool SkinData::Purchase(Skin::SkinableUnit unit, const std::string& skinName, bool isFree) {
    ShopData::Load();
    // Comes before any charge, so buying an owned skin again costs nothing and adds no second
    // entry.
    if (IsPurchased(unit, skinName)) return true;
    const Skin& skin = GetSkinFromName(GetSkins(unit), skinName);
    // The exact price is enough: 50 gems buy a skin that costs 50 and leave 0.
    if (ShopData::gems < skin.cost && !isFree) {
        ShopData::PlayShopSound("Error", 0.5f);
        return false;
    }
    ShopData::PlayShopSound("purchase", 1);
    if (!isFree) {
        ShopData::gems -= skin.cost;
        ShopData::gemsToDisplay = static_cast<float>(ShopData::gems);
    }
    // Has to precede Write, which stores the map as it stands.
    purchasedSkins[unit].push_back(skinName);
    // One flush for both, so a crash never keeps the gems spent without the skin, or the skin
    // without the gems.
    ShopData::Write();
    Write();
    ::Save::provider().Save();
    return true;
}

bool SkinData::Purchase(const Skin& skin, bool isFree) { return Purchase(skin.unit, skin.name, isFree); }

// Works from the records alone and never loads the player's record, so the skin need not be owned.
std::optional<std::string> SkinData::GetAttachment(Skin::SkinableUnit unit, const std::string& skin,
                                                   const std::string& slot, int level) {
    const SkinList& skins = GetSkins(unit);
    if (skins.empty()) return std::nullopt;
    for (const Skin::SlotMapping& mapping : GetSkinFromName(skins, skin).GetAllSlotMappings()) {
        if (mapping.slotName != slot) continue;
        // Must stay ahead of the clamp: with an empty list, last would be -1, and clamp is
        // undefined when its upper bound is below its lower one.
        if (mapping.attachments.empty()) return std::string();
        const int last = static_cast<int>(mapping.attachments.size()) - 1;
        // With three entries, level 1 gives index 1, level 5 gives index 2 and level -1 gives
        // index 0.
        return mapping.attachments[static_cast<size_t>(std::clamp(level, 0, last))];
    }
    return std::nullopt;
}

// ---- the player's record ----

void SkinData::Load() {
    if (isLoaded) return;
    // Set up front, so each path below counts as the one load until Unload.
    isLoaded = true;
    SaveProvider& store = ::Save::provider();
    if (!store.HasKey(KEY)) return Save();
    // The false turns off exceptions: text that does not parse gives a discarded value, which is
    // not an object and so takes the SetAside path.
    const nlohmann::json record = nlohmann::json::parse(store.GetString(KEY), nullptr, false);
    if (record.is_object()) return ReadRecord(record);
    ::Save::SetAside(KEY, "not a JSON object");
    // Has to follow SetAside, because it overwrites the key.
    Save();
}

// Replaces each map only when its section is present and is an object, so one bad section does not
// cost the other. Skin names are not compared with the library here; IsPurchased judges ownership
// when asked.
void SkinData::ReadRecord(const nlohmann::json& record) {
    if (auto chosen = record.find("currentSkins"); chosen != record.end() && chosen->is_object()) {
        currentSkinForEachUnit.clear();
        for (const auto& [type, name] : chosen->items())
            if (std::optional<Skin::SkinableUnit> family = StoredFamily(type); family && name.is_string())
                currentSkinForEachUnit[*family] = name.get<std::string>();
    }
    if (auto bought = record.find("purchasedSkins"); bought != record.end() && bought->is_object()) {
        purchasedSkins.clear();
        for (const auto& [type, names] : bought->items())
            if (std::optional<Skin::SkinableUnit> family = StoredFamily(type); family && names.is_array())
                purchasedSkins[*family] = StoredNames(names);
    }
}

void SkinData::Save() {
    Write();
    ::Save::provider().Save();
}

void SkinData::Write() {
    // Each inner pair starts with a string, which makes the JSON library build an object from the
    // list rather than an array.
    const nlohmann::json record = {{"currentSkins", StoredObject(currentSkinForEachUnit)},
                                   {"purchasedSkins", StoredObject(purchasedSkins)}};
    ::Save::provider().SetString(KEY, record.dump());
}

// Writes nothing. The maps are emptied as well as the flag, since Load on a store without the key
// saves whatever they hold. Libraries stay loaded.
void SkinData::Unload() {
    currentSkinForEachUnit.clear();
    purchasedSkins.clear();
    isLoaded = false;
}

// Parses the store afresh instead of using the maps, and unlike Load neither sets a bad record
// aside nor writes a new one.
nlohmann::json SkinData::StoredRecord() {
    const SaveProvider& store = ::Save::provider();
    if (!store.HasKey(KEY)) return nullptr;
    nlohmann::json record = nlohmann::json::parse(store.GetString(KEY), nullptr, false);
    if (!record.is_object()) return {{"damaged", "not a JSON object"}};
    return record;
}
