#pragma once
// One card of the item shelf: the item's picture, name, price and how many the player owns.
// When the count changes (a purchase, a gift) it shows the new count and plays its
// "BoughtItem" animation once.
#include "economy/core/ShopData.h"
#include "platform/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ShopItemCard : public engine::ComponentOf<ShopItemCard> {
public:
    static constexpr const char* BOUGHT_TRIGGER = "BoughtItem";

    ShopData::Item item = ShopData::Item::MINER_GOLD_RUSH;
    // The count last shown.
    int numItems = 0;
    engine::Text* title = nullptr;
    engine::Text* gems = nullptr;
    engine::Text* numberInInventory = nullptr;
    engine::Image* itemImage = nullptr;
    engine::GameObject* selectedImage = nullptr;
    engine::Animator* boughtItemAnimator = nullptr;
    engine::Button* button = nullptr;

    void Describe(engine::Fields& f) override;
    void Update() override;

    void SetItem(ShopData::Item shown);
    void Refresh();
    void SetSelected(bool selected);
};
