#include "economy/SelectSkinCard.h"

#include <sstream>

#include "battle_ui/HudTheme.h"
#include "economy/SelectSkinMenu.h"
#include "economy/SkinFigure.h"
#include "economy/core/SkinData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace {

// Letters a line of the card's description holds at its size.
constexpr size_t LINE_LETTERS = 28;

// Breaks a text into lines of at most LINE_LETTERS letters between words.
std::string Wrapped(const std::string& text) {
    std::istringstream words(text);
    std::string wrapped, line;
    for (std::string word; words >> word;) {
        if (!line.empty() && line.size() + 1 + word.size() > LINE_LETTERS) {
            wrapped += (wrapped.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) wrapped += (wrapped.empty() ? "" : "\n") + line;
    return wrapped;
}

// Each line of a description translated on its own, and wrapped to the card.
std::string TranslatedLines(const Kelvora::Skin& skin) {
    std::string text;
    for (const std::string& term : skin.DescriptionLines())
        text += (text.empty() ? "" : "\n") + Wrapped(engine::Localization::GetTranslation(term));
    return text;
}

}  // namespace

SelectSkinCard& SelectSkinCard::Build(engine::GameObject& holder, SelectSkinMenu& menu) {
    engine::GameObject& root = engine::UiLayout::Load(LAYOUT, holder, HudTheme::Style());
    auto& card = root.AddComponent<SelectSkinCard>();
    const auto part = [&root]<class T>(std::string_view path) -> T& { return engine::UiLayout::Part<T>(root, path, LAYOUT); };
    card.menu = &menu;
    card.figure = &part.operator()<engine::SkeletonGraphic>("Figure");
    card.cardButton = &engine::UiLayout::Part<engine::Button>(holder, ROOT, LAYOUT);
    card.selectButton = &part.operator()<engine::Button>("Select");
    card.buySkinButton = &part.operator()<engine::Button>("Buy");
    card.buySkinPrice = &part.operator()<engine::Text>("Buy/Price");
    card.title = &part.operator()<engine::Text>("Title");
    card.description = &part.operator()<engine::Text>("Description");
    for (engine::Button* button : {card.cardButton, card.selectButton, card.buySkinButton})
        button->onClick.AddListener([&card] { card.TapSkinButton(); });
    return card;
}

void SelectSkinCard::Describe(engine::Fields& f) {
    f.reference("figure", figure);
    f.reference("cardButton", cardButton);
    f.reference("selectButton", selectButton);
    f.reference("buySkinButton", buySkinButton);
    f.reference("buySkinPrice", buySkinPrice);
    f.reference("title", title);
    f.reference("description", description);
    f.reference("menu", menu);
}

void SelectSkinCard::Setup(UnitType shownUnit, const Kelvora::Skin& shownSkin) {
    unit = shownUnit;
    skin = &shownSkin;
    SkinFigure::Dress(*figure, shownSkin, SkinFigure::MENU_LEVEL, true);
    title->SetTerm(shownSkin.title);
    description->SetText(TranslatedLines(shownSkin));
    buySkinPrice->SetText(std::to_string(shownSkin.cost));
    const bool worn = &SkinData::GetCurrentSkin(shownSkin.unit) == &shownSkin;
    const bool owned = SkinData::IsPurchased(&shownSkin);
    cardButton->interactable = !worn;
    selectButton->gameObject().SetActive(!worn && owned);
    buySkinButton->gameObject().SetActive(!worn && !owned);
}

void SelectSkinCard::TapSkinButton() {
    if (!skin || &SkinData::GetCurrentSkin(skin->unit) == skin) return;
    if (SkinData::IsPurchased(skin)) SelectSkin();
    else BuySkin();
}

void SelectSkinCard::BuySkin() {
    SkinData::Purchase(*skin, false);
    SelectSkin();
}

void SelectSkinCard::SelectSkin() {
    SkinData::SetSkin(skin->unit, skin->name, true);
    menu->ShowSkinSelection(unit);
}
