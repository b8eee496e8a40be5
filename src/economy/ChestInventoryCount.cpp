/*
 * Copies the number of basic loot boxes from ShopData into the badge on every update, so a changed
 * count shows without any notification; at zero the badge is hidden.
 */
#include "economy/ChestInventoryCount.h"

#include <string>

#include "economy/core/ShopData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void ChestInventoryCount::Describe(engine::Fields& f) {
    f.reference("partToHide", partToHide);
    f.reference("inventory", inventory);
}

void ChestInventoryCount::Update() {
    const int boxes = ShopData::GetNumberOfItemInInventory(ShopData::Item::BASIC_LOOT_BOX);
    if (partToHide) partToHide->SetActive(boxes > 0);
    if (inventory) inventory->SetText(std::to_string(boxes));
}
