#include "economy/SelectSkinMenu.h"

#include "app/core/BaseButton.h"
#include "app/core/MenuKeys.h"
#include "battle/UnitSkin.h"
#include "battle_ui/HudTheme.h"
#include "economy/SelectSkinCard.h"
#include "economy/SkinFigure.h"
#include "economy/SkinShop.h"
#include "economy/core/SkinData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UiLayout.h"

SelectSkinMenu& SelectSkinMenu::Build(engine::GameObject& parent) {
    engine::GameObject& root = engine::UiLayout::Load(LAYOUT, parent, HudTheme::Style());
    root.SetActive(false);
    auto& menu = root.AddComponent<SelectSkinMenu>();
    const auto part = [&root]<class T>(std::string_view path) -> T& { return engine::UiLayout::Part<T>(root, path, LAYOUT); };
    menu.selectUnit = &part.operator()<engine::RectTransform>("Units").gameObject();
    menu.selectSkin = &part.operator()<engine::RectTransform>("Skins").gameObject();
    menu.cardHolder = &part.operator()<engine::RectTransform>("Skins/Cards").gameObject();
    menu.backButton = &part.operator()<engine::Button>("Back");
    menu.backButton->onClick.AddListener([&menu] { menu.Back(); });
    for (SkinShop::Family family : SkinShop::units) {
        const std::string name(Kelvora::Skin::FamilyName(family));
        part.operator()<engine::Button>("Units/" + name).onClick.AddListener(
            [&menu, type = SkinFigure::UnitTypeOf(family)] { menu.ShowSkinSelection(type); });
        menu.unitFigures.push_back(&part.operator()<engine::SkeletonGraphic>("Units/" + name + "/Figure"));
    }
    for (int i = 0; i < FIRST_CARDS; ++i) menu.cards.push_back(&SelectSkinCard::Build(*menu.cardHolder, menu));
    auto& keys = root.AddComponent<MenuKeys>();
    keys.back = menu.backButton;
    root.AddComponent<BaseButton>();
    return menu;
}

void SelectSkinMenu::Describe(engine::Fields& f) {
    f.reference("selectUnit", selectUnit);
    f.reference("selectSkin", selectSkin);
    f.reference("cardHolder", cardHolder);
    f.reference("backButton", backButton);
    f.references("cards", cards);
    f.references("unitFigures", unitFigures);
}

void SelectSkinMenu::Start() { SkinData::Load(); }

void SelectSkinMenu::OnEnable() { BackToUnitSelectMenu(); }

void SelectSkinMenu::ShowSkinSelection(UnitType unit) {
    selectUnit->SetActive(false);
    selectSkin->SetActive(true);
    const std::optional<Kelvora::Skin::SkinableUnit> family = UnitSkin::FamilyOf(unit);
    const SkinData::SkinList& skins = family ? SkinData::GetSkins(*family) : SkinData::SkinList{};
    while (cards.size() < skins.size()) cards.push_back(&SelectSkinCard::Build(*cardHolder, *this));
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->gameObject().SetActive(i < skins.size());
        if (i < skins.size()) cards[i]->Setup(unit, *skins[i]);
    }
    PlaceCards(skins.size());
}

void SelectSkinMenu::BackToUnitSelectMenu() {
    selectUnit->SetActive(true);
    selectSkin->SetActive(false);
    for (size_t i = 0; i < unitFigures.size(); ++i)
        SkinFigure::Dress(*unitFigures[i], SkinData::GetCurrentSkin(SkinShop::units[i]), SkinFigure::MENU_LEVEL, true);
}

void SelectSkinMenu::Back() {
    if (selectSkin->activeSelf()) return BackToUnitSelectMenu();
    gameObject().SetActive(false);
    if (onClosed) onClosed();
}

// The shown cards in one row, centred in the holder.
void SelectSkinMenu::PlaceCards(size_t shown) {
    for (size_t i = 0; i < shown; ++i) {
        auto* rect = cards[i]->GetComponent<engine::RectTransform>();
        const float pitch = rect->sizeDelta.x + CARD_GAP;
        rect->anchoredPosition.x = (static_cast<float>(i) - (static_cast<float>(shown) - 1) / 2) * pitch;
    }
}
