/*
 * Runs the item bar: makes a card for each shop item, keeps counts and visibility in step with the
 * player's stock, and turns taps into powers. Start makes the cards, whose buttons call UseItem;
 * that checks the battle, the card and the power's rules before it spends the item, starts the
 * power and refreshes the row. The computer player's path ends in the same UseItem, so both obey
 * the same checks. The cards live in itemToButtons, which MakeCards fills, so a refresh before
 * Start finds nothing to update.
 */
#include "battle_ui/HudInventory.h"

#include <algorithm>

#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "battle/Game.h"
#include "battle_ui/HudAnimations.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/InventoryCard.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "units/Spell.h"

HudInventory* HudInventory::instance = nullptr;

namespace {

void PlaySound(const char* sound, int priority, SoundManager::MIXER_GROUP group) {
    SoundManager::PlayRandomSound(sound, Game::CameraPosition(), 0.5f, false, priority, group);
}

// An item with no data, or one that is not a battle power, stays hidden even if the player owns
// some.
bool IsShown(const ShopData::ItemData* data, int owned) {
    return data && data->isInGameSpell && (owned > 0 || data->showEvenIfHaveNone);
}

}  // namespace

void HudInventory::Describe(engine::Fields& f) {
    f.reference("toggle", toggle);
    f.reference("animator", animator);
    f.reference("bar", bar);
    f.reference("inventoryTemplate", inventoryTemplate);
    f.reference("shopButtonAnimator", shopButtonAnimator);
    for (auto& [item, card] : itemToButtons) f.reference("itemToButtons", card);
}

void HudInventory::Awake() { instance = this; }

void HudInventory::Start() {
    MakeCards();
    // With no toggle to ask, the bar starts out shown.
    SetVisible(toggle ? toggle->isOn() : true);
}

void HudInventory::OnDestroy() {
    // Another bar may have taken the pointer in its own Awake; clearing it regardless would drop
    // that one.
    if (instance == this) instance = nullptr;
}

void HudInventory::MakeCards() {
    if (!inventoryTemplate) return;
    engine::GameObject& original = inventoryTemplate->gameObject();
    engine::GameObject* parent = original.parent();
    for (int i = 0; i < ShopData::ITEM_COUNT; ++i) {
        const auto item = static_cast<ShopData::Item>(i);
        engine::GameObject& copy = gameObject().world()->Instantiate(original, parent);
        copy.name = "Item " + ShopData::ItemName(item);
        copy.transform().localScale = {1, 1, 1};
        copy.SetActive(true);
        auto* card = copy.GetComponent<InventoryCard>();
        itemToButtons[item] = card;
        // Puts the copy just before the last child, so the shop button stays at the row's end.
        // With the template and the button there, the first copy makes 3 children and goes to
        // index 1, the next makes 4 and goes to index 2.
        if (parent) copy.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 2);
        if (card->picture) card->picture->SetVectorShape(HudIcons::ItemImage(item));
        if (card->count) card->count->SetText(std::to_string(ShopData::GetNumberOfItemInInventory(item)));
        if (card->activated) card->activated->SetActive(false);
        copy.transform().localPosition.z = 0;
        // The item is captured by value, because the loop's variable is gone by the time of a tap.
        if (card->button) card->button->onClick.AddListener([this, item] { UseItem(item); });
    }
    // Hidden before the update below, as LayOut gives room to every active child and would leave a
    // gap for the template.
    original.SetActive(false);
    UpdateInventory();
}

void HudInventory::UpdateInventory() {
    for (const auto& [item, card] : itemToButtons) {
        const int owned = ShopData::GetNumberOfItemInInventory(item);
        card->gameObject().SetActive(IsShown(ShopData::GetItemData(item), owned));
        if (card->count) card->count->SetText(std::to_string(owned));
        // An item shown without being owned looks out of reach.
        if (card->picture) card->picture->color.a = owned > 0 ? 1 : UNOWNED_ALPHA;
    }
    // Has to follow the loop, since the cards' active states decide which of them get a place.
    LayOut();
}

void HudInventory::LayOut() {
    if (!inventoryTemplate || !inventoryTemplate->gameObject().parent()) return;
    float x = 0;
    for (const auto& child : inventoryTemplate->gameObject().parent()->Children()) {
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!child->activeSelf() || !rect) continue;
        rect->anchoredPosition = {x, rect->anchoredPosition.y};
        x += rect->Size().x + CARD_SPACING;
    }
    // The bar's plate fits the row.
    auto* plate = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
    // Takes off the spacing after the last card: two cards 60 wide leave x at 136, so the plate is
    // 128 + 16 = 144 wide. An empty row leaves x at 0, and the max keeps the width from falling
    // below the padding.
    if (plate) plate->SetSize({std::max(0.0f, x - CARD_SPACING) + 2 * BAR_PADDING, plate->Size().y});
}

void HudInventory::UseItem(ShopData::Item item) {
    Game* game = Game::instance;
    if (!game || game->winningTeam || !game->friendlyTeam) return;
    InventoryCard* card = itemToButtons.count(item) ? itemToButtons[item] : nullptr;
    if (card && !card->CanCast()) return;
    if (!Spell::MayCast(item)) {
        PlaySound("Error", 128, SoundManager::MIXER_GROUP::DEFAULT);
        return;
    }
    const int owned = ShopData::GetNumberOfItemInInventory(item);
    // Asked before ConsumeItem, since the item is gone after that and the created power is used
    // without a null check. With none owned the test is skipped, so the tap goes on to the shop
    // button's blink.
    if (owned > 0 && !Spell::CanCreate(item)) {
        // Keep the item rather than spend it on nothing.
        engine::Log::Write("[HudInventory] No power is known for the item " + ShopData::ItemName(item));
        PlaySound("Error", 128, SoundManager::MIXER_GROUP::DEFAULT);
        return;
    }
    if (ShopData::ConsumeItem(item)) {
        Spell* power = Spell::Create(item, *gameObject().world());
        power->Init(*game->friendlyTeam);
        if (card) card->AttachSpell(*power);
        UpdateInventory();
        PlaySound("Booster", 1, SoundManager::MIXER_GROUP::UI);
    } else if (owned == 0) {
        if (shopButtonAnimator) shopButtonAnimator->SetTrigger(HudAnimations::BLINK);
        PlaySound("Error", 1, SoundManager::MIXER_GROUP::UI);
    }
}

void HudInventory::UseItemsAsTheAiWould() {
    const Game* game = Game::instance;
    if (!game || game->winningTeam || !game->friendlyTeam) return;
    for (const auto& [item, card] : itemToButtons) {
        // Skipping items that are not held keeps the computer player from setting off the blink
        // and the error sound.
        if (ShopData::GetNumberOfItemInInventory(item) <= 0 || !card->CanCast() || !Spell::MayCast(item)) continue;
        // The rule is asked of the template, so no power is created just to decide.
        const engine::GameObject* original = AssetCache::GetSpellTemplate(item);
        const Spell* power = original ? original->GetComponent<Spell>() : nullptr;
        // UseItem refreshes the cards but adds and removes no map entries, so calling it inside
        // this loop is fine.
        if (power && power->AiShouldCast(*game->friendlyTeam)) UseItem(item);
    }
}

void HudInventory::OnToggle() { SetVisible(toggle && toggle->isOn()); }

void HudInventory::ShowInventory() {
    // Set without notifying, so the bar is moved by the call below and not a second time through
    // the toggle's listeners.
    if (toggle) toggle->SetIsOnWithoutNotify(true);
    SetVisible(true);
}

void HudInventory::HideInventory() {
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    SetVisible(false);
}

void HudInventory::SetVisible(bool visible) {
    if (animator) animator->SetBool(HudAnimations::IS_VISIBLE, visible);
    if (bar) bar->blocksRaycasts = visible;
}
