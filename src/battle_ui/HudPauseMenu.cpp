#include "battle_ui/HudPauseMenu.h"

#include "battle_ui/Hud.h"
#include "battle_ui/HudTheme.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

HudPauseMenu& HudPauseMenu::Build(engine::GameObject& parent, Hud& hud) {
    engine::GameObject& screen = engine::UiLayout::Load(LAYOUT, parent, HudTheme::Style());
    auto& menu = screen.AddComponent<HudPauseMenu>();
    const auto button = [&screen](std::string_view path) -> engine::Button& {
        return engine::UiLayout::Part<engine::Button>(screen, path, LAYOUT);
    };
    button("Panel/Resume").onClick.AddListener([&menu] { menu.Resume(); });
    button("Panel/Restart").onClick.AddListener([&hud] { hud.RestartButton(); });
    button("Panel/Quit").onClick.AddListener([&hud] { hud.QuitButton(); });
    return menu;
}

void HudPauseMenu::OnEnable() { engine::Time::SetTimeScale(0); }

void HudPauseMenu::Update() { engine::Time::SetTimeScale(0); }

void HudPauseMenu::OnDisable() { engine::Time::SetTimeScale(1); }

void HudPauseMenu::Resume() { gameObject().SetActive(false); }
