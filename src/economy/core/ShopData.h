#pragma once
// Gems and items. The inventory is the count of each item the player owns, keyed by the item's
// name; a fresh game owns nothing. The item table says, per item, whether the battle's item bar
// offers it, whether it shows when none is owned, its picture and the power it casts. The stored
// record, the shop's tuning record and the gem rewards come with the shop's own work; until then
// the table is the built-in one below and granting gems only counts them for the running process.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct VectorShape;
}

class ShopData {
public:
    enum class Item { MINER_GOLD_RUSH = 0, VORLASH_RAGE = 1, OSSILAR_RAIN = 2, QUENRIK_MADNESS = 3,
                      SPAWN_ILVANE = 4, STATUE_TURRET = 5, GOLDEN_QUENRIK = 6, THE_ELITE = 7,
                      SPAWN_THOR = 8, BASIC_LOOT_BOX = 9 };
    static constexpr int ITEM_COUNT = 10;

    struct ItemData {
        Item item = Item::MINER_GOLD_RUSH;
        int cost = 0;
        // Localization terms.
        std::string title, description;
        // The item's picture; none lets the screens draw their own.
        std::shared_ptr<const engine::VectorShape> image;
        // The battle's item bar shows it with a count of 0.
        bool showEvenIfHaveNone = false;
        // Sold on the item shelf and usable in battle.
        bool isInGameSpell = false;
        // The power it casts in battle, named as its class in content/Spells; "" for none.
        std::string power;
    };

    static int gems;
    // Item name to count; a missing name counts 0.
    static std::map<std::string, int> inventory;

    static std::string ItemName(Item item);

    static void GiveGems(int amount, const std::string& achievement, bool showEffect,
                         const std::string& source);
    // The reward table of a battle's end belongs to the shop; a fresh game grants none.
    static int GenerateGems(int difficulty, int level, bool hasWon);

    // The item's record, or none when the table has no such item.
    static const ItemData* GetItemData(Item item);
    static int GetNumberOfItemInInventory(Item item);
    // Takes one of the item; false, and nothing changes, when none is owned.
    static bool ConsumeItem(Item item);

    // For tests and tools: own exactly these counts, or use this item table.
    static void SetInventory(const std::map<Item, int>& counts);
    static void SetItems(std::vector<ItemData> items);
    // Back to a fresh game: no gems, no items, the built-in table.
    static void ResetToFreshGame();

private:
    static std::vector<ItemData> items;
};
