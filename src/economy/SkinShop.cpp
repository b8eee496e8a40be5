/*
 * Builds the skin page from its layout and keeps its tiles, cards and panel in step. A press on a
 * tile goes to SelectUnit, which fills the cards from SkinData and ends in SelectSkin with the
 * worn skin; a press on a card goes straight to SelectSkin, which moves the glow, fills the panel
 * and dresses the family's tile. BuildPage has to finish its wiring before a family is selected,
 * because SelectUnit uses the title, pictures and panel without null checks.
 */
#include "economy/SkinShop.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MenuKeys.h"
#include "battle/BattleContentNames.h"
#include "battle_ui/HudTheme.h"
#include "battle_ui/MenuScreen.h"
#include "economy/SelectSkinMenu.h"
#include "economy/SelectedSkinPanel.h"
#include "economy/SkinCard.h"
#include "economy/SkinDescriptionBox.h"
#include "economy/SkinFigure.h"
#include "economy/SkinPickerScript.h"
#include "economy/UnitSkinDisplay.h"
#include "economy/core/ShopData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

using Kelvora::Skin;

namespace {

// Where BackButton goes when no previous level is recorded.
constexpr const char* MAIN_MENU = "MainMenu";

template <class T>
T& Part(engine::GameObject& root, std::string_view path) {
    return engine::UiLayout::Part<T>(root, path, SkinShop::LAYOUT);
}

// Goes through the RectTransform because the callers want the plain object, whatever else sits on
// it.
engine::GameObject& Element(engine::GameObject& root, std::string_view path) {
    return Part<engine::RectTransform>(root, path).gameObject();
}

// The name of the family's pictures under the selected image: its unit type in lower case.
std::string PictureName(Skin::SkinableUnit unit) {
    // The cast to unsigned char in the lambda matters: tolower is undefined for a negative char.
    std::string name(BattleContentNames::Name(SkinFigure::UnitTypeOf(unit)));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Direct children only, in their order under the parent. The result is a separate list, and both
// tiles and cards are matched by position in it.
std::vector<engine::GameObject*> ChildrenOf(engine::GameObject& parent) {
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : parent.transform().children()) children.push_back(&child->gameObject());
    return children;
}

// Tile i gets family units[i], so the order of the tiles in the layout must follow the array. Too
// few tiles stop the build with an error; tiles beyond the fifth are left unwired.
void BuildDisplays(SkinShop& shop, engine::GameObject& root) {
    const std::vector<engine::GameObject*> tiles = ChildrenOf(Element(root, "Units"));
    if (tiles.size() < SkinShop::units.size())
        throw engine::ContentError(std::string(SkinShop::LAYOUT) + ".json", "Units", "needs a tile for each of the five families");
    for (size_t i = 0; i < SkinShop::units.size(); ++i) {
        auto& display = tiles[i]->AddComponent<UnitSkinDisplay>();
        display.unitType = SkinShop::units[i];
        display.figure = &Part<engine::SkeletonGraphic>(*tiles[i], "Figure");
        display.selectedStar = &Element(*tiles[i], "Star");
        display.button = &Part<engine::Button>(root, "Units/" + tiles[i]->name);
        // The family is captured by value, so the listener does not depend on the display's
        // unitType, which Init writes again. The shop is captured by reference and must outlive
        // the button's listener.
        display.button->onClick.AddListener([&shop, family = display.unitType] { shop.SelectUnit(family); });
        shop.unitsToDisplays[display.unitType] = &display;
    }
}

// The order of the slots decides which skin a card gets: the first slot takes the cheapest.
void BuildCards(SkinShop& shop, engine::GameObject& root) {
    for (engine::GameObject* slot : ChildrenOf(Element(root, "Cards"))) shop.cards.push_back(&SkinCard::Build(*slot));
}

SelectedSkinPanel& BuildPanel(SkinShop& shop, engine::GameObject& root) {
    auto& panel = Element(root, "Panel").AddComponent<SelectedSkinPanel>();
    panel.title = &Part<engine::Text>(root, "Panel/Title");
    panel.descriptionTransform = &Element(root, "Panel/Description");
    // Each child of the description becomes one line box, and the line's own Text is found by its
    // name under its parent.
    for (engine::GameObject* line : ChildrenOf(*panel.descriptionTransform))
        line->AddComponent<SkinDescriptionBox>().description = &Part<engine::Text>(*line->parent(), line->name);
    panel.displayItemSkeleton = &Part<engine::SkeletonGraphic>(root, "Panel/Pieces");
    panel.equipButton = &Part<engine::Button>(root, "Panel/Equip");
    panel.buyButton = &Part<engine::Button>(root, "Panel/Buy");
    panel.costDisplay = &Element(root, "Panel/Buy/Cost");
    panel.cost = &Part<engine::Text>(root, "Panel/Buy/Cost/Amount");
    panel.noEquipDuringActiveGame = &Element(root, "Panel/NoEquip");
    panel.skinShop = &shop;
    // Comes after the button fields and the shop pointer are set, so the panel has them when it
    // wires itself.
    panel.WireButtons();
    return panel;
}

// Copies pointers out of the cards and the panel, so it has to run after BuildCards and after
// selectedSkinPanel is set.
void BuildPicker(SkinShop& shop, engine::GameObject& root) {
    auto& picker = root.AddComponent<SkinPickerScript>();
    // Index 3 is the fourth card. A layout with fewer cards leaves the pointer null instead of
    // reading past the end.
    picker.skinCard4 = shop.cards.size() > 3 ? shop.cards[3]->button : nullptr;
    picker.skinCard5 = shop.cards.size() > 4 ? shop.cards[4]->button : nullptr;
    picker.buyButton = shop.selectedSkinPanel->buyButton;
    picker.equipButton = shop.selectedSkinPanel->equipButton;
    picker.descPanel = shop.selectedSkinPanel->descriptionTransform;
}

}  // namespace

SkinShop& SkinShop::BuildPage(engine::GameObject& page) {
    engine::GameObject& root = engine::UiLayout::Load(LAYOUT, page, HudTheme::Style());
    auto& shop = root.AddComponent<SkinShop>();
    shop.selectedImage = &Element(root, "Family/Pictures");
    shop.selectedUnitTitle = &Part<engine::Text>(root, "Family/Title");
    BuildDisplays(shop, root);
    BuildCards(shop, root);
    shop.selectedSkinPanel = &BuildPanel(shop, root);
    BuildPicker(shop, root);
    shop.selectSkinMenu = &SelectSkinMenu::Build(root);
    // Skins may have changed while the menu was open, so the tiles are dressed again and the
    // family is selected afresh. The family comes from the panel, as selectedUnitToSkin is just
    // the one Start opens with.
    shop.selectSkinMenu->onClosed = [&shop] {
        shop.SetDisplaysToDefaultSkins();
        shop.SelectUnit(shop.selectedSkinPanel->selectedUnit);
    };
    // The callback is tested at each call, not here, so a host can set redressArmory after the
    // page is built.
    shop.selectSkinMenu->onSkinChanged = [&shop] {
        if (shop.selectedSkinPanel->redressArmory) shop.selectedSkinPanel->redressArmory();
    };
    Part<engine::Button>(root, "AllSkins").onClick.AddListener([&shop] { shop.OpenSkinMenu(); });
    // The page woke before its tiles were wired.
    shop.SetDisplaysToDefaultSkins();
    return shop;
}

// Hosts the page in a screen of its own. The gem counter is bound here and not in BuildPage, so
// gemsText stays null for other hosts.
void SkinShop::Build(engine::World& world) {
    engine::GameObject& screen = MenuScreen::Build(world, SCENE_LAYOUT);
    // The type cannot be deduced from the path, hence the calls spelled part.operator()<T>.
    const auto part = [&screen]<class T>(std::string_view path) -> T& {
        return engine::UiLayout::Part<T>(screen, path, SCENE_LAYOUT);
    };
    SkinShop& shop = BuildPage(part.operator()<engine::RectTransform>("Page").gameObject());
    shop.gemsText = &part.operator()<engine::Text>("Bar/Gems/Amount");
    engine::Button& back = part.operator()<engine::Button>("Bar/Back");
    back.onClick.AddListener([&shop] { shop.BackButton(); });
    auto& keys = screen.AddComponent<MenuKeys>();
    keys.back = &back;
    screen.AddComponent<BaseButton>();
}

SkinData::SkinList SkinShop::SkinsCheapestFirst(Family unit) {
    SkinData::SkinList skins = SkinData::GetSkins(unit);
    // With costs 0, 50, 0 the order becomes the first 0, the second 0, then 50; a plain sort could
    // swap the two free ones.
    std::stable_sort(skins.begin(), skins.end(), [](const Skin* a, const Skin* b) { return a->cost < b->cost; });
    return skins;
}

void SkinShop::Describe(engine::Fields& f) {
    f.reference("selectedImage", selectedImage);
    f.reference("selectedUnitTitle", selectedUnitTitle);
    f.reference("selectedSkinPanel", selectedSkinPanel);
    f.references("cards", cards);
    f.reference("selectSkinMenu", selectSkinMenu);
    f.reference("gemsText", gemsText);
}

// With no tiles wired yet the loop does nothing. On a later enable it puts the worn skins back on
// tiles that showed one merely looked at.
void SkinShop::OnEnable() { SetDisplaysToDefaultSkins(); }

void SkinShop::Start() { SelectUnit(selectedUnitToSkin); }

void SkinShop::Update() {
    // The counter is a float that effects move in steps, so it is rounded for show: 149.6 reads
    // 150.
    if (gemsText) gemsText->SetText(std::to_string(static_cast<long>(std::nearbyint(ShopData::gemsToDisplay))));
}

void SkinShop::SelectUnit(Family unit) {
    const std::string picture = PictureName(unit);
    // Exactly the picture named after the family is on; without a match all are off.
    for (engine::GameObject* child : ChildrenOf(*selectedImage)) child->SetActive(child->name == picture);
    for (const auto& [family, display] : unitsToDisplays) display->SetSelected(family == unit);
    selectedUnitTitle->SetText(std::string(Skin::FamilyName(unit)));
    // Hiding all cards first keeps leftovers out of sight: with three skins and five cards, the
    // last two stay hidden.
    for (SkinCard* card : cards) card->gameObject().SetActive(false);
    const SkinData::SkinList skins = SkinsCheapestFirst(unit);
    const Skin& worn = SkinData::GetCurrentSkin(unit);
    for (size_t i = 0; i < skins.size() && i < cards.size(); ++i) {
        const Skin& skin = *skins[i];
        // The worn skin is recognised by its address, so the list and GetCurrentSkin must hand out
        // the same Skin objects.
        cards[i]->Show(skin, SkinData::IsPurchased(&skin), &skin == &worn);
        // The reference is to the Skin itself, not to an entry of the local list, so it stays good
        // after the list is gone.
        cards[i]->onPress = [this, &skin] { SelectSkin(skin); };
    }
    SelectSkin(worn);
}

void SkinShop::SelectSkin(const Kelvora::Skin& skin) {
    // SelectUnit hides spare cards without clearing their skin, so a card must also be active to
    // glow.
    for (SkinCard* card : cards) card->SetGlow(card->skin == &skin && card->gameObject().activeSelf());
    selectedSkinPanel->SelectSkin(skin);
    DisplaySkin(skin);
}

void SkinShop::DisplaySkin(const Kelvora::Skin& skin) {
    // Just the tile of the skin's own family changes; the other tiles keep what they show.
    for (const auto& [family, display] : unitsToDisplays)
        if (family == skin.unit) display->Init(skin);
}

void SkinShop::SetDisplaysToDefaultSkins() {
    for (const auto& [family, display] : unitsToDisplays) display->Init(SkinData::GetCurrentSkin(family));
}

void SkinShop::OpenSkinMenu() { selectSkinMenu->gameObject().SetActive(true); }

void SkinShop::BackButton() {
    LoadingScreen::Open(*this, LoadingScreen::previousLevel.empty() ? MAIN_MENU : LoadingScreen::previousLevel);
}
