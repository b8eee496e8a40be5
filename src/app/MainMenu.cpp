/*
 * Builds the main menu from its layout and connects its buttons to scene changes. Build only wires
 * the parts and puts the splash over them on the first visit, while Start prepares the services
 * and fills the language picker. Buttons that lead to the shop or the waves mode first remove the
 * menu music and set a static value for the scene they open.
 */
#include "app/MainMenu.h"

#include "app/LanguageSelectMenu.h"
#include "app/Preloader.h"
#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MainMusicTheme.h"
#include "app/core/MenuKeys.h"
#include "app/core/MenuMusic.h"
#include "app/core/SoundManager.h"
#include "app/core/SoundToggles.h"
#include "app/visuals/TitleFadeIn.h"
#include "battle/Game.h"
#include "battle_ui/MenuScreen.h"
#include "economy/Shop.h"
#include "economy/core/ShopData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayout.h"

namespace {
// The splash's title grows and brightens while the menu gets ready behind it.
void FadeInSplashTitle(engine::GameObject& title) {
    // The title itself is scaled, starting at 0.85, and its own CanvasGroup is what the fade works
    // on.
    auto& fade = title.AddComponent<TitleFadeIn>();
    fade._canvasGroup = title.GetComponent<engine::CanvasGroup>();
    fade._scalable = &title;
    fade._initialScale = 0.85f;
    fade._timeTillShown = 1.2f;
}
}  // namespace

void MainMenu::Build(engine::World& world) {
    engine::GameObject& screen = MenuScreen::Build(world, LAYOUT);
    MainMusicTheme::Ensure(world);
    MenuMusic::Ensure(world);
    auto& menu = screen.AddComponent<MainMenu>();
    const auto button = [&screen](std::string_view path) -> engine::Button& {
        return engine::UiLayout::Part<engine::Button>(screen, path, LAYOUT);
    };
    button("Play").onClick.AddListener([&menu] { menu.PlayButton(); });
    button("PlayMenu").onClick.AddListener([&menu] { menu.PlayMenuButton(); });
    button("Store").onClick.AddListener([&menu] { menu.StoreButton(); });
    button("Skins").onClick.AddListener([&menu] { menu.SkinButton(); });
    button("Waves").onClick.AddListener([&menu] { menu.SiegeButton(); });
    button("Language").onClick.AddListener([&menu] { menu.LanguageButton(); });
    menu.musicToggle = &engine::UiLayout::Part<engine::Toggle>(screen, "Music", LAYOUT);
    menu.effectsToggle = &engine::UiLayout::Part<engine::Toggle>(screen, "Effects", LAYOUT);
    menu.languageSelectMenu = &LanguageSelectMenu::Build(screen, LAYOUT);
    screen.AddComponent<MenuKeys>().defaultButton = &button("Play");
    screen.AddComponent<BaseButton>();
    // Cover returns null once the splash has been shown in this run, and the title then gets no
    // fade. The dim layer and the language panel are handed over so the splash can hide them when
    // it starts.
    if (Preloader::Cover(*screen.FindChild("Preloader"), {screen.FindChild("Dim"), screen.FindChild("Languages")}))
        FadeInSplashTitle(*screen.FindChild("Preloader/Title"));
}

void MainMenu::Describe(engine::Fields& f) {
    f.reference("musicToggle", musicToggle);
    f.reference("effectsToggle", effectsToggle);
    f.reference("languageSelectMenu", languageSelectMenu);
}

void MainMenu::Start() {
    // The picker has no Start of its own, so its cards are created here.
    if (languageSelectMenu) languageSelectMenu->Load();
    LoadingScreen::Init();
    ShopData::Load();
    SoundManager::Init();
    engine::Time::SetTimeScale(1);
    SoundToggles::BlendToSettings();
    SoundToggles::Bind(musicToggle, effectsToggle);
}

void MainMenu::PlayButton() { LoadingScreen::Open(*this, "CampaignMenu"); }

void MainMenu::PlayMenuButton() { LoadingScreen::Open(*this, "PlayMenu"); }

// The store and the skins open the same scene, and shouldOpenSkinShop tells them apart. It is
// static and keeps its last value, so both buttons must set it: without the line here, a visit to
// the skins would carry over to the store.
void MainMenu::StoreButton() {
    MenuMusic::RemoveNow();
    Shop::shouldOpenSkinShop = false;
    LoadingScreen::Open(*this, "Shop");
}

void MainMenu::SkinButton() {
    MenuMusic::RemoveNow();
    Shop::shouldOpenSkinShop = true;
    LoadingScreen::Open(*this, "Shop");
}

void MainMenu::SiegeButton() {
    // The level has to be chosen before the scene change is requested, since Open is given only
    // the scene's name and not the level.
    MenuMusic::RemoveNow();
    Game::levelToLoad = WAVES_LEVEL;
    LoadingScreen::Open(*this, "Game", true);
}

void MainMenu::LanguageButton() {
    if (languageSelectMenu) languageSelectMenu->Show();
}
