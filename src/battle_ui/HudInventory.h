#pragma once
// The item bar: one card per item power the player owns (or that shows even when none is owned),
// copied from a template card at creation, a toggle that slides the bar in and out, and the
// shop button that blinks when the player taps an item they have none of.
#include <map>

#include "economy/core/ShopData.h"
#include "platform/Component.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Toggle;
}  // namespace engine
class InventoryCard;

class HudInventory : public engine::ComponentOf<HudInventory> {
public:
    static HudInventory* instance;

    static constexpr float CARD_SPACING = 8;
    // Between the bar's plate and its row of cards.
    static constexpr float BAR_PADDING = 8;
    static constexpr float UNOWNED_ALPHA = 0.45f;

    engine::Toggle* toggle = nullptr;
    engine::Animator* animator = nullptr;
    // Lets taps through while the bar is away.
    engine::CanvasGroup* bar = nullptr;
    InventoryCard* inventoryTemplate = nullptr;
    engine::Animator* shopButtonAnimator = nullptr;
    std::map<ShopData::Item, InventoryCard*> itemToButtons;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnToggle();
    void ShowInventory();
    void HideInventory();
    void UpdateInventory();
    void UseItem(ShopData::Item item);
    // What a computer player does with the bar: every item held whose card is free, whose
    // power may be cast now and whose power's rule wants it now is used as a tap would.
    void UseItemsAsTheAiWould();

private:
    void MakeCards();
    void SetVisible(bool visible);
    // Cards and the shop button in a row from the bar's left end, in sibling order.
    void LayOut();
};
