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

void AssetCache::Init(bool lightInitForShop) {
    if (didInit) return;
    const int poolSize = lightInitForShop ? LIGHT_POOL_SIZE : FULL_POOL_SIZE;
    LoadUnits(poolSize);
    if (!lightInitForShop) LoadEffects(poolSize);
    didInit = true;
}

AssetCache::UnitTemplates AssetCache::ReadUnitTemplates() {
    UnitTemplates templates;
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
        units.try_emplace(type, *original, poolSize);
    }
}

void AssetCache::LoadEffects(int poolSize) {
    for (const std::string& path : engine::Resources::List("Effects")) {
        std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(path);
        effectTemplates[original->name] = original;
    }
    // The battle's own effects, unless content gives its own look.
    effectTemplates.try_emplace("HealthTick", HealthTick::CreateTemplate());
    effectTemplates.try_emplace("StatueDeath", StatueDeath::CreateTemplate());
    for (const auto& [name, original] : effectTemplates) effects.try_emplace(name, *original, poolSize);
}

void AssetCache::Reset() {
    units.clear();
    effects.clear();
    unitTemplates.clear();
    effectTemplates.clear();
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

engine::GameObject* AssetCache::GetUnit(UnitType type) {
    auto found = units.find(type);
    return found == units.end() ? nullptr : &found->second.Get();
}

engine::GameObject* AssetCache::GetEffect(const std::string& name) {
    auto found = effects.find(name);
    return found == effects.end() ? nullptr : &found->second.Get();
}
