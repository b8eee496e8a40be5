/*
 * Keeps a card in step with the item data by polling. Update rewrites price and title each frame,
 * and compares the owned count with the one last shown to notice a change. SetItem stores the
 * count through Refresh, so switching the card to another item does not look like a purchase.
 */
#include "economy/ShopItemCard.h"

#include <string>

#include "battle_ui/HudIcons.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ShopItemCard::Describe(engine::Fields& f) {
    f.reference("title", title);
    f.reference("gems", gems);
    f.reference("numberInInventory", numberInInventory);
    f.reference("itemImage", itemImage);
    f.reference("selectedImage", selectedImage);
    f.reference("boughtItemAnimator", boughtItemAnimator);
    f.reference("button", button);
}

void ShopItemCard::SetItem(ShopData::Item shown) {
    item = shown;
    if (itemImage) itemImage->SetVectorShape(HudIcons::ItemImage(item));
    Refresh();
}

void ShopItemCard::Refresh() {
    numItems = ShopData::GetNumberOfItemInInventory(item);
    if (numberInInventory) numberInInventory->SetText(std::to_string(numItems));
}

void ShopItemCard::Update() {
    if (const ShopData::ItemData* data = ShopData::GetItemData(item)) {
        if (gems) gems->SetText(std::to_string(data->cost));
        if (title) title->SetTerm(data->title);
    }
    // A drop in the count passes this test as well as a rise. Refresh then stores the new count,
    // so the next frame finds them equal and the trigger is not set again.
    if (ShopData::GetNumberOfItemInInventory(item) == numItems) return;
    Refresh();
    if (boughtItemAnimator) boughtItemAnimator->SetTrigger(BOUGHT_TRIGGER);
}

void ShopItemCard::SetSelected(bool selected) {
    if (selectedImage) selectedImage->SetActive(selected);
}
