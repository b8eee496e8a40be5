/*
 * Builds a small placeholder menu entirely in code, without a layout: a camera, an event system
 * and one panel with texts and a button. The button starts a routine that loads the battle scene
 * again. Game::levelToLoad is only read here, so the level named on the panel stays the one that
 * is set.
 */
#include "app/MenuStubScene.h"

#include "app/BattleScene.h"
#include "app/core/LoadingScreen.h"
#include "battle/Game.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudWidgets.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"

namespace {

using Spot = HudWidgets::Spot;
using namespace HudStyle;

constexpr float SCENE_CHANGE_MINIMUM_SECONDS = 0.25f;

// The flag is static and set before loading begins, so it is already in place when the battle
// scene is built. The loading routine runs on the button itself.
void BackToBattle(engine::Button& button) {
    Hud::startNextBattleAtOnce = true;
    button.StartRoutine(LoadingScreen::LoadLevel(BattleScene::SCENE_NAME, true, SCENE_CHANGE_MINIMUM_SECONDS));
}

}  // namespace

void MenuStubScene::Build(engine::World& world) {
    HudWidgets::UseDefaultLanguage();
    engine::GameObject& view = world.Create("Main Camera");
    view.tag = engine::CameraComponent::MAIN_CAMERA_TAG;
    view.AddComponent<engine::CameraComponent>().backgroundColor = Hex(0x121820);
    world.Create("EventSystem").AddComponent<engine::EventSystem>();

    engine::GameObject& root = world.Create("Menu");
    // Kept off while its children are added, and switched on at the end when the whole tree and
    // the button's listener are in place.
    root.SetActive(false);
    root.AddComponent<engine::UiCanvas>();
    root.AddComponent<engine::RectTransform>();
    engine::GameObject& panel = HudWidgets::Element(root, "Panel", Spot::Centered({0, 0}, {620, 360}));
    HudWidgets::Panel(panel, PANEL_EDGE, engine::ImageShape::ROUNDED_RECTANGLE, 24);
    // The radius 21 is the panel's 24 less the 3 given to Fill, which keeps the border even around
    // the corners.
    HudWidgets::Panel(HudWidgets::Element(panel, "Face", Spot::Fill(3)), PANEL_SOLID,
                      engine::ImageShape::ROUNDED_RECTANGLE, 21);
    HudWidgets::Label(HudWidgets::Element(panel, "Title", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, -32}, {560, 60})),
                      "Statuefall", 50, GOLD, engine::HorizontalAlign::CENTER, true);
    HudWidgets::Term(HudWidgets::Element(panel, "Message", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, -116}, {560, 40})),
                     "Menu/ComingSoon", 24, TEXT_DIM);
    HudWidgets::Term(HudWidgets::Element(panel, "Level", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, -162}, {560, 30})),
                     "", 20, FRIENDLY_LIGHT)
        .SetTerm("Menu/LastBattle", {"level", Game::levelToLoad});
    engine::Button& back = HudWidgets::WideButton(panel, "Back To Battle", "Menu/BackToBattle", HudIcons::Resume(), FRIENDLY,
                                                  Spot::Pinned({0.5f, 0}, {0.5f, 0}, {0, 36}, {340, 68}));
    back.onClick.AddListener([&back] { BackToBattle(back); });
    root.SetActive(true);
}
