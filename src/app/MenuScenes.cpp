/*
 * Ties each menu scene's name to the function that builds it. The builders are passed along, not
 * called, so registering creates no screen.
 */
#include "app/MenuScenes.h"

#include "app/ArmoryScene.h"
#include "app/InfoPages.h"
#include "app/MainMenu.h"
#include "app/PlayMenu.h"
#include "app/StandInScreen.h"
#include "app/TournamentScreen.h"
#include "app/VisualKinds.h"
#include "campaign/CampaignMenu.h"
#include "campaign/MapMenu.h"
#include "economy/ShopScene.h"
#include "economy/SkinShop.h"
#include "siege/SiegeMenu.h"

void MenuScenes::Register(engine::SceneManager& scenes) {
    // The menus' layouts name the small visual components.
    VisualKinds::Register();
    scenes.Register(MainMenu::SCENE_NAME, MainMenu::Build);
    scenes.Register(PlayMenu::SCENE_NAME, PlayMenu::Build);
    scenes.Register(CampaignMenu::SCENE_NAME, CampaignMenu::Build);
    scenes.Register(MapMenu::SCENE_NAME, MapMenu::Build);
    scenes.Register(ArmoryScene::SCENE_NAME, ArmoryScene::Build);
    scenes.Register(ShopScene::SCENE_NAME, ShopScene::Build);
    // PlayMenu opens the guide by the literal "GameGuide", so GUIDE_SCENE must keep that value.
    // The same holds for "CampaignMenu" and "PlayMenu", which other menus also write as literals.
    scenes.Register(InfoPages::GUIDE_SCENE, InfoPages::BuildGuide);
    scenes.Register(TournamentScreen::SCENE_NAME, TournamentScreen::Build);
    scenes.Register(SkinShop::SCENE_NAME, SkinShop::Build);
    scenes.Register(SiegeMenu::SCENE_NAME, SiegeMenu::Build);
    StandInScreen::Register(scenes);
}
