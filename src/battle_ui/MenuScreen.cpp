/*
 * Sets up a menu scene in a given world and returns what the layout loader built.
 */
#include "battle_ui/MenuScreen.h"

#include "battle_ui/HudStyle.h"
#include "battle_ui/HudTheme.h"
#include "battle_ui/HudWidgets.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLayout.h"

namespace {
constexpr engine::Color BACKGROUND = HudStyle::Hex(0x121820);
}

engine::GameObject& MenuScreen::Build(engine::World& world, std::string_view layout) {
    // Comes before the load, so that a language is in place when the layout's texts are made.
    HudWidgets::UseDefaultLanguage();
    engine::GameObject& view = world.Create("Main Camera");
    view.tag = engine::CameraComponent::MAIN_CAMERA_TAG;
    view.AddComponent<engine::CameraComponent>().backgroundColor = BACKGROUND;
    world.Create("EventSystem").AddComponent<engine::EventSystem>();
    return engine::UiLayout::Load(layout, world, HudTheme::Style());
}
