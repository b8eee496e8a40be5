/*
 * Loads the shop's layout and connects its named parts to the components that run it. Build and
 * BuildOverBattle both register the layout's component types, load the screen and hand it to
 * BuildShop. BuildShop holds the screen inactive while the tabs, counter, shelf, armory and skin
 * page are wired, then activates it. The button listeners keep references to the components they
 * call, so those components must live as long as the buttons can be pressed.
 */
#include "economy/ShopScene.h"

#include <string>
#include <string_view>

#include "app/core/BaseButton.h"
#include "app/core/MenuKeys.h"
#include "app/core/MenuMusic.h"
#include "battle_ui/HudTextWrap.h"
#include "battle_ui/HudTheme.h"
#include "battle_ui/MenuScreen.h"
#include "economy/ArmoryMenu.h"
#include "economy/ChangeShop.h"
#include "economy/ChestInventoryCount.h"
#include "economy/ItemShop.h"
#include "economy/RewardEffects.h"
#include "economy/Shop.h"
#include "economy/ShopCounterScaler.h"
#include "economy/SelectedSkinPanel.h"
#include "economy/ShopItemCard.h"
#include "economy/SkinShop.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/World.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace {

template <class T>
T& Part(engine::GameObject& screen, std::string_view path) {
    return engine::UiLayout::Part<T>(screen, path, ShopScene::LAYOUT);
}

// Reaches an object through its RectTransform, so a path given here must name an object that has
// one.
engine::GameObject& Object(engine::GameObject& screen, std::string_view path) {
    return Part<engine::RectTransform>(screen, path).gameObject();
}

// Fills the parts that shelf cards and the loot box have in common. The others stay null until the
// caller sets them, and ShopItemCard skips the ones that remain null.
ShopItemCard& MakeCard(engine::GameObject& object) {
    auto& card = object.AddComponent<ShopItemCard>();
    card.title = &engine::UiLayout::Part<engine::Text>(object, "Title", ShopScene::LAYOUT);
    card.itemImage = &engine::UiLayout::Part<engine::Image>(object, "Icon", ShopScene::LAYOUT);
    card.boughtItemAnimator = object.GetComponent<engine::Animator>();
    return card;
}

void WireShelfCard(engine::GameObject& object) {
    ShopItemCard& card = MakeCard(object);
    card.gems = &engine::UiLayout::Part<engine::Text>(object, "Price", ShopScene::LAYOUT);
    card.numberInInventory = &engine::UiLayout::Part<engine::Text>(object, "Count/Value", ShopScene::LAYOUT);
    card.selectedImage = object.FindChild("Selected");
    card.button = object.GetComponent<engine::Button>();
}

// The loot box names its price differently from the shelf cards and gets no count text or
// selection frame in its ShopItemCard; its owned count goes to a ChestInventoryCount instead.
ShopItemCard& WireLootBox(engine::GameObject& object, ItemShop& shelf) {
    ShopItemCard& card = MakeCard(object);
    card.gems = &engine::UiLayout::Part<engine::Text>(object, "Buy/Price", ShopScene::LAYOUT);
    auto& count = object.AddComponent<ChestInventoryCount>();
    count.partToHide = object.FindChild("Owned");
    count.inventory = &engine::UiLayout::Part<engine::Text>(object, "Owned/Count", ShopScene::LAYOUT);
    // Translated once, while the shop is built. If the loot box has no item data, the description
    // keeps the text it was laid out with.
    if (const ShopData::ItemData* box = ShopData::GetItemData(ShopData::Item::BASIC_LOOT_BOX)) {
        engine::Text& description = engine::UiLayout::Part<engine::Text>(object, "Description", ShopScene::LAYOUT);
        description.SetText(engine::Localization::GetTranslation(box->description));
        description.gameObject().AddComponent<HudTextWrap>().text = &description;
    }
    // Buys by naming the item, so the purchase does not depend on which shelf card is selected.
    // Capturing the reference parameter refers to the ItemShop component itself, so the listener
    // stays valid after this function returns.
    engine::UiLayout::Part<engine::Button>(object, "Buy", ShopScene::LAYOUT).onClick.AddListener([&shelf] {
        shelf.BuyNotSelectedItem(ShopData::Item::BASIC_LOOT_BOX);
    });
    return card;
}

void WireShelf(engine::GameObject& screen) {
    engine::GameObject& page = Object(screen, ShopScene::ITEMS_PAGE);
    auto& shelf = page.AddComponent<ItemShop>();
    shelf.itemCardsPanel = &Object(page, "Cards");
    // Each direct child of the panel becomes a card, so the layout decides how many there are.
    // Each must hold the parts WireShelfCard looks up. Which item a card shows is not set here.
    for (const auto& card : shelf.itemCardsPanel->Children()) WireShelfCard(*card);
    shelf.titleText = &Part<engine::Text>(page, "Details/Title");
    shelf.descriptionText = &Part<engine::Text>(page, "Details/Description");
    shelf.descriptionText->gameObject().AddComponent<HudTextWrap>().text = shelf.descriptionText;
    shelf.costText = &Part<engine::Text>(page, "Details/Cost");
    shelf.missingGemsText = &Part<engine::Text>(page, "Details/Missing");
    shelf.buyButton = &Part<engine::Button>(page, "Details/Buy");
    shelf.buyButton->onClick.AddListener([&shelf] { shelf.BuyItem(); });
    shelf.chestItemButton = &WireLootBox(Object(page, "LootBox"), shelf);
}

ChangeShop& WireTabs(engine::GameObject& screen, Shop& shop) {
    // The tab strip is looked up, not added: the layout itself has to create the ChangeShop, which
    // is why RegisterComponents must run before the layout is loaded.
    auto& tabs = Part<ChangeShop>(screen, "TopBar/Tabs");
    tabs.content = &Part<engine::RectTransform>(screen, ShopScene::PAGES);
    // The strip puts a page in view by moving it back by the page's place on the strip.
    const auto at = [&screen](std::string_view page) { return -Part<engine::RectTransform>(screen, page).anchoredPosition.x; };
    // A page placed at x = 1000 gives the strip position -1000. The places are read once here, so
    // moving a page afterwards would need these values set again.
    tabs.armoryPos = at(ShopScene::ARMORY_PAGE);
    tabs.itemsPos = at(ShopScene::ITEMS_PAGE);
    tabs.skinsPos = at(ShopScene::SKINS_PAGE);
    tabs.ArmoryNavi = &Object(screen, "TopBar/Tabs/Armory/Navi");
    tabs.ItemsNavi = &Object(screen, "TopBar/Tabs/Items/Navi");
    tabs.SkinsNavi = &Object(screen, "TopBar/Tabs/Skins/Navi");
    // The armory tab goes straight to the strip, while the other two go through Shop, which holds
    // the item and skin menus.
    Part<engine::Button>(screen, "TopBar/Tabs/Armory").onClick.AddListener([&tabs] { tabs.Armory(); });
    Part<engine::Button>(screen, "TopBar/Tabs/Items").onClick.AddListener([&shop] { shop.OpenItems(); });
    Part<engine::Button>(screen, "TopBar/Tabs/Skins").onClick.AddListener([&shop] { shop.OpenSkins(); });
    // The shop opens on the item shelf.
    tabs.content->anchoredPosition.x = tabs.itemsPos;
    // This marker has to match the page the strip was just moved to. The other two markers keep
    // the state the layout gave them.
    tabs.ItemsNavi->SetActive(true);
    return tabs;
}

void WireCounter(engine::GameObject& screen, Shop& shop) {
    shop.gemsText = &Part<engine::Text>(screen, "TopBar/Gems/Count");
}

}  // namespace

engine::GameObject& ShopScene::BuildShop(engine::GameObject& screen) {
    screen.SetActive(false);  // every part wired before the shop starts
    auto& shop = screen.AddComponent<Shop>();
    shop.itemMenu = &Object(screen, ITEMS_PAGE);
    shop.skinMenu = &Object(screen, SKINS_PAGE);
    // The tabs need the Shop component to exist already, because two of their listeners call it.
    shop.changeShop = &WireTabs(screen, shop);
    WireCounter(screen, shop);
    WireShelf(screen);
    ArmoryMenu& armory = ArmoryMenu::BuildPage(Object(screen, ARMORY_PAGE));
    SkinShop& skins = SkinShop::BuildPage(Object(screen, SKINS_PAGE));
    // Lets the skin panel refresh the armory's slots without knowing the armory. Both pages must
    // be built first, since this line joins them.
    skins.selectedSkinPanel->redressArmory = [&armory] { armory.SetSlots(); };
    engine::Button& back = Part<engine::Button>(screen, "TopBar/Back");
    back.onClick.AddListener([&shop] { shop.BackButton(); });
    auto& keys = screen.AddComponent<MenuKeys>();
    keys.back = &back;
    // The default button is the item shelf's Buy, in keeping with the page the shop opens on.
    keys.defaultButton = &Part<engine::Button>(screen, std::string(ITEMS_PAGE) + "/Details/Buy");
    screen.AddComponent<BaseButton>();
    screen.SetActive(true);
    return screen;
}

void ShopScene::RegisterComponents() {
    engine::UiLayout::RegisterComponent("ChangeShop", &engine::UiLayout::ReadComponent<ChangeShop>);
    engine::UiLayout::RegisterComponent("ShopCounterScaler", &engine::UiLayout::ReadComponent<ShopCounterScaler>);
}

void ShopScene::Build(engine::World& world) {
    RegisterComponents();
    engine::GameObject& screen = MenuScreen::Build(world, LAYOUT);
    // Music is ensured only when StaysIn accepts this scene's name.
    if (MenuMusic::StaysIn(SCENE_NAME)) MenuMusic::Ensure(world);
    // Built before BuildShop activates the screen, so the reward effects are in the world by the
    // time the shop starts.
    RewardEffects::Build(world);
    BuildShop(screen);
}

// Adds neither menu music nor reward effects to the battle's world. The returned screen is the
// root of the whole overlay and is already active.
engine::GameObject& ShopScene::BuildOverBattle(engine::World& world) {
    RegisterComponents();
    return BuildShop(engine::UiLayout::Load(LAYOUT, world, HudTheme::Style()));
}
