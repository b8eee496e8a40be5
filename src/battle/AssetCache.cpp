/*
 * Loads the battle's templates from content into static maps and builds one object pool per unit
 * type and per effect; spells have templates only. Init fills the maps and Reset empties them, and
 * the getters return null for a key that is not there. A light init for the shop loads units
 * alone. Shared pointers own the templates, while `spellsByItem` only points to objects that
 * `spellTemplates` owns.
 */
#include "battle/AssetCache.h"

#include "battle/BattleContentNames.h"
#include "battle/HealthTick.h"
#include "battle/StatueDeath.h"
#include "battle/TemplateReader.h"
#include "battle/Unit.h"
#include "platform/ContentError.h"
#include "platform/Resources.h"

bool AssetCache::didInit = false;
std::map<UnitType, std::shared_ptr<const engine::GameObject>> AssetCache::unitTemplates;
std::map<UnitType, ObjectPool> AssetCache::units;
std::map<std::string, std::shared_ptr<const engine::GameObject>> AssetCache::effectTemplates;
std::map<std::string, ObjectPool> AssetCache::effects;
std::map<std::string, std::shared_ptr<const engine::GameObject>> AssetCache::spellTemplates;
std::map<ShopData::Item, const engine::GameObject*> AssetCache::spellsByItem;
// Has to be set before a full Init, since LoadSpells loads nothing while it is empty.
std::function<std::optional<ShopData::Item>(const engine::GameObject&)> AssetCache::ReadSpellItem;

void AssetCache::Init(bool lightInitForShop) {
    // A second call does nothing, even if it asks for more: going from a light to a full load
    // takes a Reset first.
    if (didInit) return;
    const int poolSize = lightInitForShop ? LIGHT_POOL_SIZE : FULL_POOL_SIZE;
    LoadUnits(poolSize);
    if (!lightInitForShop) {
        LoadEffects(poolSize);
        LoadSpells();
    }
    // Set last, so a load that throws does not count as done.
    didInit = true;
}

AssetCache::UnitTemplates AssetCache::ReadUnitTemplates() {
    UnitTemplates templates;
    // Remembers the file that gave each type, so the error for a duplicate can name both files.
    std::map<UnitType, std::string> givenBy;
    for (const std::string& path : engine::Resources::List("Units")) {
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        const Unit* unit = original->GetComponent<Unit>();
        // Statues (one template per look) are placed by the level, never built from a pool.
        if (!unit || unit->type == UnitType::STATUE) continue;
        if (auto [at, isNew] = givenBy.emplace(unit->type, path); !isNew)
            throw engine::ContentError(path + ".json", "type", "unit type " + std::string(BattleContentNames::Name(unit->type)) +
                                                                   " is already given by " + at->second + ".json");
        templates.emplace_back(unit->type, original);
    }
    return templates;
}

void AssetCache::LoadUnits(int poolSize) {
    for (const auto& [type, original] : ReadUnitTemplates()) {
        unitTemplates[type] = original;
        // Builds the pool in place from the template; a pool already there for this type would be
        // left as it is.
        units.try_emplace(type, *original, poolSize);
    }
}

void AssetCache::LoadEffects(int poolSize) {
    for (const std::string& path : engine::Resources::List("Effects")) {
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        // Keyed by the object's name, not its path, so a later file with the same name replaces
        // the earlier one.
        effectTemplates[original->name] = original;
    }
    // The battle's own effects, unless content gives its own look.
    effectTemplates.try_emplace("HealthTick", HealthTick::CreateTemplate());
    effectTemplates.try_emplace("StatueDeath", StatueDeath::CreateTemplate());
    // Comes after content and built-in effects are merged, so each name gets a single pool, made
    // from whichever template won.
    for (const auto& [name, original] : effectTemplates) effects.try_emplace(name, *original, poolSize);
}

// Kept only once every file has been read, so a failed load leaves no half of them.
void AssetCache::LoadSpells() {
    if (!ReadSpellItem) return;
    std::map<std::string, std::shared_ptr<const engine::GameObject>> byName;
    std::map<ShopData::Item, const engine::GameObject*> byItem;
    std::map<ShopData::Item, std::string> givenBy;
    for (const std::string& path : engine::Resources::List("Spells")) {
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        // A template without an item is no error: it can still be found by name.
        if (const std::optional<ShopData::Item> item = ReadSpellItem(*original)) {
            if (auto [at, isNew] = givenBy.emplace(*item, path); !isNew)
                throw engine::ContentError(path + ".json", "item", "the item " + ShopData::ItemName(*item) +
                                                                       " already has its power in " + at->second + ".json");
            // A plain pointer, valid only while the map by name owns the template.
            byItem[*item] = original.get();
        }
        byName[original->name] = original;
    }
    // Moving the maps does not move the templates, which live behind shared pointers, so the
    // pointers by item still hold.
    spellTemplates = std::move(byName);
    spellsByItem = std::move(byItem);
}

void AssetCache::Reset() {
    // Pools go before the templates they were built from, and `spellsByItem` before the map that
    // owns what it points to.
    units.clear();
    effects.clear();
    unitTemplates.clear();
    effectTemplates.clear();
    spellsByItem.clear();
    spellTemplates.clear();
    didInit = false;
}

const engine::GameObject* AssetCache::GetUnitTemplate(UnitType type) {
    auto found = unitTemplates.find(type);
    return found == unitTemplates.end() ? nullptr : found->second.get();
}

const engine::GameObject* AssetCache::GetEffectTemplate(const std::string& name) {
    auto found = effectTemplates.find(name);
    return found == effectTemplates.end() ? nullptr : found->second.get();
}

// Takes an object from the type's pool, whereas GetUnitTemplate gives the constant original.
engine::GameObject* AssetCache::GetUnit(UnitType type) {
    auto found = units.find(type);
    return found == units.end() ? nullptr : &found->second.Get();
}

engine::GameObject* AssetCache::GetEffect(const std::string& name) {
    auto found = effects.find(name);
    return found == effects.end() ? nullptr : &found->second.Get();
}

// Finds only spells for which ReadSpellItem returned an item; the overload by name finds the
// others too.
const engine::GameObject* AssetCache::GetSpellTemplate(ShopData::Item item) {
    auto found = spellsByItem.find(item);
    return found == spellsByItem.end() ? nullptr : found->second;
}

const engine::GameObject* AssetCache::GetSpellTemplate(const std::string& name) {
    auto found = spellTemplates.find(name);
    return found == spellTemplates.end() ? nullptr : found->second.get();
}
