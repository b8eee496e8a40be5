/*
 * Fills the item page from ShopData and keeps one chosen item. SetupItems deals the items out to
 * the cards found under the panel and records each pairing in itemToButtons, which SelectItem uses
 * to mark the chosen card and CardFor to find a card. Both ways of buying end in Buy, which leaves
 * the purchase to ShopData and only reports a shortage of gems. The live page is reachable through
 * instance from Awake until it is destroyed.
 */
#include "economy/ItemShop.h"

#include <array>
#include <vector>

#include "economy/ShopItemCard.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

ItemShop* ItemShop::instance = nullptr;

namespace {
using Item = ShopData::Item;
// The order in which cards are filled, independent of the enum's order.
constexpr std::array<Item, ShopData::ITEM_COUNT> SHOP_ORDER = {
    Item::MINER_GOLD_RUSH, Item::VORLASH_RAGE, Item::OSSILAR_RAIN, Item::QUENRIK_MADNESS, Item::STATUE_TURRET,
    Item::SPAWN_ILVANE,    Item::GOLDEN_QUENRIK, Item::THE_ELITE, Item::SPAWN_THOR,     Item::BASIC_LOOT_BOX};

// The term's translation, or the term itself when it has none.
std::string Translated(const std::string& term) {
    const std::string text = engine::Localization::GetTranslation(term);
    return text.empty() ? term : text;
}
}  // namespace

void ItemShop::Describe(engine::Fields& f) {
    f.reference("titleText", titleText);
    f.reference("descriptionText", descriptionText);
    f.reference("costText", costText);
    f.reference("missingGemsText", missingGemsText);
    f.reference("buyButton", buyButton);
    f.reference("itemCardsPanel", itemCardsPanel);
    f.reference("chestItemButton", chestItemButton);
}

void ItemShop::Awake() {
    SetupItems();
    instance = this;
}

void ItemShop::OnDestroy() {
    // Cleared only if it still points here, so a page that has since taken over stays registered.
    if (instance == this) instance = nullptr;
}

void ItemShop::SetupItems() {
    itemToButtons.clear();
    if (itemCardsPanel) itemCardsPanel->SetActive(true);
    std::vector<ShopItemCard*> cards;
    if (itemCardsPanel) cards = itemCardsPanel->GetComponentsInChildren<ShopItemCard>(true);
    size_t next = 0;
    for (Item item : SHOP_ORDER) {
        const ShopData::ItemData* data = ShopData::GetItemData(item);
        // A skipped item uses up no card, so the shelf has no gaps: if the second item is not an
        // in-game spell, the third takes the second card. Items beyond the last card are left out.
        if (!data || !data->isInGameSpell || next >= cards.size()) continue;
        ShopItemCard& card = *cards[next++];
        card.SetItem(item);
        itemToButtons[item] = &card;
        if (card.button) {
            // Removing the old listeners lets SetupItems run again without one press selecting
            // several times.
            card.button->onClick.RemoveAllListeners();
            const std::string name = ShopData::ItemName(item);
            card.button->onClick.AddListener([this, name] { SelectItem(name); });
        }
    }
    // A shelf with more cards than items shows no empty ones.
    for (size_t unused = next; unused < cards.size(); ++unused) cards[unused]->gameObject().SetActive(false);
    if (chestItemButton) {
        chestItemButton->SetItem(Item::BASIC_LOOT_BOX);
        itemToButtons[Item::BASIC_LOOT_BOX] = chestItemButton;
    }
    // Applies the current choice to the newly filled cards, so their marks and the texts agree
    // from the start.
    SelectItem(ShopData::ItemName(selectedItem));
}

void ItemShop::SelectItem(const std::string& item) {
    const std::optional<Item> named = ShopData::ItemNamed(item);
    // An unknown name or the loot box leaves the page and the previous choice as they were.
    if (!named || *named == Item::BASIC_LOOT_BOX) return;
    if (buyButton) buyButton->gameObject().SetActive(true);
    // A new choice also clears the shortage message left by an earlier purchase.
    if (missingGemsText) missingGemsText->gameObject().SetActive(false);
    const ShopData::ItemData* data = ShopData::GetItemData(*named);
    if (!data) return;
    selectedItem = *named;
    if (titleText) titleText->SetText(Translated(data->title));
    if (descriptionText) descriptionText->SetText(Translated(data->description));
    if (costText) costText->SetText(std::to_string(data->cost));
    for (const auto& [shown, card] : itemToButtons) card->SetSelected(ShopData::ItemName(shown) == item);
}

void ItemShop::BuyItem() { Buy(selectedItem); }

void ItemShop::BuyNotSelectedItem(ShopData::Item item) { Buy(item); }

void ItemShop::Buy(ShopData::Item item) {
    ShopData::Load();
    const ShopData::ItemData* data = ShopData::GetItemData(item);
    // Worked out before the purchase, which can change the balance. A price of 300 with 220 gems
    // leaves 80 missing and shows the message; with 500 gems the result is -200 and the message is
    // hidden.
    const int missing = data ? data->cost - ShopData::gems : 0;
    ShopData::BuyItem(item, false);
    if (!missingGemsText) return;
    missingGemsText->gameObject().SetActive(missing > 0);
    if (missing > 0) missingGemsText->SetTerm(MISSING_GEMS_TERM, {"count", std::to_string(missing)});
}

// Returns null for an item without a card, so callers must check; ItemRewardEffect then falls back
// to the tagged landing pad.
ShopItemCard* ItemShop::CardFor(ShopData::Item item) const {
    const auto found = itemToButtons.find(item);
    return found == itemToButtons.end() ? nullptr : found->second;
}
