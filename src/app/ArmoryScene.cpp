/*
 * Fills the armory's page and wires the bar's three buttons to the one ArmoryMenu that runs it.
 * The click handlers hold that menu by reference, so it has to outlive the buttons that call it.
 */
#include "app/ArmoryScene.h"

#include "app/core/BaseButton.h"
#include "app/core/MenuKeys.h"
#include "app/core/MenuMusic.h"
#include "battle_ui/MenuScreen.h"
#include "economy/ArmoryMenu.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

void ArmoryScene::Build(engine::World& world) {
    engine::GameObject& screen = MenuScreen::Build(world, LAYOUT);
    MenuMusic::Ensure(world);
    const auto button = [&screen](std::string_view path) -> engine::Button& {
        return engine::UiLayout::Part<engine::Button>(screen, path, LAYOUT);
    };
    // Looked up as a RectTransform only to reach the game object behind it, which BuildPage takes
    // as the page.
    engine::GameObject& page = engine::UiLayout::Part<engine::RectTransform>(screen, "Page", LAYOUT).gameObject();
    ArmoryMenu& menu = ArmoryMenu::BuildPage(page);
    button("Bar/Back").onClick.AddListener([&menu] { menu.MapButton(); });
    button("Bar/Shop").onClick.AddListener([&menu] { menu.ShopButton(); });
    button("Bar/Skins").onClick.AddListener([&menu] { menu.SkinButton(); });
    auto& keys = screen.AddComponent<MenuKeys>();
    keys.back = &button("Bar/Back");
    keys.defaultButton = &button("Bar/Back");
    screen.AddComponent<BaseButton>();
}
