/*
 * Runs a picker of two pages under one root, of which one is active at a time: the families, and
 * one family's skins. Build loads the layout, wires the tiles and makes the first cards; each time
 * the picker is enabled it returns to the families. ShowSkinSelection reuses the cards, adding
 * more when a family needs them and hiding the surplus. The figures in unitFigures share their
 * index with families, and several methods rely on that.
 */
#include "economy/SelectSkinMenu.h"

#include <algorithm>

#include "app/core/BaseButton.h"
#include "app/core/MenuKeys.h"
#include "battle_ui/HudTheme.h"
#include "economy/SelectSkinCard.h"
#include "economy/SkinFigure.h"
#include "economy/core/SkinData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UiLayout.h"

SelectSkinMenu& SelectSkinMenu::Build(engine::GameObject& parent) {
    engine::GameObject& root = engine::UiLayout::Load(LAYOUT, parent, HudTheme::Style());
    // The root is made inactive before the component is added, because OnEnable uses the page
    // pointers and these are filled in only further down.
    root.SetActive(false);
    auto& menu = root.AddComponent<SelectSkinMenu>();
    const auto part = [&root]<class T>(std::string_view path) -> T& { return engine::UiLayout::Part<T>(root, path, LAYOUT); };
    menu.selectUnit = &part.operator()<engine::RectTransform>("Units").gameObject();
    menu.selectSkin = &part.operator()<engine::RectTransform>("Skins").gameObject();
    menu.cardHolder = &part.operator()<engine::RectTransform>("Skins/Cards").gameObject();
    menu.backButton = &part.operator()<engine::Button>("Back");
    menu.backButton->onClick.AddListener([&menu] { menu.Back(); });
    for (Family family : families) {
        const std::string name(Kelvora::Skin::FamilyName(family));
        auto& tile = part.operator()<engine::Button>("Units/" + name);
        tile.onClick.AddListener([&menu, family] { menu.ShowSkinSelection(family); });
        tile.gameObject().SetActive(!SkinData::GetSkins(family).empty());
        // A family without skins still adds its figure although its tile is hidden; skipping it
        // would shift every later figure against families.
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

void SelectSkinMenu::ShowSkinSelection(Family unit) {
    selectUnit->SetActive(false);
    selectSkin->SetActive(true);
    const SkinData::SkinList& skins = SkinData::GetSkins(unit);
    while (cards.size() < skins.size()) cards.push_back(&SelectSkinCard::Build(*cardHolder, *this));
    // The scale comes from the family's own tile: a tile figure at 100 pixels per unit gives 120
    // on the card.
    const float figureScale = FigureOf(unit).pixelsPerUnit * CARD_FIGURE_ZOOM;
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->gameObject().SetActive(i < skins.size());
        cards[i]->figure->pixelsPerUnit = figureScale;
        // A card beyond the family's skins is hidden and not set up, so it keeps its earlier skin
        // until it is used again.
        if (i < skins.size()) cards[i]->Setup(unit, *skins[i]);
    }
    PlaceCards(skins.size());
}

void SelectSkinMenu::BackToUnitSelectMenu() {
    selectUnit->SetActive(true);
    selectSkin->SetActive(false);
    // The figures are dressed again on each return, since a card may have changed what a family
    // wears in the meantime.
    for (size_t i = 0; i < unitFigures.size(); ++i)
        SkinFigure::Dress(*unitFigures[i], families[i], SkinData::GetCurrentSkin(families[i]), SkinFigure::MENU_LEVEL, true);
}

const engine::SkeletonGraphic& SelectSkinMenu::FigureOf(Family unit) const {
    // The unit must be one of families. For another, find would return the end, and the index
    // would lie past the last figure.
    const auto at = std::find(families.begin(), families.end(), unit);
    return *unitFigures[static_cast<size_t>(at - families.begin())];
}

void SelectSkinMenu::Back() {
    // The first press on the skins page only changes the page; a press on the families page closes
    // the picker.
    if (selectSkin->activeSelf()) return BackToUnitSelectMenu();
    // The picker is already inactive when onClosed runs, so the callback finds it closed.
    gameObject().SetActive(false);
    if (onClosed) onClosed();
}

// The shown cards in one row, centred in the holder.
void SelectSkinMenu::PlaceCards(size_t shown) {
    for (size_t i = 0; i < shown; ++i) {
        auto* rect = cards[i]->GetComponent<engine::RectTransform>();
        const float pitch = rect->sizeDelta.x + CARD_GAP;
        // Subtracting half of (shown - 1) centres the row around 0: with cards 200 wide the pitch
        // is 216, so three cards stand at -216, 0 and 216, and two at -108 and 108. Only x is
        // written, so the layout's height is kept.
        rect->anchoredPosition.x = (static_cast<float>(i) - (static_cast<float>(shown) - 1) / 2) * pitch;
    }
}
