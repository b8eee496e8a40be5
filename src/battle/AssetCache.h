#pragma once
// The pooled-asset store of a battle: the template of every unit type (content folder
// "Units") with a pool of its instances, and the effect templates with their pools (content
// folder "Effects", plus the battle's built-in numbers and statue fall), and the item powers'
// templates (content folder "Spells"), which are copied as they are cast, never pooled. Pools
// live as long as the scene object carrying the cache: disabling it empties them, so the next
// Init loads again.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/ObjectPool.h"
#include "battle/UnitType.h"
#include "economy/core/ShopData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class AssetCache : public engine::ComponentOf<AssetCache> {
public:
    static constexpr int FULL_POOL_SIZE = 10;
    static constexpr int LIGHT_POOL_SIZE = 1;

    static bool didInit;
    // Which item a power template belongs to; the powers install it (they live above the battle).
    // Until then no power template is read.
    static std::function<std::optional<ShopData::Item>(const engine::GameObject&)> ReadSpellItem;

    static void Init(bool lightInitForShop);
    static const engine::GameObject* GetUnitTemplate(UnitType type);
    using UnitTemplates = std::vector<std::pair<UnitType, std::shared_ptr<const engine::GameObject>>>;

    // The template of every unit type of the folder "Units" in the folder's order, which is the
    // order the pools join the world (a battle replays only with it); read once per content
    // root, without pools. Two templates of one type are an error naming the second.
    static UnitTemplates ReadUnitTemplates();
    static const engine::GameObject* GetEffectTemplate(const std::string& name);
    // An instance from the type's or the effect's pool; null when there is no such template.
    static engine::GameObject* GetUnit(UnitType type);
    static engine::GameObject* GetEffect(const std::string& name);
    // The power template of an item, or of a template's object name (for powers that belong to
    // no item); null when there is none.
    static const engine::GameObject* GetSpellTemplate(ShopData::Item item);
    static const engine::GameObject* GetSpellTemplate(const std::string& name);

    void OnDisable() override { Reset(); }
    void OnDestroy() override { Reset(); }

private:
    static void Reset();
    static void LoadUnits(int poolSize);
    static void LoadEffects(int poolSize);
    static void LoadSpells();

    static std::map<UnitType, std::shared_ptr<const engine::GameObject>> unitTemplates;
    static std::map<UnitType, ObjectPool> units;
    static std::map<std::string, std::shared_ptr<const engine::GameObject>> effectTemplates;
    static std::map<std::string, ObjectPool> effects;
    static std::map<std::string, std::shared_ptr<const engine::GameObject>> spellTemplates;
    static std::map<ShopData::Item, const engine::GameObject*> spellsByItem;
};
