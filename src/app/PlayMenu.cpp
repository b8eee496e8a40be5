/*
 * Builds the play menu from its layout and connects its buttons. Most of them go through Open,
 * which hands the scene's name to the loading screen. The waves mode has its own path because it
 * must also stop the menu music and choose a level.
 */
#include "app/PlayMenu.h"

#include "app/AreYouSureForTournament.h"
#include "app/MainMenu.h"
#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MenuKeys.h"
#include "app/core/MenuMusic.h"
#include "battle/Game.h"
#include "battle_ui/MenuScreen.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

void PlayMenu::Build(engine::World& world) {
    engine::GameObject& screen = MenuScreen::Build(world, LAYOUT);
    MenuMusic::Ensure(world);
    auto& menu = screen.AddComponent<PlayMenu>();
    const auto button = [&screen](std::string_view path) -> engine::Button& {
        return engine::UiLayout::Part<engine::Button>(screen, path, LAYOUT);
    };
    button("Play").onClick.AddListener([&menu] { menu.PlayButton(); });
    button("Waves").onClick.AddListener([&menu] { menu.SiegeButton(); });
    button("Guide").onClick.AddListener([&menu] { menu.Open("GameGuide"); });
    button("Credits").onClick.AddListener([&menu] { menu.Open("Credits"); });
    button("Achievements").onClick.AddListener([&menu] { menu.Open("Achievements"); });
    button("Back").onClick.AddListener([&menu] { menu.BackButton(); });
    AreYouSureForTournament& confirm = AreYouSureForTournament::Build(screen, LAYOUT);
    // The tournament button opens no scene itself: it only shows the confirmation, which is built
    // first so the listener can refer to it.
    button("Tournament").onClick.AddListener([&confirm] { confirm.Show(); });
    auto& keys = screen.AddComponent<MenuKeys>();
    keys.back = &button("Back");
    keys.defaultButton = &button("Play");
    screen.AddComponent<BaseButton>();
}

void PlayMenu::BackButton() { Open(MainMenu::SCENE_NAME); }

void PlayMenu::PlayButton() { Open("CampaignMenu"); }

// Uses the same level constant as the main menu's waves button, so both start the same battle. The
// level is set before the scene change is requested.
void PlayMenu::SiegeButton() {
    MenuMusic::RemoveNow();
    Game::levelToLoad = MainMenu::WAVES_LEVEL;
    LoadingScreen::Open(*this, "Game", true);
}

void PlayMenu::Open(const char* scene) { LoadingScreen::Open(*this, scene); }
