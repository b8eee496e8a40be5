/*
 * Keeps the player's gems and items in static fields and reads the shop's tuning table from
 * content. Operations on the record call Load first, change the fields, then call Save, which
 * writes the whole record as one scrambled JSON text and flushes the store. The balance changes at
 * once, while gemsToDisplay may lag behind it when a listener of gemRewardStarted animates the
 * gain. The tuning table is separate: Data reads it on first use for each content root, and its
 * ranges are checked on reading so that later sums stay within an int.
 */
#include "economy/core/ShopData.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/core/SoundManager.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/render/VectorShapeReader.h"
#include "platform/scene/CameraComponent.h"
#include "storage/Save.h"
#include "storage/ScrambledStore.h"

int ShopData::gems = 0;
float ShopData::gemsToDisplay = 0;
std::map<std::string, int> ShopData::inventory;
bool ShopData::hasDisabledAds = false;
bool ShopData::isLoaded = false;
engine::UiEvent<int, int, std::optional<engine::Vec3>> ShopData::gemRewardStarted;
engine::UiEvent<ShopData::Item, float, bool> ShopData::itemRewardStarted;

namespace {

using Item = ShopData::Item;

constexpr const char* RESOURCE = "ShopData";
constexpr int MAX_PRICE = 1000000;
constexpr int MAX_OFFERS = 100;
// Together with MAX_OFFERS this bounds the sum in PickByWeight: 100 offers of 10000 make 1000000,
// well inside an int.
constexpr int MAX_OFFER_WEIGHT = 10000;
constexpr int MAX_OFFERED_GEMS = 100000;
constexpr int MAX_OFFERED_ITEMS = 1000;
// The count must be greater than this, so the chest needs at least 3 stored openings.
constexpr int FREE_CHEST_AFTER_OPENINGS = 2;
// The start delay of each given item's effect, so a handful does not fly as one.
constexpr float ITEM_EFFECT_DELAY_MIN = 0.4f;
constexpr float ITEM_EFFECT_DELAY_MAX = 0.8f;
// A screenful: a gift of thousands flies as many as the screen can show.
constexpr int MAX_FLYING_ITEMS = 30;

// ItemName uses the enum's number as an index here, so the rows must stay in the enum's order. The
// names are also the keys of the stored inventory: renaming one makes ReadRecord drop the player's
// count of it.
constexpr engine::ContentReader::EnumArray<Item, ShopData::ITEM_COUNT> ITEMS = {
    {"MINER_GOLD_RUSH", Item::MINER_GOLD_RUSH}, {"VORLASH_RAGE", Item::VORLASH_RAGE},
    {"OSSILAR_RAIN", Item::OSSILAR_RAIN},       {"QUENRIK_MADNESS", Item::QUENRIK_MADNESS},
    {"SPAWN_ILVANE", Item::SPAWN_ILVANE},       {"STATUE_TURRET", Item::STATUE_TURRET},
    {"GOLDEN_QUENRIK", Item::GOLDEN_QUENRIK},   {"THE_ELITE", Item::THE_ELITE},
    {"SPAWN_THOR", Item::SPAWN_THOR},           {"BASIC_LOOT_BOX", Item::BASIC_LOOT_BOX}};

// The table a test set in place of the content root's.
std::unique_ptr<ShopData>& TestTable() {
    // A static inside a function is made on first use, so it does not depend on the order in which
    // other statics are set up.
    static std::unique_ptr<ShopData> table;
    return table;
}

// Callers widen to long long before adding, so the sum cannot overflow before it is clamped. For
// example, 30 gems less 50 gives -20, which becomes 0.
int Clamped(long long value, int max) { return static_cast<int>(std::clamp<long long>(value, 0, max)); }

// A stored count: a number toward zero within [0, max]; anything else the fallback.
int StoredCount(const nlohmann::json& value, int max, int fallback) {
    if (!value.is_number()) return fallback;
    const double number = value.get<double>();
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(number > 0)) return 0;
    // Tested before the cast, because casting a double too large for an int is undefined. A stored
    // 3.9 passes both tests and becomes 3.
    if (number >= max) return max;
    return static_cast<int>(number);
}

// A whole number that must be present and within [min, max].
int RequiredInt(const engine::ContentReader& entry, std::string_view field, int min, int max) {
    entry.RequireInt(field);
    // The second argument is the fallback for a missing field; it plays no part here, since the
    // line above demands the field.
    return entry.Int(field, min, min, max);
}

// Weights 2, 0, 3 make a total of 5. A draw of 0 or 1 takes the first offer; a draw of 2 passes
// the first (2 > 2 is false) and the second (still 2) and takes the third (5 > 2). An offer of
// weight 0 is never taken. It is a template so that stepping through ItemOffers uses their full
// size.
template <class O>
const O* PickByWeight(const std::vector<O>& offers) {
    int total = 0;
    for (const O& offer : offers) total += offer.chanceMultiplier;
    if (total <= 0) return nullptr;
    const int drawn = engine::Random::Range(0, total);
    int running = 0;
    for (const O& offer : offers) {
        running += offer.chanceMultiplier;
        if (running > drawn) return &offer;
    }
    return nullptr;
}

}  // namespace

std::string ShopData::ItemName(Item item) { return std::string(ITEMS[static_cast<size_t>(item)].first); }

std::optional<ShopData::Item> ShopData::ItemNamed(const std::string& name) {
    for (const auto& [known, item] : ITEMS)
        if (known == name) return item;
    return std::nullopt;
}

// ---- the player's record ----

void ShopData::Load() {
    if (isLoaded) return;
    // Set before the record is read, because Save at the end of this function does nothing while
    // it is false.
    isLoaded = true;
    const ScrambledStore::Value stored = ScrambledStore(::Save::provider()).Get(ITEMS_KEY);
    if (stored.status == ScrambledStore::Status::READ) {
        // With exceptions turned off, broken text gives a discarded value, which is not an object
        // and so takes the SetAside path below.
        const nlohmann::json record = nlohmann::json::parse(stored.text, nullptr, false);
        if (record.is_object()) return ReadRecord(record);
        ::Save::SetAside(ITEMS_KEY, "not a JSON object");
    } else if (stored.status == ScrambledStore::Status::DAMAGED) {
        ::Save::SetAside(ITEMS_KEY, stored.problem);
    }
    // Reached when the key is absent, damaged or not an object. It writes the fresh record under
    // the same key, so the old one has to be set aside first.
    Save();
}

// A missing field keeps the value already in memory, which is the fresh game's when Load calls
// this.
void ShopData::ReadRecord(const nlohmann::json& record) {
    if (auto found = record.find("gems"); found != record.end()) gems = StoredCount(*found, MAX_GEMS, gems);
    gemsToDisplay = static_cast<float>(gems);
    if (auto found = record.find("hasDisabledAds"); found != record.end() && found->is_boolean())
        hasDisabledAds = found->get<bool>();
    auto stock = record.find("inventory");
    // Leaves before the clear, so a record without a usable inventory does not touch the map.
    if (stock == record.end() || !stock->is_object()) return;
    inventory.clear();
    // A name no item has is dropped: nothing could use it, and the record stays bounded.
    for (const auto& [name, count] : stock->items())
        if (ItemNamed(name)) inventory[name] = StoredCount(count, MAX_ITEM_COUNT, 0);
}

void ShopData::Save() {
    // Without this, a save before the first read would overwrite the player's stored record with
    // zeros.
    if (!isLoaded) return;
    Write();
    ::Save::provider().Save();
}

// Unlike Save it does not check isLoaded, so the caller must have loaded the record first.
void ShopData::Write() {
    nlohmann::json stock = nlohmann::json::object();
    for (const auto& [name, count] : inventory) stock[name] = count;
    const nlohmann::json record = {{"gems", gems}, {"hasDisabledAds", hasDisabledAds}, {"inventory", stock}};
    ScrambledStore(::Save::provider()).Set(ITEMS_KEY, record.dump());
}

// Drops the fields without saving them. Listeners of the two events and the tables cached in Data
// stay.
void ShopData::Unload() {
    gems = 0;
    gemsToDisplay = 0;
    inventory.clear();
    hasDisabledAds = false;
    isLoaded = false;
    TestTable().reset();
}

// Goes to the store directly and not through Load, so looking at a damaged record neither sets it
// aside nor replaces it.
nlohmann::json ShopData::StoredRecord() {
    const ScrambledStore::Value stored = ScrambledStore(::Save::provider()).Get(ITEMS_KEY);
    if (stored.status == ScrambledStore::Status::ABSENT) return nullptr;
    if (stored.status == ScrambledStore::Status::DAMAGED) return {{"damaged", stored.problem}};
    nlohmann::json record = nlohmann::json::parse(stored.text, nullptr, false);
    if (!record.is_object()) return {{"damaged", "not a JSON object"}};
    return record;
}

// ---- gems ----

void ShopData::GiveGems(int amount, const std::string& /*googlePlayEvent*/, bool hasAnimation,
                        const std::string& /*analyticsEventName*/, std::optional<engine::Vec3> origin) {
    Load();
    if (amount == 0) return;
    // Read after Load, so it is the stored balance and not the zero from before the first read.
    const int before = gems;
    gems = Clamped(static_cast<long long>(gems) + amount, MAX_GEMS);
    Save();
    // The shown change is the one that really happened: 999999990 plus 50 stops at 1000000000, so
    // the counter gains 10. It is added, not set to the balance, so an earlier effect can still
    // count in its own gems.
    if (hasAnimation && gemRewardStarted.ListenerCount() > 0) gemRewardStarted.Invoke(before, gems, origin);
    else gemsToDisplay += static_cast<float>(gems - before);
}

void ShopData::GiveGems(int amount) { GiveGems(amount, "", true, "", std::nullopt); }

// A short balance is not refused but ends at 0, so the price must be checked before calling. The
// counter is set to the balance with no effect.
void ShopData::SpendGems(int amount) {
    Load();
    gems = Clamped(static_cast<long long>(gems) - amount, MAX_GEMS);
    gemsToDisplay = static_cast<float>(gems);
    Save();
}

int ShopData::GenerateGems(int difficulty, int level, bool isWin) {
    // The reward for a win is 3 * level + base - 3, and a loss pays a fifth of it, rounded down.
    // Difficulty 2 at level 4 gives 12 + 12 = 24 for a win and floor(4.8) = 4 for a loss. A
    // difficulty other than 1 or 2 uses the base of 5.
    const int base = difficulty == 1 ? 9 : difficulty == 2 ? 15 : 5;
    const float share = isWin ? 1.0f : 0.2f;
    const float amount = std::floor(share * (3.0f * static_cast<float>(level) + static_cast<float>(base - 3)));
    // A level no campaign has (below 1, or huge) never takes gems or overflows.
    const int reward = static_cast<int>(std::clamp(amount, 0.0f, static_cast<float>(MAX_GEMS)));
    RewardWithRunes(reward);
    return reward;
}

void ShopData::RewardWithRunes(int amount) {
    Load();
    // Paid and saved without animation, because the effect below counts from 0 to the amount and
    // not from the old balance to the new one. An amount of 0 changes nothing here, but the event
    // still fires.
    GiveGems(amount, "", false, "", std::nullopt);
    gemRewardStarted.Invoke(0, amount, std::nullopt);
}

// ---- items ----

void ShopData::AddToInventory(Item item, int count) {
    // The brackets create a missing entry with 0, so a first item needs no special case.
    int& owned = inventory[ItemName(item)];
    owned = Clamped(static_cast<long long>(owned) + count, MAX_ITEM_COUNT);
}

void ShopData::GiveItem(Item item, int count, bool hasAnimation) {
    Load();
    const int before = GetNumberOfItemInInventory(item);
    AddToInventory(item, count);
    // Counts what was really added: 999998 owned plus 5 reaches the limit after 2, so 2 fly. A
    // negative count gives a number below 0 and the loop does not run.
    const int flying = std::min(GetNumberOfItemInInventory(item) - before, MAX_FLYING_ITEMS);
    if (hasAnimation && itemRewardStarted.ListenerCount() > 0)
        for (int i = 0; i < flying; ++i)
            itemRewardStarted.Invoke(item, engine::Random::Range(ITEM_EFFECT_DELAY_MIN, ITEM_EFFECT_DELAY_MAX), false);
    Save();
}

int ShopData::GetNumberOfItemInInventory(Item item) {
    Load();
    // Uses find and not brackets, so merely asking does not add an entry that would then be saved.
    auto found = inventory.find(ItemName(item));
    return found == inventory.end() ? 0 : found->second;
}

// The pointer leads into the current table. One from a table set by SetItems is good until the
// next SetItems or Unload.
const ShopData::ItemData* ShopData::GetItemData(Item item) {
    Load();
    for (const ItemData& data : Data().items)
        if (data.item == item) return &data;
    return nullptr;
}

void ShopData::BuyItem(Item item, bool isFree) {
    Load();
    const ItemData* data = GetItemData(item);
    if (!data) engine::Log::Write("[ShopData] The shop's table has no item " + ItemName(item));
    // An unknown item is refused even when free; a free one skips just the price check.
    if (!data || (gems < data->cost && !isFree)) return PlayShopSound("Error", 0.5f);
    PlayShopSound("purchase", 1);
    if (!isFree) {
        gems -= data->cost;
        gemsToDisplay = static_cast<float>(gems);
    }
    AddToInventory(item, 1);
    // Purchases announce one item with no delay and the bought flag set. A free one adds to the
    // inventory without an event.
    if (!isFree) itemRewardStarted.Invoke(item, 0, true);
    Save();
}

void ShopData::BuyItemButton(const std::string& itemName) {
    if (std::optional<Item> item = ItemNamed(itemName)) BuyItem(*item, false);
}

bool ShopData::ConsumeItem(Item item) {
    Load();
    auto found = inventory.find(ItemName(item));
    // An entry can remain with a count of 0 after the last one is used, so finding the name is not
    // enough.
    if (found == inventory.end() || found->second <= 0) return false;
    --found->second;
    Save();
    return true;
}

void ShopData::GiveLongTermUserFreeChest() {
    Load();
    SaveProvider& store = ::Save::provider();
    if (store.HasKey(FREE_CHEST_KEY)) return;
    // Marked before the openings are looked at, so the check happens once: a player with 2
    // openings now gets no chest later either.
    store.SetInt(FREE_CHEST_KEY, 1);
    // GiveItem flushes the store through Save, which carries the mark above with it. The other
    // branch has to flush for itself.
    if (store.GetInt(TIMES_OPENED_KEY, 0) > FREE_CHEST_AFTER_OPENINGS) GiveItem(Item::BASIC_LOOT_BOX, 1, false);
    else store.Save();
}

void ShopData::PlayShopSound(const char* sound, float volume) {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    // Without a main camera the sound plays at the default position.
    const engine::Vec3 at = camera ? camera->transform().position() : engine::Vec3();
    SoundManager::PlayRandomSound(sound, at, volume, false, 128, SoundManager::MIXER_GROUP::UI);
}

// ---- offers ----

const ShopData::Offer* ShopData::GetOffer(OfferType type) {
    Load();
    const ShopData& data = Data();
    if (type == OfferType::GEMS) return PickByWeight(data.gemOffers);
    return PickByWeight(data.itemOffers);
}

int ShopData::GetLootBoxCost() {
    Load();
    return Data().lootBoxCostBasic;
}

// ---- the tuning record ----

const ShopData& ShopData::Data() {
    if (TestTable()) return *TestTable();
    // One record per content root: tests swap roots.
    static std::map<std::filesystem::path, std::unique_ptr<ShopData>> tables;
    const std::filesystem::path& root = engine::Resources::Root();
    // A root already read is served from memory, so edits to its file do not show during the run.
    if (auto found = tables.find(root); found != tables.end()) return *found->second;
    auto table = std::make_unique<ShopData>();
    table->ReadContent(engine::Resources::Load(RESOURCE)->Reader());
    // Added after ReadContent has succeeded, so an error in the content leaves no half-read table
    // behind. The record is held by pointer, so references to it stay good as more roots are
    // added.
    return *tables.emplace(root, std::move(table)).first->second;
}

void ShopData::SetInventory(const std::map<Item, int>& counts) {
    Load();
    inventory.clear();
    // Goes through AddToInventory on an empty map, so counts are held to the same limits: -3
    // becomes 0.
    for (const auto& [item, count] : counts) AddToInventory(item, count);
    Save();
}

void ShopData::SetItems(std::vector<ItemData> table) {
    // The new table has no offers, so GetOffer returns null while it is set, and the loot box cost
    // is the default 150.
    TestTable() = std::make_unique<ShopData>();
    TestTable()->items = std::move(table);
}

void ShopData::ReadContent(const engine::ContentReader& reader) {
    reader.AllowOnly({"items", "gemOffers", "itemOffers", "lootBoxCostBasic"});
    ReadItems(reader);
    ReadOffers(reader);
    lootBoxCostBasic = reader.Int("lootBoxCostBasic", lootBoxCostBasic, 0, MAX_PRICE);
}

void ShopData::ReadItems(const engine::ContentReader& reader) {
    items.clear();
    for (const engine::ContentReader& entry : reader.RequireArray("items")) {
        entry.AllowOnly({"item", "cost", "title", "description", "image", "showEvenIfHaveNone", "isInGameSpell", "power"});
        ItemData data;
        data.item = entry.RequireEnum("item", ITEMS);
        // GetItemData stops at the first match, so a second entry for an item would never be used;
        // it is an error instead.
        const bool taken = std::any_of(items.begin(), items.end(), [&data](const ItemData& other) { return other.item == data.item; });
        if (taken) throw entry.Error("item", "another entry is " + ItemName(data.item));
        data.cost = RequiredInt(entry, "cost", 0, MAX_PRICE);
        data.title = entry.RequireString("title");
        data.description = entry.RequireString("description");
        if (entry.Has("image"))
            data.image = std::make_shared<const engine::VectorShape>(engine::VectorShapeReader::Read(entry, "image"));
        data.showEvenIfHaveNone = entry.Bool("showEvenIfHaveNone", false);
        data.isInGameSpell = entry.Bool("isInGameSpell", false);
        data.power = entry.String("power", "");
        if (data.isInGameSpell && data.power.empty()) throw entry.Error("power", "an item used in battle names the power it casts");
        items.push_back(std::move(data));
    }
}

void ShopData::ReadOffers(const engine::ContentReader& reader) {
    const auto offer = [](const engine::ContentReader& entry, OfferType type, int maxNum) {
        Offer read;
        read.type = type;
        // At least 1, so a drawn offer gives something. The weight may be 0, which keeps an offer
        // in the list but out of the draw, and is 1 when left out.
        read.num = RequiredInt(entry, "num", 1, maxNum);
        read.chanceMultiplier = entry.Int("chanceMultiplier", 1, 0, MAX_OFFER_WEIGHT);
        return read;
    };
    const auto limited = [&reader](std::string_view field) {
        std::vector<engine::ContentReader> entries = reader.Array(field);
        if (entries.size() > MAX_OFFERS) throw reader.Error(field, "at most " + std::to_string(MAX_OFFERS) + " offers");
        return entries;
    };
    gemOffers.clear();
    for (const engine::ContentReader& entry : limited("gemOffers")) {
        entry.AllowOnly({"num", "chanceMultiplier"});
        gemOffers.push_back(offer(entry, OfferType::GEMS, MAX_OFFERED_GEMS));
    }
    itemOffers.clear();
    for (const engine::ContentReader& entry : limited("itemOffers")) {
        entry.AllowOnly({"item", "num", "chanceMultiplier"});
        ItemOffer read;
        // Fills the Offer part of the ItemOffer through a reference to its base; the item itself
        // is read on the next line.
        static_cast<Offer&>(read) = offer(entry, OfferType::ITEMS, MAX_OFFERED_ITEMS);
        read.item = entry.RequireEnum("item", ITEMS);
        itemOffers.push_back(read);
    }
}
