/*
 * Fills one card from a skin and turns presses on it into a purchase or a selection. Build finds
 * the layout's parts and wires the buttons, and Setup must run before a press has any effect,
 * since the card has no skin until then. Setup can be repeated with another skin, because it sets
 * every part's visibility afresh. After a selection the card asks its menu to show the page again,
 * which brings the new state back through Setup.
 */
#include "economy/SelectSkinCard.h"

#include <array>
#include <sstream>

#include "battle_ui/HudTheme.h"
#include "battle/MainStatue.h"
#include "economy/SelectSkinMenu.h"
#include "economy/SkinShop.h"
#include "economy/SkinFigure.h"
#include "economy/core/SkinData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace {

// Letters a line of the card's description holds at its size.
constexpr size_t LINE_LETTERS = 28;

// Breaks a text into lines of at most LINE_LETTERS letters between words.
std::string Wrapped(const std::string& text) {
    // Reading word by word drops the text's own line breaks and repeated spaces, so only the
    // breaks made here remain.
    std::istringstream words(text);
    std::string wrapped, line;
    for (std::string word; words >> word;) {
        // The 1 is the space before the word: a line of 20 takes a word of 7, giving 28, while a
        // word of 8 starts a new line. A word longer than the limit is not cut and gets a line to
        // itself.
        if (!line.empty() && line.size() + 1 + word.size() > LINE_LETTERS) {
            wrapped += (wrapped.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The loop stores a line only when the next word overflows it, so the last one is added here.
    // An empty text gives an empty result.
    if (!line.empty()) wrapped += (wrapped.empty() ? "" : "\n") + line;
    return wrapped;
}

bool IsStatue(const Kelvora::Skin& skin) { return skin.unit == Kelvora::Skin::SkinableUnit::STATUE; }

// The statue wears a set's sash while the troops of the skin page all wear that set.
bool IsSashWorn(const Kelvora::Skin& sash) {
    std::array<std::string, SkinShop::units.size()> sets;
    for (size_t i = 0; i < sets.size(); ++i) sets[i] = SkinData::GetCurrentSkin(SkinShop::units[i]).GetType();
    // Once all the sets are known to be the same, the first one stands for the whole troop.
    return MainStatue::IsAllSameSkinSet(sets, SkinData::none.GetType()) && sets.front() == sash.GetType();
}

// Each line of a description translated on its own, and wrapped to the card.
std::string TranslatedLines(const Kelvora::Skin& skin) {
    std::string text;
    // Translation comes before wrapping, because the length that matters is that of the translated
    // words, not of the term.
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
    card.icon = &part.operator()<engine::Image>("Icon");
    card.cardButton = &engine::UiLayout::Part<engine::Button>(holder, ROOT, LAYOUT);
    card.selectButton = &part.operator()<engine::Button>("Select");
    card.buySkinButton = &part.operator()<engine::Button>("Buy");
    card.buySkinPrice = &part.operator()<engine::Text>("Buy/Price");
    card.title = &part.operator()<engine::Text>("Title");
    card.description = &part.operator()<engine::Text>("Description");
    card.wornLabel = &part.operator()<engine::Text>("Worn").gameObject();
    card.sashNote = &part.operator()<engine::Text>("Note").gameObject();
    // The three buttons share one handler, which decides at press time from the skin's current
    // state, so Setup never has to rewire them.
    for (engine::Button* button : {card.cardButton, card.selectButton, card.buySkinButton})
        button->onClick.AddListener([&card] { card.TapSkinButton(); });
    return card;
}

void SelectSkinCard::Describe(engine::Fields& f) {
    f.reference("figure", figure);
    f.reference("icon", icon);
    f.reference("cardButton", cardButton);
    f.reference("selectButton", selectButton);
    f.reference("buySkinButton", buySkinButton);
    f.reference("buySkinPrice", buySkinPrice);
    f.reference("title", title);
    f.reference("description", description);
    f.reference("wornLabel", wornLabel);
    f.reference("sashNote", sashNote);
    f.reference("menu", menu);
}

void SelectSkinCard::Setup(Kelvora::Skin::SkinableUnit shownUnit, const Kelvora::Skin& shownSkin) {
    unit = shownUnit;
    // Only the address is kept, so the skin must outlive its use by the card. IsWorn also compares
    // this address with that of the current skin, so a copy of a skin would never count as worn.
    skin = &shownSkin;
    const bool sash = IsStatue(shownSkin);
    figure->gameObject().SetActive(!sash);
    if (!sash) SkinFigure::Dress(*figure, shownSkin, SkinFigure::MENU_LEVEL, true);
    // The icon shows only for a statue skin that has a picture; in the other cases its object is
    // hidden.
    icon->gameObject().SetActive(sash && shownSkin.icon);
    icon->SetVectorShape(sash ? shownSkin.icon : nullptr);
    title->SetTerm(shownSkin.title);
    description->SetText(TranslatedLines(shownSkin));
    buySkinPrice->SetText(std::to_string(shownSkin.cost));
    // IsWorn reads the skin member, so it can be asked only after that member has been set above.
    const bool worn = IsWorn();
    const bool owned = SkinData::IsPurchased(&shownSkin);
    cardButton->interactable = !worn;
    // At most one of select, buy and the worn label shows: an owned skin that is not worn gets
    // select, an unowned one buy. A statue skin gets neither button, but the note until its sash
    // is worn.
    selectButton->gameObject().SetActive(!worn && !sash && owned);
    buySkinButton->gameObject().SetActive(!worn && !sash && !owned);
    wornLabel->SetActive(worn);
    sashNote->SetActive(sash && !worn);
}

bool SelectSkinCard::IsWorn() const {
    if (!skin) return false;
    return IsStatue(*skin) ? IsSashWorn(*skin) : &SkinData::GetCurrentSkin(skin->unit) == skin;
}

void SelectSkinCard::TapSkinButton() {
    // An unworn statue card still accepts presses, so the statue has to be turned away here. The
    // worn test is repeated because the troops' skins can change after the last Setup.
    if (!skin || IsStatue(*skin) || IsWorn()) return;
    if (SkinData::IsPurchased(skin)) SelectSkin();
    else BuySkin();
}

void SelectSkinCard::BuySkin() {
    SkinData::Purchase(*skin, false);
    SelectSkin();
}

void SelectSkinCard::SelectSkin() {
    const bool changed = SkinData::SetSkin(skin->unit, skin->name, true);
    // The page is shown again whatever SetSkin returned, so the buttons also match a skin's new
    // ownership. The callback runs only when it returned true, after the cards are up to date.
    menu->ShowSkinSelection(unit);
    if (changed && menu->onSkinChanged) menu->onSkinChanged();
}
