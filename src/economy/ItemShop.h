#pragma once
// The shop's item page: a card per battle item in the shop's order, the chosen item's name,
// description and price with its buy button, and the loot box's own card, bought straight from
// it (a loot box is never the chosen item). Buying goes through ShopData::BuyItem: too few
// gems are refused with its "Error" sound, and the page says how many are missing.
#include <map>
#include <string>

#include "economy/core/ShopData.h"
#include "platform/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class ShopItemCard;

class ItemShop : public engine::ComponentOf<ItemShop> {
public:
    static constexpr const char* MISSING_GEMS_TERM = "Shop/NotEnoughGems";

    static ItemShop* instance;

    ShopData::Item selectedItem = ShopData::Item::MINER_GOLD_RUSH;
    engine::Text* titleText = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Text* costText = nullptr;
    // Says how many gems a refused purchase lacked; hidden until then.
    engine::Text* missingGemsText = nullptr;
    engine::Button* buyButton = nullptr;
    std::map<ShopData::Item, ShopItemCard*> itemToButtons;
    engine::GameObject* itemCardsPanel = nullptr;
    ShopItemCard* chestItemButton = nullptr;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void SetupItems();
    void SelectItem(const std::string& item);
    void BuyItem();
    void BuyNotSelectedItem(ShopData::Item item);
    // The card showing the item, if the page has one.
    ShopItemCard* CardFor(ShopData::Item item) const;

private:
    void Buy(ShopData::Item item);
};
