/*
 * Lays out the menu screen, connects its widgets to the SiegeMenu component and fills in the
 * stored best wave. Build finds the parts by path and hooks up the buttons and keys; Start later
 * reads the record once and shows either the score or its placeholder. Both buttons leave through
 * the loading screen.
 */
#include "siege/SiegeMenu.h"

#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MainMusicTheme.h"
#include "app/core/MenuKeys.h"
#include "battle/Game.h"
#include "battle_ui/MenuScreen.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "siege/SiegeRecord.h"

void SiegeMenu::Build(engine::World& world) {
    engine::GameObject& screen = MenuScreen::Build(world, LAYOUT);
    MainMusicTheme::Ensure(world);
    auto& menu = screen.AddComponent<SiegeMenu>();
    // The return type T cannot be deduced from the path, so callers have to name it through
    // operator().
    const auto part = [&screen]<class T>(std::string_view path) -> T& {
        return engine::UiLayout::Part<T>(screen, path, LAYOUT);
    };
    menu.bestScore = &part.operator()<engine::Text>("Record/Score");
    menu.noScoreYet = &part.operator()<engine::RectTransform>("Record/NoScore").gameObject();
    engine::Button& play = part.operator()<engine::Button>("Play");
    engine::Button& back = part.operator()<engine::Button>("Back");
    play.onClick.AddListener([&menu] { menu.PlayButton(); });
    back.onClick.AddListener([&menu] { menu.BackButton(); });
    auto& keys = screen.AddComponent<MenuKeys>();
    keys.back = &back;
    keys.defaultButton = &play;
    screen.AddComponent<BaseButton>();
}

void SiegeMenu::Describe(engine::Fields& f) {
    f.reference("bestScore", bestScore);
    f.reference("noScoreYet", noScoreYet);
}

void SiegeMenu::Start() {
    const int best = SiegeRecord::GetBestWave();
    bestScore->SetText(std::to_string(best));
    // GetBestWave never returns less than 0, so exactly one of the two objects is active.
    bestScore->gameObject().SetActive(best > 0);
    noScoreYet->SetActive(best == 0);
}

void SiegeMenu::PlayButton() {
    // The level travels through this static, not through Open, so it is set first.
    Game::levelToLoad = WAVES_LEVEL;
    LoadingScreen::Open(*this, "Game", true);
}

void SiegeMenu::BackButton() { LoadingScreen::Open(*this, BACK_SCENE); }
