#include "app/MenuScenes.h"

#include "app/ArmoryScene.h"
#include "app/InfoPages.h"
#include "app/MainMenu.h"
#include "app/PlayMenu.h"
#include "app/StandInScreen.h"
#include "campaign/CampaignMenu.h"
#include "campaign/MapMenu.h"
#include "economy/ShopScene.h"
#include "economy/SkinShop.h"
#include "siege/SiegeMenu.h"

void MenuScenes::Register(engine::SceneManager& scenes) {
    scenes.Register(MainMenu::SCENE_NAME, MainMenu::Build);
    scenes.Register(PlayMenu::SCENE_NAME, PlayMenu::Build);
    scenes.Register(CampaignMenu::SCENE_NAME, CampaignMenu::Build);
    scenes.Register(MapMenu::SCENE_NAME, MapMenu::Build);
    scenes.Register(ArmoryScene::SCENE_NAME, ArmoryScene::Build);
    scenes.Register(ShopScene::SCENE_NAME, ShopScene::Build);
    scenes.Register(InfoPages::GUIDE_SCENE, InfoPages::BuildGuide);
    scenes.Register(SkinShop::SCENE_NAME, SkinShop::Build);
    scenes.Register(SiegeMenu::SCENE_NAME, SiegeMenu::Build);
    StandInScreen::Register(scenes);
}
