/*
 * Registers one builder per row of a small table and builds each informational scene from the same
 * layout. The row supplies the title and message terms, while the scene name decides the music and
 * whether the site link appears. The Back button and the menu keys share one button, which leads
 * to the play menu.
 */
#include "app/StandInScreen.h"

#include <array>

#include "app/OpenUrl.h"
#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MainMusicTheme.h"
#include "app/core/MenuKeys.h"
#include "app/core/MenuMusic.h"
#include "battle_ui/MenuScreen.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace {
struct Screen {
    std::string_view scene, title, message;
};
constexpr std::array<Screen, 2> SCREENS = {{
    {"Credits", "Menu/Credits", "Menu/CreditsText"},
    {"Achievements", "Menu/Achievements", "Menu/AchievementsComing"},
}};

const Screen& Find(std::string_view scene) {
    for (const Screen& screen : SCREENS)
        if (screen.scene == scene) return screen;
    // A scene missing from the table gets the first row, so it would show the credits' texts.
    return SCREENS.front();
}
}  // namespace

void StandInScreen::Register(engine::SceneManager& scenes) {
    for (const Screen& screen : SCREENS) {
        const std::string name(screen.scene);
        // The builder runs later, so it captures its own copy of the name instead of the loop's
        // variable.
        scenes.Register(name, [name](engine::World& world) { Build(world, name); });
    }
}

void StandInScreen::Build(engine::World& world, const std::string& scene) {
    const Screen& look = Find(scene);
    engine::GameObject& root = MenuScreen::Build(world, LAYOUT);
    if (MenuMusic::StaysIn(scene)) MenuMusic::Ensure(world);
    if (MainMusicTheme::PlaysIn(scene)) MainMusicTheme::Ensure(world);
    auto& screen = root.AddComponent<StandInScreen>();
    screen.scene = scene;
    engine::UiLayout::Part<engine::Text>(root, "Panel/Title", LAYOUT).SetTerm(std::string(look.title));
    engine::UiLayout::Part<engine::Text>(root, "Panel/Message", LAYOUT).SetTerm(std::string(look.message));
    engine::Button& back = engine::UiLayout::Part<engine::Button>(root, "Panel/Back", LAYOUT);
    back.onClick.AddListener([&screen] { screen.Back(); });
    // Only the credits activate the link; other scenes leave it as the layout has it.
    if (scene == "Credits") {
        engine::Button& link = engine::UiLayout::Part<engine::Button>(root, "Panel/Link", LAYOUT);
        link.gameObject().SetActive(true);
        link.onClick.AddListener([] { OpenUrl::OpenURL(SITE); });
    }
    auto& keys = root.AddComponent<MenuKeys>();
    keys.back = &back;
    keys.defaultButton = &back;
    root.AddComponent<BaseButton>();
}

void StandInScreen::Back() { LoadingScreen::Open(*this, BACK_SCENE); }
