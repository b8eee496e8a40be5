/*
 * Builds a skin card from its layout and fills it for one skin. Build wires all the parts, and
 * Show and SetGlow then use them without null checks, so a card must be wired before either is
 * called.
 */
#include "economy/SkinCard.h"

#include "battle_ui/HudTheme.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

SkinCard& SkinCard::Build(engine::GameObject& slot) {
    engine::GameObject& root = engine::UiLayout::Load(LAYOUT, slot, HudTheme::Style());
    auto& card = root.AddComponent<SkinCard>();
    card.skinImage = &engine::UiLayout::Part<engine::Image>(root, "Icon", LAYOUT);
    card.glow = &engine::UiLayout::Part<engine::Image>(root, "Glow", LAYOUT).gameObject();
    card.checkBox = &engine::UiLayout::Part<engine::Image>(root, "Check", LAYOUT).gameObject();
    card.costDisplay = &engine::UiLayout::Part<engine::Image>(root, "Cost", LAYOUT).gameObject();
    card.gemCost = &engine::UiLayout::Part<engine::Text>(root, "Cost/Amount", LAYOUT);
    // Searched from the slot, not the root, because the button sits on the root object itself;
    // ROOT must therefore match that object's name in the layout.
    card.button = &engine::UiLayout::Part<engine::Button>(slot, ROOT, LAYOUT);
    // The callback is read at each press, so the page can set or replace it after Build. While it
    // is empty, a press does nothing.
    card.button->onClick.AddListener([&card] {
        if (card.onPress) card.onPress();
    });
    return card;
}

void SkinCard::Describe(engine::Fields& f) {
    f.reference("skinImage", skinImage);
    f.reference("glow", glow);
    f.reference("checkBox", checkBox);
    f.reference("costDisplay", costDisplay);
    f.reference("gemCost", gemCost);
    f.reference("button", button);
}

void SkinCard::Show(const Kelvora::Skin& shown, bool owned, bool worn) {
    // Only the address is kept, so the skin must outlive the card's use of it.
    skin = &shown;
    gameObject().SetActive(true);
    skinImage->SetVectorShape(shown.icon);
    skinImage->gameObject().SetActive(shown.icon != nullptr);
    costDisplay->SetActive(!owned);
    checkBox->SetActive(worn);
    gemCost->SetText(std::to_string(shown.cost));
}

void SkinCard::SetGlow(bool on) { glow->SetActive(on); }
