/*
 * Shows one skin in detail and carries out its purchase or equipping. SelectSkin refreshes the
 * whole panel and stores the action that fits the skin, which the button listeners run when
 * pressed. A successful change ends in AfterChange, which passes it on to the skin shop and the
 * armory. WireButtons has to be called for the presses to do anything.
 */
#include "economy/SelectedSkinPanel.h"

#include <algorithm>

#include "economy/SkinDescriptionBox.h"
#include "economy/SkinFigure.h"
#include "economy/SkinShop.h"
#include "economy/core/ShopData.h"
#include "economy/core/SkinData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"

namespace {

constexpr float CHANGE_VOLUME = 0.8f;

bool InBattle() { return engine::Engine::Current().scenes().activeScene() == SelectedSkinPanel::BATTLE_SCENE; }

// Skins are compared by address, so the reference passed in must be to SkinData's own object, not
// to a copy.
bool IsWorn(const Kelvora::Skin& skin) { return &SkinData::GetCurrentSkin(skin.unit) == &skin; }

}  // namespace

void SelectedSkinPanel::Describe(engine::Fields& f) {
    f.reference("title", title);
    f.reference("descriptionTransform", descriptionTransform);
    f.reference("displayItemSkeleton", displayItemSkeleton);
    f.reference("equipButton", equipButton);
    f.reference("buyButton", buyButton);
    f.reference("costDisplay", costDisplay);
    f.reference("cost", cost);
    f.reference("skinShop", skinShop);
    f.reference("noEquipDuringActiveGame", noEquipDuringActiveGame);
}

void SelectedSkinPanel::WireButtons() {
    // The listeners look the action up when pressed, so SelectSkin can replace it without adding
    // or removing listeners. An empty action makes the press do nothing.
    equipButton->onClick.AddListener([this] {
        if (equipAction) equipAction();
    });
    buyButton->onClick.AddListener([this] {
        if (buyAction) buyAction();
    });
}

void SelectedSkinPanel::SelectSkin(const Kelvora::Skin& skin) {
    // The first skin shown is silent; the sound marks a switch from one that was already selected.
    if (selectedSkin)
        ShopData::PlayShopSound(CHANGE_SOUND, CHANGE_VOLUME);
    selectedSkin = &skin;
    selectedUnit = skin.unit;
    title->SetTerm(skin.title);
    ShowDescription(skin);
    ShowActions(skin);
    cost->SetText(std::to_string(skin.cost));
    ShowOnlyTheSkinsPieces(skin);
    // This must follow ShowActions, which may just have shown the equip button. During a battle
    // the notice appears for every owned skin, also for the one worn.
    noEquipDuringActiveGame->SetActive(false);
    if (InBattle() && SkinData::IsPurchased(&skin)) {
        equipButton->gameObject().SetActive(false);
        noEquipDuringActiveGame->SetActive(true);
    }
}

void SelectedSkinPanel::ShowDescription(const Kelvora::Skin& skin) {
    const std::vector<std::string> lines = skin.DescriptionLines();
    size_t index = 0;
    // The true also finds inactive boxes, so a box hidden for a short description can return for a
    // longer one. With two lines, the first two boxes show and the rest are hidden.
    for (SkinDescriptionBox* box : descriptionTransform->GetComponentsInChildren<SkinDescriptionBox>(true)) {
        const bool shown = index < lines.size();
        box->gameObject().SetActive(shown);
        if (shown) box->description->SetTerm(lines[index]);
        ++index;
    }
    // The layout runs last, when the visibility and the text of the boxes are settled.
    SkinDescriptionBox::LayOut(*descriptionTransform);
}

void SelectedSkinPanel::ShowActions(const Kelvora::Skin& skin) {
    // The method starts from the state of an unowned skin and clears both actions, so nothing from
    // the previous skin can run. An owned skin then loses the price and the buy button, and a worn
    // one leaves here with no action at all.
    equipButton->gameObject().SetActive(false);
    buyButton->gameObject().SetActive(true);
    costDisplay->SetActive(true);
    equipAction = nullptr;
    buyAction = nullptr;
    if (!SkinData::IsPurchased(&skin)) {
        // The stored action refers to the skin and does not copy it, so the skin must live as long
        // as the action can be pressed.
        buyAction = [this, &skin] { Buy(skin); };
        return;
    }
    costDisplay->SetActive(false);
    buyButton->gameObject().SetActive(false);
    if (IsWorn(skin)) return;
    equipButton->gameObject().SetActive(true);
    equipAction = [this, &skin] { Equip(skin); };
}

void SelectedSkinPanel::ShowOnlyTheSkinsPieces(const Kelvora::Skin& skin) {
    // Without a figure, or when dressing it fails, the slot colours stay untouched.
    if (!displayItemSkeleton || !SkinFigure::Dress(*displayItemSkeleton, skin, SkinFigure::MENU_LEVEL, false)) return;
    std::vector<std::string> pieces;
    for (const Kelvora::Skin::SlotMapping& mapping : skin.GetAllSlotMappings())
        pieces.insert(pieces.end(), mapping.attachments.begin(), mapping.attachments.end());
    for (engine::Slot& slot : displayItemSkeleton->skeleton().Slots()) {
        const engine::Attachment* shown = slot.GetAttachment();
        const bool own = shown && std::find(pieces.begin(), pieces.end(), shown->Name()) != pieces.end();
        // Each slot is written either way, because a piece hidden for the previous skin may belong
        // to this one. An empty slot counts as foreign and becomes transparent.
        slot.SetColor(own ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
    }
}

void SelectedSkinPanel::Equip(const Kelvora::Skin& skin) {
    if (SkinData::SetSkin(skin.unit, skin.name, true)) AfterChange(skin);
}

void SelectedSkinPanel::Buy(const Kelvora::Skin& skin) {
    // Equipping depends on the purchase, so a refused one changes nothing worn.
    if (SkinData::Purchase(skin, false)) Equip(skin);
}

void SelectedSkinPanel::AfterChange(const Kelvora::Skin& skin) {
    if (skinShop) skinShop->SelectUnit(skin.unit);
    if (redressArmory) redressArmory();
}
