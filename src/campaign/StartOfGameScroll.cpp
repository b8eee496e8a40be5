/*
 * Builds the scroll from its layout and drives it from Update. The first Update with both a game
 * and a level decides once whether to fill and show the scroll; later ones only watch for a battle
 * that has started in the meantime. The Start button leads to Close, which hands over to Game.
 */
#include "campaign/StartOfGameScroll.h"

#include "app/core/MenuKeys.h"
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle_ui/HudTextWrap.h"
#include "battle_ui/HudTheme.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace {
engine::Text& TextAt(engine::GameObject& screen, std::string_view path) {
    return engine::UiLayout::Part<engine::Text>(screen, path, StartOfGameScroll::LAYOUT);
}
}  // namespace

StartOfGameScroll& StartOfGameScroll::Build(engine::GameObject& parent) {
    engine::GameObject& screen = engine::UiLayout::Load(LAYOUT, parent, HudTheme::Style());
    // On the canvas, which stays active while the scroll itself is hidden.
    auto& scroll = parent.AddComponent<StartOfGameScroll>();
    scroll.screen = &screen;
    scroll.title = &TextAt(screen, "Scroll/Title");
    scroll.description = &TextAt(screen, "Scroll/Description");
    scroll.objective = &TextAt(screen, "Scroll/Objective");
    auto& wrap = scroll.description->gameObject().AddComponent<HudTextWrap>();
    wrap.text = scroll.description;
    auto& start = engine::UiLayout::Part<engine::Button>(screen, "Scroll/Start", LAYOUT);
    start.onClick.AddListener([&scroll] { scroll.Close(); });
    auto& keys = screen.AddComponent<MenuKeys>();
    keys.defaultButton = &start;
    return scroll;
}

void StartOfGameScroll::Describe(engine::Fields& f) {
    f.reference("title", title);
    f.reference("description", description);
    f.reference("objective", objective);
    f.reference("screen", screen);
}

void StartOfGameScroll::Update() {
    const Game* game = Game::instance;
    if (!game || !Level::instance) return;
    // The flag is set even when the battle has already started, so the scroll cannot appear later.
    // In that case Load is skipped, and the branch below hides a screen still active on the next
    // Update.
    if (!isLoaded) {
        isLoaded = true;
        if (!game->hasStarted) Load();
    } else if (game->hasStarted && screen && screen->activeSelf()) {
        screen->SetActive(false);  // started by its script or the command line meanwhile
    }
}

void StartOfGameScroll::Load() {
    if (screen) screen->SetActive(true);
    // Stops scaled time while the player reads. Close does not set the scale back itself; it calls
    // Game::DelayedStartGame.
    engine::Time::SetTimeScale(0);
    const Level& level = *Level::instance;
    if (title) title->SetText(engine::Localization::GetTranslation(level.title));
    if (description) description->SetText(engine::Localization::GetTranslation(level.description));
    if (objective) objective->SetText(engine::Localization::GetTranslation(level.toWin));
}

void StartOfGameScroll::Close() {
    if (screen) screen->SetActive(false);
    if (Game::instance && !Game::instance->hasStarted) Game::instance->DelayedStartGame();
}
