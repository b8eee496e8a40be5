/*
 * Assembles a battle from the outside in: camera, touch controller, HUD and floating texts first,
 * then the Game object, which is handed pointers to them. Those pointers are set here, before the
 * first frame runs, because the level is loaded only then. The level's name travels through the
 * static Game::levelToLoad, which serves both a direct Build and the scene opened by name.
 */
#include "app/BattleScene.h"

#include "battle/AssetCache.h"
#include "battle/FloatingTextCanvas.h"
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle_ui/ControlsBuilder.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudBuilder.h"
#include "battle_ui/UserInterface.h"
#include "campaign/StartOfGameScroll.h"
#include "campaign/core/CampaignData.h"
#include "economy/RewardEffects.h"
#include "economy/ShopScene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/scene/CameraComponent.h"
#include "siege/SiegeHudBuilder.h"

namespace {

engine::GameObject& CreateScreenEdge(engine::World& world, const std::string& name, float x) {
    engine::GameObject& edge = world.Create(name);
    edge.transform().localPosition = {x, 0, 0};
    auto& box = edge.AddComponent<engine::BoxCollider2D>();
    box.SetSize({BattleScene::EDGE_WIDTH, BattleScene::EDGE_HEIGHT});
    // The edges only mark the ends of the field; nothing bumps into them.
    box.SetTrigger(true);
    return edge;
}

}  // namespace

Game& BattleScene::Build(engine::World& world, const std::string& levelName) {
    Game::levelToLoad = levelName;
    engine::GameObject& view = world.Create("Main Camera");
    view.tag = engine::CameraComponent::MAIN_CAMERA_TAG;
    auto& camera = view.AddComponent<engine::CameraComponent>();
    engine::GameObject& touch = world.Create("UserInterface");
    touch.AddComponent<UserInterface>();
    Hud& hud = HudBuilder::Build(world);
    SiegeHudBuilder::Build(hud);
    RewardEffects::Build(world);
    engine::GameObject& texts = FloatingTextCanvas::Build(world);

    // The centres lie half a width outside the field, at -0.5 and 48.5, so the inner sides of the
    // one-wide boxes fall exactly on 0 and 48.
    engine::GameObject& left = CreateScreenEdge(world, "ScreenEdgeLeft", -EDGE_WIDTH / 2);
    engine::GameObject& right = CreateScreenEdge(world, "ScreenEdgeRight", FIELD_WIDTH + EDGE_WIDTH / 2);

    engine::GameObject& object = world.Create("Game");
    object.AddComponent<engine::AudioSourceComponent>().music = true;
    AssetCache& cache = object.AddComponent<AssetCache>();
    Game& game = object.AddComponent<Game>();
    game.view = &hud;
    game.screenEdgeLeft = &left;
    game.screenEdgeRight = &right;
    game.tutorialMessage = hud.tutorialMessage;
    game.assetCache = &cache;
    game.mainCamera = &camera;
    game.screenSpaceCanvas = &texts;
    game.defaultVolumeProfile = Level::DEFAULT_VOLUME_PROFILE;
    ControlsBuilder::Build(world, hud, game);
    // Refused while a shop is open, so a second one is not built on top, and once the battle has
    // ended. The handler holds game and world by reference and must not outlive them.
    hud.openShop = [&game, &world] {
        if (game.isShopOpen || game.HasEnded()) return;
        game.OpenShop();
        ShopScene::BuildOverBattle(world);
    };
    if (CampaignData::IsCampaignLevel(levelName)) StartOfGameScroll::Build(hud.gameObject());
    return game;
}

void BattleScene::Register(engine::SceneManager& scenes) {
    // The name is read when the scene is opened, not when it is registered, so whoever opens the
    // scene sets levelToLoad first.
    scenes.Register(SCENE_NAME, [](engine::World& world) { Build(world, Game::levelToLoad); });
}
