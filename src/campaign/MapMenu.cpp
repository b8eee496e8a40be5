/*
 * Builds the map screen from its layout and then keeps its counters up to date. Build adds the
 * components to an inactive screen, hands them their parts and connects the buttons, then turns
 * the screen on. The trail and the finished-campaign map share one set of map points, so both use
 * the same positions. Once running, the menu polls the saved data for its counters and opens other
 * scenes on request.
 */
#include "campaign/MapMenu.h"

#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MainMusicTheme.h"
#include "app/core/MenuKeys.h"
#include "battle_ui/MenuScreen.h"
#include "campaign/CampaignFinishedMap.h"
#include "campaign/MapTrail.h"
#include "campaign/core/CampaignData.h"
#include "economy/ArmoryMenu.h"
#include "economy/core/ShopData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

void MapMenu::Build(engine::World& world) {
    engine::GameObject& screen = MenuScreen::Build(world, LAYOUT);
    MainMusicTheme::Ensure(world);
    screen.SetActive(false);  // every part wired before the trail starts
    const auto button = [&screen](std::string_view path) -> engine::Button& {
        return engine::UiLayout::Part<engine::Button>(screen, path, LAYOUT);
    };
    auto& menu = screen.AddComponent<MapMenu>();
    menu.gemsText = &engine::UiLayout::Part<engine::Text>(screen, "Gems/Count", LAYOUT);
    menu.upgradePointsText = &engine::UiLayout::Part<engine::Text>(screen, "Points/Count", LAYOUT);
    menu.gemsToSpendNotification = screen.FindChild("Gems/Notification");
    menu.upgradePointsToSpendNotification = screen.FindChild("Points/Notification");
    auto& trail = screen.AddComponent<MapTrail>();
    trail.firstDot = screen.FindChild("Trail/Dot");
    trail.mapPoints = screen.FindChild("MapPoints");
    trail.playButton = &button("PlayButton").gameObject();
    // The listeners hold references to components rather than copies, so these must live as long
    // as the buttons that call them. Here they sit on the same screen.
    button("PlayButton").onClick.AddListener([&trail] { trail.PlayButton(); });
    engine::GameObject& levels = *screen.FindChild("LevelButtons");
    auto& finished = levels.AddComponent<CampaignFinishedMap>();
    finished.buttonTemplate = &button("LevelButtons/LevelButton").gameObject();
    finished.mapPoints = trail.mapPoints;
    button("Back").onClick.AddListener([&menu] { menu.Back(); });
    button("Armory").onClick.AddListener([&menu] { menu.LoadArmory(); });
    button("Shop").onClick.AddListener([&menu] { menu.LoadShop(); });
    // Must come before the finished flag is read, since the hint's text depends on it.
    CampaignData::Load();
    if (CampaignData::isCampaignFinished)
        engine::UiLayout::Part<engine::Text>(screen, "Hint", LAYOUT).SetTerm("Map/HintFinished");
    auto& keys = screen.AddComponent<MenuKeys>();
    keys.back = &button("Back");
    keys.defaultButton = &button("PlayButton");
    screen.AddComponent<BaseButton>();
    screen.SetActive(true);
}

void MapMenu::Describe(engine::Fields& f) {
    f.reference("gemsText", gemsText);
    f.reference("upgradePointsText", upgradePointsText);
    f.reference("gemsToSpendNotification", gemsToSpendNotification);
    f.reference("upgradePointsToSpendNotification", upgradePointsToSpendNotification);
}

void MapMenu::Start() {
    ShopData::Load();
    // The time scale is shared by all scenes, so one left at another value would carry over to the
    // map.
    engine::Time::SetTimeScale(1);
}

void MapMenu::FixedUpdate() {
    // The counters are read again on each fixed step, so a change in gems or points shows without
    // any event. Each part may be null and is then passed over.
    CampaignData::Load();
    if (gemsText) gemsText->SetText(std::to_string(ShopData::gems));
    if (upgradePointsText) upgradePointsText->SetText(std::to_string(CampaignData::upgradePoints));
    // The gem mark needs GEMS_TO_SPEND: 19 gems hide it and 20 show it. A single upgrade point is
    // enough for the other mark.
    if (gemsToSpendNotification) gemsToSpendNotification->SetActive(ShopData::gems >= GEMS_TO_SPEND);
    if (upgradePointsToSpendNotification) upgradePointsToSpendNotification->SetActive(CampaignData::upgradePoints > 0);
}

void MapMenu::LoadArmory() {
    ArmoryMenu::justCameFromMap = true;
    // Notes the scene being left while it is still the active one; LoadShop does the same, but
    // Back leaves the note as it was.
    CampaignData::lastScene = engine::Engine::Current().scenes().activeScene();
    LoadingScreen::Open(*this, "Armory");
}

void MapMenu::LoadShop() {
    CampaignData::lastScene = engine::Engine::Current().scenes().activeScene();
    LoadingScreen::Open(*this, "Shop");
}

void MapMenu::Back() { LoadingScreen::Open(*this, "MainMenu"); }
