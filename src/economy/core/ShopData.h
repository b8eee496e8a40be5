#pragma once
// Gems and items. The inventory is the count of each item the player owns, keyed by the item's
// name; a fresh game owns nothing. The shop's tuning record (content/ShopData.json, format in
// content/formats/shop.md) says, per item, its price, whether the battle's item bar offers it,
// whether it shows when none is owned, its picture and the power it casts, and lists the
// offers a loot box or a video may give.
//
// The player's record is the store's key "items", scrambled (ScrambledStore) so damage is seen.
// It is read once per run, by the first operation that needs it; every change after that is
// written through at once. Every operation that changes the record reads it first, so nothing
// granted early is lost to a later read. A damaged record is set aside, never written over:
// the run goes on with a fresh record and the log says where the damaged one went. Stored
// numbers out of range read as the nearest valid value (no negative count, at most MAX_GEMS
// gems and MAX_ITEM_COUNT of an item); a value of the wrong type reads as the fresh game's.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"
#include "platform/ui/UiEvent.h"

namespace engine {
class ContentReader;
struct VectorShape;
}  // namespace engine

class ShopData {
public:
    enum class Item { MINER_GOLD_RUSH = 0, VORLASH_RAGE = 1, OSSILAR_RAIN = 2, QUENRIK_MADNESS = 3,
                      SPAWN_ILVANE = 4, STATUE_TURRET = 5, GOLDEN_QUENRIK = 6, THE_ELITE = 7,
                      SPAWN_THOR = 8, BASIC_LOOT_BOX = 9 };
    static constexpr int ITEM_COUNT = 10;
    enum class OfferType { GEMS = 0, ITEMS = 1 };

    static constexpr const char* ITEMS_KEY = "items";
    static constexpr const char* FREE_CHEST_KEY = "HasAttemptedToGiveLongTermUserFreeChest";
    static constexpr const char* TIMES_OPENED_KEY = "NumberTimesOpenedApp";
    // A balance that a lifetime of play cannot reach, and far from the int limit, so no sum of
    // a balance and a reward overflows.
    static constexpr int MAX_GEMS = 1000000000;
    static constexpr int MAX_ITEM_COUNT = 1000000;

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
    struct Offer {
        OfferType type = OfferType::GEMS;
        int num = 0;
        int chanceMultiplier = 0;
    };
    struct ItemOffer : Offer {
        Item item = Item::MINER_GOLD_RUSH;
    };

    // The tuning record's fields; the record is Data().
    std::vector<ItemData> items;
    std::vector<Offer> gemOffers;
    std::vector<ItemOffer> itemOffers;
    int lootBoxCostBasic = 150;

    // The player's record.
    static int gems;
    // What the gem counters show; reward effects raise it toward `gems` as their gems land.
    static float gemsToDisplay;
    // Item name to count; a missing name counts 0.
    static std::map<std::string, int> inventory;
    // Kept and written back; no rule reads it.
    static bool hasDisabledAds;

    // Where the screens' reward effects start (the effects come with the screens). With no
    // listener the counters jump to the new balance at once.
    // Gems counting from the first number to the second, flying from a world position if given.
    static engine::UiEvent<int, int, std::optional<engine::Vec3>> gemRewardStarted;
    // One item flying after a delay in seconds; the flag says it was bought.
    static engine::UiEvent<Item, float, bool> itemRewardStarted;

    static std::string ItemName(Item item);
    static std::optional<Item> ItemNamed(const std::string& name);

    // Reads the record once per run; writes a fresh one when there is none.
    static void Load();
    // Writes the record and flushes the store; nothing before Load.
    static void Save();
    // Writes the record into the store without flushing, for a change that flushes together
    // with another record's (a skin bought with gems).
    static void Write();
    // Forgets the record read and any table set by a test: the next query reads the store again.
    static void Unload();

    // Adds gems (any sign); with animation a gem reward effect counts them in.
    static void GiveGems(int amount, const std::string& googlePlayEvent, bool hasAnimation,
                         const std::string& analyticsEventName, std::optional<engine::Vec3> origin = std::nullopt);
    static void GiveGems(int amount);
    static void GiveItem(Item item, int count, bool hasAnimation);
    static int GetNumberOfItemInInventory(Item item);
    // The item's record, or none when the table has no such item.
    static const ItemData* GetItemData(Item item);
    // Buys one: the price is paid unless it is free; too few gems plays "Error" and changes nothing.
    static void BuyItem(Item item, bool isFree);
    // BuyItem by the item's exact name; a name no item has does nothing.
    static void BuyItemButton(const std::string& itemName);
    // Takes one of the item; false, and nothing changes, when none is owned.
    static bool ConsumeItem(Item item);
    // Takes gems, leaving at least 0.
    static void SpendGems(int amount);
    // A campaign battle's reward, paid at once.
    static int GenerateGems(int difficulty, int level, bool isWin);
    // Pays a battle-end reward; its effect counts from 0 to the amount on the result screen.
    static void RewardWithRunes(int amount);
    // One offer drawn by weight; none when the list is empty or every weight is 0. An ITEMS
    // offer is an ItemOffer.
    static const Offer* GetOffer(OfferType type);
    static int GetLootBoxCost();
    // "Error" or "purchase" at the main camera, as the shop's buttons answer.
    static void PlayShopSound(const char* sound, float volume);
    // Once per install, when the main menu opens: a player who has opened the game more than
    // twice before gets a loot box.
    static void GiveLongTermUserFreeChest();

    // The stored record as the player's JSON, for --print-saves: null when there is none, an
    // object with "damaged" when it cannot be read. Reads the store only.
    static nlohmann::json StoredRecord();

    // The tuning record of the content root, or the table a test set.
    static const ShopData& Data();
    // For tests and tools: own exactly these counts, or use this item table.
    static void SetInventory(const std::map<Item, int>& counts);
    static void SetItems(std::vector<ItemData> items);

    void ReadContent(const engine::ContentReader& reader);

private:
    static bool isLoaded;

    static void ReadRecord(const nlohmann::json& record);
    static void AddToInventory(Item item, int count);
    void ReadItems(const engine::ContentReader& reader);
    void ReadOffers(const engine::ContentReader& reader);
};
