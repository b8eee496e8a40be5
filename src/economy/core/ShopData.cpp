#include "economy/core/ShopData.h"

#include <array>

int ShopData::gems = 0;
std::map<std::string, int> ShopData::inventory;

namespace {

constexpr std::array<const char*, ShopData::ITEM_COUNT> ITEM_NAMES = {
    "MINER_GOLD_RUSH", "VORLASH_RAGE", "OSSILAR_RAIN", "QUENRIK_MADNESS", "SPAWN_ILVANE",
    "STATUE_TURRET",   "GOLDEN_QUENRIK", "THE_ELITE", "SPAWN_THOR",      "BASIC_LOOT_BOX"};

ShopData::ItemData Entry(ShopData::Item item, int cost, bool showEvenIfHaveNone, std::string power) {
    const std::string name = ShopData::ItemName(item);
    ShopData::ItemData data;
    data.item = item;
    data.cost = cost;
    data.title = "Item/" + name;
    data.description = "Item/" + name + "/Description";
    data.showEvenIfHaveNone = showEvenIfHaveNone;
    data.isInGameSpell = !power.empty();
    data.power = std::move(power);
    return data;
}

// A fresh game's table: the four first powers show on the item bar even before any is owned,
// so the player learns the bar exists; the rest appear once bought.
std::vector<ShopData::ItemData> BuiltInItems() {
    using Item = ShopData::Item;
    return {
        Entry(Item::MINER_GOLD_RUSH, 30, true, "MinerGoldRush"),
        Entry(Item::VORLASH_RAGE, 40, true, "VorlashRage"),
        Entry(Item::OSSILAR_RAIN, 50, true, "ArrowVolley"),
        Entry(Item::QUENRIK_MADNESS, 50, false, "QuenrikMadness"),
        Entry(Item::SPAWN_ILVANE, 60, false, "SpawnIlvane"),
        Entry(Item::STATUE_TURRET, 60, true, "TurretPower"),
        Entry(Item::GOLDEN_QUENRIK, 80, false, "SummonGoldenQuenrik"),
        Entry(Item::THE_ELITE, 120, false, "SummonElite"),
        Entry(Item::SPAWN_THOR, 150, false, "SpawnThor"),
        Entry(Item::BASIC_LOOT_BOX, 150, false, ""),
    };
}

}  // namespace

std::vector<ShopData::ItemData> ShopData::items = BuiltInItems();

std::string ShopData::ItemName(Item item) { return ITEM_NAMES.at(static_cast<size_t>(item)); }

void ShopData::GiveGems(int amount, const std::string& /*achievement*/, bool /*showEffect*/,
                        const std::string& /*source*/) {
    gems += amount;
}

int ShopData::GenerateGems(int /*difficulty*/, int /*level*/, bool /*hasWon*/) { return 0; }

const ShopData::ItemData* ShopData::GetItemData(Item item) {
    for (const ItemData& data : items)
        if (data.item == item) return &data;
    return nullptr;
}

int ShopData::GetNumberOfItemInInventory(Item item) {
    auto found = inventory.find(ItemName(item));
    return found == inventory.end() ? 0 : found->second;
}

bool ShopData::ConsumeItem(Item item) {
    auto found = inventory.find(ItemName(item));
    if (found == inventory.end() || found->second <= 0) return false;
    --found->second;
    return true;
}

void ShopData::SetInventory(const std::map<Item, int>& counts) {
    inventory.clear();
    for (const auto& [item, count] : counts) inventory[ItemName(item)] = count;
}

void ShopData::SetItems(std::vector<ItemData> table) { items = std::move(table); }

void ShopData::ResetToFreshGame() {
    gems = 0;
    inventory.clear();
    items = BuiltInItems();
}
