/*
 * Loads the pause screen from its layout, connects its buttons and sound switches, and holds the
 * game's time still while the screen is active. Activating the object stops time and deactivating
 * it starts time again, so Resume only has to switch the object off.
 */
#include "battle_ui/HudPauseMenu.h"

#include "app/core/MenuKeys.h"
#include "app/core/SoundToggles.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudTheme.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayout.h"

HudPauseMenu& HudPauseMenu::Build(engine::GameObject& parent, Hud& hud) {
    engine::GameObject& screen = engine::UiLayout::Load(LAYOUT, parent, HudTheme::Style());
    auto& menu = screen.AddComponent<HudPauseMenu>();
    const auto button = [&screen](std::string_view path) -> engine::Button& {
        return engine::UiLayout::Part<engine::Button>(screen, path, LAYOUT);
    };
    button("Panel/Resume").onClick.AddListener([&menu] { menu.Resume(); });
    // The Hud is captured by reference, so it must outlive this screen's buttons.
    button("Panel/Restart").onClick.AddListener([&hud] { hud.RestartButton(); });
    button("Panel/Quit").onClick.AddListener([&hud] { hud.QuitButton(); });
    menu.toggleMusic = &engine::UiLayout::Part<engine::Toggle>(screen, "Panel/Music", LAYOUT);
    menu.toggleSound = &engine::UiLayout::Part<engine::Toggle>(screen, "Panel/Effects", LAYOUT);
    SoundToggles::Bind(menu.toggleMusic, menu.toggleSound);
    // Escape is the battle's own pause switch; Enter resumes.
    screen.AddComponent<MenuKeys>().defaultButton = &button("Panel/Resume");
    return menu;
}

void HudPauseMenu::Describe(engine::Fields& f) {
    f.reference("toggleMusic", toggleMusic);
    f.reference("toggleSound", toggleSound);
}

// Both switches show the stored settings, which the main menu may have changed since.
void HudPauseMenu::OnEnable() {
    engine::Time::SetTimeScale(0);
    SoundToggles::Show(toggleMusic, toggleSound);
}

// Repeats the zero each frame, so a time scale set elsewhere while the menu is open does not last.
void HudPauseMenu::Update() { engine::Time::SetTimeScale(0); }

// Goes back to 1, not to whatever scale was in force before the pause.
void HudPauseMenu::OnDisable() { engine::Time::SetTimeScale(1); }

void HudPauseMenu::Resume() { gameObject().SetActive(false); }
