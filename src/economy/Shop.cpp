/*
 * Runs the shop screen: a gem counter that glides towards ShopData::gemsToDisplay, the switches
 * between its pages, and the way out. Start takes the first value and Update moves it each frame.
 * Leaving depends on whether a battle is there: over one, the shop destroys its own object,
 * otherwise another scene is opened.
 */
#include "economy/Shop.h"

#include <cmath>

#include "app/core/DevMode.h"
#include "app/core/LoadingScreen.h"
#include "battle/Game.h"
#include "battle_ui/HudInventory.h"
#include "economy/ChangeShop.h"
#include "economy/core/ShopData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Damping.h"
#include "platform/ui/Text.h"

bool Shop::shouldOpenSkinShop = false;
Shop* Shop::instance = nullptr;

bool Shop::IsOverBattle() { return Game::instance != nullptr; }

std::string Shop::BackScene() {
    const std::string& left = LoadingScreen::previousLevel;
    // A previous level of "Shop" is replaced too, since going back to it would only open the shop
    // again.
    return left.empty() || left == "Shop" ? "MainMenu" : left;
}

// Rounding keeps the counter from lagging a gem behind: 99.6 shows as 100, where a plain cast
// would give 99.
std::string Shop::GemsShown(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

void Shop::Describe(engine::Fields& f) {
    f.reference("gemsText", gemsText);
    f.reference("skinMenu", skinMenu);
    f.reference("itemMenu", itemMenu);
    f.reference("changeShop", changeShop);
}

void Shop::Start() {
    instance = this;
    if (skinMenu) skinMenu->SetActive(true);
    if (itemMenu) itemMenu->SetActive(true);
    if (shouldOpenSkinShop && changeShop) changeShop->Skins();
    // The request is used up here, so the next opening does not jump to the skins again.
    shouldOpenSkinShop = false;
    ShopData::Load();
    // Starting at the target, once it is loaded, keeps the counter from running up from 0 on
    // opening.
    gems = ShopData::gemsToDisplay;
    gemVelocity = 0;
    ShowGems();
    LoadingScreen::HideLoadingScreen();
}

void Shop::Update() {
    DevKeys();
    // Unscaled time lets the counter move while the game's time is stopped.
    gems = engine::Damping::SmoothDamp(gems, ShopData::gemsToDisplay, gemVelocity, SMOOTH_TIME, MAX_GEM_SPEED,
                                       engine::Time::unscaledDeltaTime());
    ShowGems();
}

void Shop::DevKeys() {
    if (!DevMode::IsOn()) return;
    const engine::Input& input = engine::Engine::Current().input();
    if (input.GetKeyDown(engine::Key::B)) ShopData::GiveGems(DEV_GEMS);
    if (input.GetKeyDown(engine::Key::G)) ShopData::GiveItem(ShopData::Item::BASIC_LOOT_BOX, DEV_LOOT_BOXES, true);
}

void Shop::ShowGems() {
    if (gemsText) gemsText->SetText(GemsShown(gems));
}

void Shop::OnDestroy() {
    // Another Shop may have registered itself since, and its pointer must not be cleared.
    if (instance == this) instance = nullptr;
}

void Shop::OpenItems() {
    if (changeShop) changeShop->Item();
}

void Shop::OpenSkins() {
    if (changeShop) changeShop->Skins();
}

// This moves only the shown number; Update still pulls it towards gemsToDisplay.
void Shop::GemArrived(float amount) { gems += amount; }

void Shop::BackButton() {
    // Past this line Game::instance is not null, so CloseShop can be called on it directly.
    if (!IsOverBattle()) return LoadingScreen::Open(*this, BackScene());
    if (HudInventory::instance) HudInventory::instance->UpdateInventory();
    Game::instance->CloseShop();
    engine::Engine::Current().world().Destroy(gameObject());
}
