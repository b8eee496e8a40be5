/*
 * Runs one battle from loading to its result. Start loads the level and builds both teams and the
 * mines with time stopped; DelayedStartGame lets time run and builds the starting units. From then
 * on FixedUpdate drives the teams, while Update looks after the pause key, the music and the
 * screen's shape. Win or Lose fixes the result once and leaves the rest to a delayed routine,
 * which in a campaign shows the end screen and updates the slot. The scroll position and the
 * camera range are shared by dragging, direct camera moves and changes of window shape.
 */
#include "battle/Game.h"

#include <cmath>

#include "app/core/LoadingScreen.h"
#include "app/core/SoundManager.h"
#include "battle/AssetCache.h"
#include "battle/Level.h"
#include "battle/LevelFactory.h"
#include "battle/Mine.h"
#include "battle/Statue.h"
#include "battle/StatueDeath.h"
#include "battle/Team.h"
#include "economy/core/ShopData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/RendererComponent.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/Services.h"

Game* Game::instance = nullptr;
// Static, so the choice outlasts this Game object and Restart can load the scene again for the
// same level.
std::string Game::levelToLoad = "Level1";

namespace {

constexpr const char* GEMS_ACHIEVEMENT = "";
constexpr float SCENE_CHANGE_MINIMUM_SECONDS = 0.25f;
constexpr int CAMPAIGN_WIN_GEMS = 200;

engine::World& World() { return engine::Engine::Current().world(); }

float SinceSceneLoad() { return static_cast<float>(engine::Time::timeSinceLevelLoad()); }

// An edge without a collider counts as a box of no size at its position, so its inner and outer
// sides are the same x.
engine::Bounds EdgeBounds(const engine::GameObject* edge) {
    const auto* collider = edge->GetComponent<engine::BoxCollider2D>();
    if (collider) return collider->bounds();
    return {edge->transform().position2D(), {0, 0}};
}

}  // namespace

// Members missing from this list fall back to their initialisers in the class, so a new scene
// setting has to be added here or a copy loses it.
Game::Game(const Game& other)
    : engine::ComponentOf<Game>(other), view(other.view), screenEdgeLeft(other.screenEdgeLeft),
      screenEdgeRight(other.screenEdgeRight), tutorialMessage(other.tutorialMessage), assetCache(other.assetCache),
      defaultVolumeProfile(other.defaultVolumeProfile), mainCamera(other.mainCamera),
      screenSpaceCanvas(other.screenSpaceCanvas), hudBoundary(other.hudBoundary),
      backgroundScrollRect(other.backgroundScrollRect), backgroundViewPort(other.backgroundViewPort),
      backgroundContent(other.backgroundContent) {}

Game::Game() = default;
Game::~Game() = default;

// ---- geometry ----

float Game::BattlefieldScale(float y) {
    // Linear between the two ends: the top gives 0.76, the bottom 1.14 and the middle, y =
    // -3.52685, gives 0.95. A y outside the band is not clamped and carries on along the same
    // line.
    return TOP_SCALE + (BOTTOM_SCALE - TOP_SCALE) * (BATTLEFIELD_TOP - y) / (BATTLEFIELD_TOP - BATTLEFIELD_BOTTOM);
}

void Game::SetRenderLayer(engine::GameObject& object, float y) {
    const engine::Vec2 p = object.transform().position2D();
    object.transform().SetPosition({p.x, p.y, y});
}

void Game::SetRenderLayer(engine::GameObject& object, const engine::GameObject* reference) {
    const float y = reference ? reference->transform().position2D().y : object.transform().position2D().y;
    SetRenderLayer(object, y);
}

int Game::layerOrder(float y) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(-100.0f * y));
}

float Game::ScreenWidth() {
    const engine::Camera camera = instance && instance->mainCamera ? instance->mainCamera->View() : engine::Camera();
    // The orthographic size is half the view's height, so a size of 5 with an aspect of 1.6 gives
    // a width of 16 units.
    return 2 * camera.OrthographicSize() * camera.Aspect();
}

bool Game::IsOnScreen(engine::Vec3 position) {
    const float cameraX = CameraPosition().x;
    const float half = ScreenWidth() / 2;
    return cameraX - half < position.x && position.x < cameraX + half;
}

engine::Vec3 Game::CameraPosition() {
    return instance && instance->mainCamera ? instance->mainCamera->transform().position() : engine::Vec3();
}

// Minutes are not carried into hours: 75 gives 01:15, 599 gives 09:59 and 3600 gives 60:00.
std::string Game::FormatTime(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    std::string text = (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":";
    return text + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

void Game::PlayRandomSound(const std::vector<SoundEffect>& sounds) {
    if (sounds.empty()) return;
    const SoundEffect& sound = sounds[engine::Random::Range(0, static_cast<int>(sounds.size()))];
    SoundManager::PlayRandomSound(sound.clip, CameraPosition(), sound.volume, false, 128,
                                  SoundManager::MIXER_GROUP::DEFAULT);
}

bool Game::IsCampaign() { return Level::instance && Level::instance->GetGameType() == Level::GAME_TYPE::CAMPAIGN; }

bool Game::IsCampaignLevel() { return IsCampaign() && CampaignData::IsSlotsLevel(levelToLoad); }

bool Game::IsSiege() { return Level::instance && Level::instance->GetGameType() == Level::GAME_TYPE::SIEGE; }

float Game::LeftFieldEdge() const { return EdgeBounds(screenEdgeLeft).max().x; }

float Game::RightFieldEdge() const { return EdgeBounds(screenEdgeRight).min().x; }

float Game::StatuesMiddleX() const {
    const float friendlyX = friendlyStatue ? friendlyStatue->X() : Level::StatueSpotX(1);
    const float enemyX = enemyStatue ? enemyStatue->X() : Level::StatueSpotX(-1);
    return (friendlyX + enemyX) / 2;
}

engine::GameObject* Game::SpawnEffect(const std::string& effectName, int /*sortingOrder*/, engine::Vec3 location,
                                      const std::string& layer) {
    // The place is tested before an effect is fetched, so the cache is not asked for a spot out of
    // view. Callers get null then, and also when the cache returns no effect.
    if (!IsOnScreen(location)) return nullptr;
    engine::GameObject* effect = AssetCache::GetEffect(effectName);
    if (!effect) return nullptr;
    if (auto* renderer = effect->GetComponent<engine::RendererComponent>()) renderer->sortingLayer = layer;
    effect->transform().SetPosition(location);
    return effect;
}

// ---- start-up ----

void Game::Start() {
    backgroundMusic = GetComponent<engine::AudioSourceComponent>();
    AssetCache::Init(false);
    // Set before the level loads, because the static geometry helpers read the camera through it.
    instance = this;
    LoadLevel();
    // Time stands still while the battle is set up. DelayedStartGame sets it going again;
    // StartGame by itself does not.
    engine::Time::SetTimeScale(0);
    star = &CreateStar("Star", true);
    enemyStar = &CreateStar("EnemyStar", false);
    pixelsToUnits = mainCamera->ScreenToWorld({1, 1}).x - mainCamera->ScreenToWorld({0, 0}).x;

    // Read only after LoadLevel, which sees to it that there is a level; the walls and statues for
    // the teams are also read at this point.
    Level& level = *Level::instance;
    teams.push_back(std::make_unique<Team>(screenEdgeLeft, friendlyWall, 1, friendlyStatue, level.friendlyTeam));
    // The vector owns the teams, and the plain pointers stay good when it grows, since only the
    // unique_ptrs move.
    friendlyTeam = teams.back().get();
    teams.push_back(std::make_unique<Team>(screenEdgeRight, enemyWall, -1, enemyStatue, level.enemyTeam));
    enemyTeam = teams.back().get();
    if (level.levelType == Level::LEVEL_TYPE::LAST_MAN_STANDING) {
        // Out of play altogether: a hidden statue left in its team would still draw attacks.
        for (Team* team : {friendlyTeam, enemyTeam}) {
            if (!team->statue) continue;
            team->statue->gameObject().SetActive(false);
            std::erase(team->units, team->statue);
        }
    }
    friendlyTeam->SetEnemy(enemyTeam);
    enemyTeam->SetEnemy(friendlyTeam);
    // Needs both teams, since mines are placed from their castles and shifted by their offsets.
    InitMines();
    level.LoadAi();
    if (tutorialMessage) tutorialMessage->SetActive(false);
    if (view) view->Refresh();
    // Comes before the camera is placed, because SetCameraPosition clamps to the range worked out
    // here.
    SetUpScrollRect();
    SetCameraPosition(screenEdgeLeft->transform().position2D().x, 1);
}

void Game::LoadLevel() {
    Level* level = nullptr;
    if (engine::GameObject* tagged = World().FindWithTag("Level")) level = tagged->GetComponent<Level>();
    if (!level) {
        // The loaded original is only a pattern: it is destroyed at the end of this block, and the
        // instantiated object is what the battle uses.
        std::unique_ptr<engine::GameObject> original = LevelFactory::Load(levelToLoad);
        engine::GameObject& object = World().Instantiate(*original);
        object.name = levelToLoad;
        level = object.GetComponent<Level>();
    }
    level->LoadLevel();
    const std::string& profile = level->GetVolumeProfile().empty() ? defaultVolumeProfile : level->GetVolumeProfile();
    if (profile.empty()) engine::Log::Write("[Game] There is not volume profile for level " + levelToLoad);
    else globalVolumeProfile = profile;
}

void Game::InitMines() {
    const Level& level = *Level::instance;
    if (level.goldDistrubtionType == Level::GOLD_DISTRIBUTION_TYPE::NONE) return;
    // Gold rush passes through the switch in InitMinesForATeam without a mine, while
    // InitMinesForGoldRush returns at once for other distributions, so the layouts do not add up.
    InitMinesForATeam(*friendlyTeam);
    if (level.levelType == Level::LEVEL_TYPE::STANDARD) InitMinesForATeam(*enemyTeam);
    InitMinesForGoldRush();
}

namespace {
float BandHeight(float fraction) {
    // The fraction runs downwards: 0 is the top of the band, 1 the bottom, and 0.8 gives about
    // -4.27.
    return Game::BATTLEFIELD_TOP + (Game::BATTLEFIELD_BOTTOM - Game::BATTLEFIELD_TOP) * fraction;
}
}  // namespace

void Game::InitMinesForATeam(const Team& team) {
    const float x0 = team.castle->transform().position2D().x;
    // Turns distances from the castle towards the other side: with the enemy castle at x = 20, a
    // distance of 14 gives 20 - 14 = 6.
    const float d = static_cast<float>(team.direction);
    switch (Level::instance->goldDistrubtionType) {
        case Level::GOLD_DISTRIBUTION_TYPE::STANDARD:
            InitMine({x0 + 10.5f * d, BandHeight(0.8f)}, &team);
            InitMine({x0 + 10.5f * d + 0.25f, BandHeight(0.2f)}, &team);
            InitMine({x0 + 14 * d, BandHeight(0.5f)}, &team);
            InitMine({x0 + 17.5f * d, BandHeight(0.8f)}, &team);
            break;
        case Level::GOLD_DISTRIBUTION_TYPE::LIMITED:
            InitMine({x0 + 12 * d, BandHeight(0.6f)}, &team);
            // Mirrored for the enemy: taken as an absolute offset it would lie behind the
            // enemy's end of the field.
            InitMine({x0 + (10.5f + 12) * d, BandHeight(0.4f)}, &team);
            break;
        default:
            break;
    }
}

void Game::InitMinesForGoldRush() {
    if (Level::instance->goldDistrubtionType != Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH) return;
    struct Spot {
        float dx, fraction;
        bool friendly;
    };
    // dx is measured from the middle between the statues, negative on the friendly side and
    // positive on the enemy's. The team chosen just decides whose offset InitMine applies. With
    // statues at -20 and 30 the middle is 5, so -10.5 lands at -5.5 before that offset.
    static constexpr Spot SPOTS[] = {
        {-10.5f, 0.2f, true}, {-10.5f, 0.8f, true}, {10.5f, 0.2f, false}, {10.5f, 0.8f, false},
        {-1.5f, 0.5f, true},  {1.5f, 0.5f, false},  {-1.5f, 0.2f, true},  {1.5f, 0.8f, false},
        {-3.5f, 0.8f, true},  {3.5f, 0.2f, false},  {-3.5f, 0.2f, true},  {3.5f, 0.8f, false},
        {-5.5f, 0.4f, true},  {5.5f, 0.7f, false},  {-4.8f, 0.7f, true},  {4.8f, 0.4f, false},
    };
    const float middle = StatuesMiddleX();
    for (const Spot& spot : SPOTS)
        InitMine({middle + spot.dx, BandHeight(spot.fraction)}, spot.friendly ? friendlyTeam : enemyTeam);
}

void Game::InitMine(engine::Vec2 position, const Team* team) {
    if (team) position.x += team->GetXOffsetFromY(position.x, position.y);
    engine::GameObject& object = World().Instantiate(Mine::Template(), engine::Vec3(position, 0));
    mines.push_back(object.GetComponent<Mine>());
}

// A level that starts its own battle and the closing of the start-of-level scroll both ask.
void Game::StartGame() {
    if (hasStarted) return;
    // Set before any unit is built, so a second request finds it and does not build the starting
    // units twice.
    hasStarted = true;
    Level& level = *Level::instance;
    for (UnitType type : level.friendlyTeam.startingUnits) friendlyTeam->BuildUnit(type, true);
    for (UnitType type : level.enemyTeam.startingUnits) enemyTeam->BuildUnit(type, true);
    if (level.levelType != Level::LEVEL_TYPE::STANDARD) return;
    for (int i = 0; i < difficultyModifers.extraMiners; ++i) enemyTeam->BuildUnit(UnitType::MINER, true);
}

void Game::DelayedStartGame() {
    engine::Time::SetTimeScale(1);
    StartGame();
}

bool Game::IsPaused() const { return engine::Time::timeScale() == 0; }

// ---- the loops ----

void Game::FixedUpdate() {
    if (!friendlyTeam) return;
    friendlyTeam->Update();
    enemyTeam->Update();
}

void Game::Update() {
    const bool escape = engine::Engine::Current().input().GetKeyDown(engine::Key::ESCAPE);
    // winningTeam is set as soon as the battle is decided, so Escape no longer reaches the pause
    // menu during the delay before the end screen.
    if (escape && !winningTeam && !isShopOpen && view) view->TogglePauseMenu();
    KeepMusicInStepWithTime();
    FollowScreenShape();
}

// A window drawn out to another shape shows more or less of the field: the camera's range and
// the drag's scale follow, and the camera keeps its place along the range (an end stays an end).
void Game::FollowScreenShape() {
    if (!mainCamera || engine::Engine::Current().screen() == shapedFor) return;
    pixelsToUnits = mainCamera->ScreenToWorld({1, 1}).x - mainCamera->ScreenToWorld({0, 0}).x;
    const float along = scrollNormalizedPosition;
    SetUpScrollRect();
    // With a range of -12 to 12 and along at 0.75 the camera stood at 6; if the range shrinks to
    // -10 to 10 it goes to 5.
    SetCameraPosition(cameraBounds.min().x + along * cameraBounds.size.x, 1);
    if (Level::instance) Level::instance->UpdateBackgroundParallax();
}

void Game::KeepMusicInStepWithTime() {
    // A disabled source is left alone. StopAllSounds counts on this, as otherwise the music would
    // be started again in the next frame with time running.
    if (!backgroundMusic || !backgroundMusic->IsActiveAndEnabled()) return;
    const bool paused = engine::Time::timeScale() == 0;
    // The state is compared in each frame, so whoever stops or resumes time need not touch the
    // music. A track that has run out is started again too.
    if (paused && backgroundMusic->isPlaying()) backgroundMusic->Pause();
    else if (!paused && !backgroundMusic->isPlaying()) backgroundMusic->Play();
}

void Game::OnDestroy() {
    // Another Game may already have taken the place, and its pointer must survive this one's end.
    if (instance == this) instance = nullptr;
}

void Game::Describe(engine::Fields& f) {
    f.text("defaultVolumeProfile", defaultVolumeProfile);
    f.text("globalVolumeProfile", globalVolumeProfile);
    f.reference("screenEdgeLeft", screenEdgeLeft);
    f.reference("screenEdgeRight", screenEdgeRight);
    f.reference("tutorialMessage", tutorialMessage);
    f.reference("assetCache", assetCache);
    f.reference("mainCamera", mainCamera);
    f.reference("screenSpaceCanvas", screenSpaceCanvas);
    f.reference("backgroundMusic", backgroundMusic);
    f.reference("star", star);
    f.reference("enemyStar", enemyStar);
    f.reference("backgroundScrollRect", backgroundScrollRect);
    f.reference("backgroundViewPort", backgroundViewPort);
    f.reference("backgroundContent", backgroundContent);
    f.reference("friendlyTeam", friendlyTeam);
    f.reference("enemyTeam", enemyTeam);
    f.reference("friendlyWall", friendlyWall);
    f.reference("enemyWall", enemyWall);
    f.reference("friendlyStatue", friendlyStatue);
    f.reference("enemyStatue", enemyStatue);
    f.references("mines", mines);
    f.reference("winningTeam", winningTeam);
}

// ---- the end ----

void Game::Win() {
    // The first result stands: a later Win or Lose changes nothing.
    if (hasEnded) return;
    StartRoutine(DelayedWin());
    // Has to be set before StatueFall, which finds the losing side through it.
    winningTeam = friendlyTeam;
    StatueFall();
    hasEnded = true;
}

void Game::Lose() {
    if (hasEnded) return;
    StartRoutine(DelayedLose());
    winningTeam = enemyTeam;
    StatueFall();
    hasEnded = true;
}

void Game::StatueFall() {
    if (!winningTeam) return;
    Statue* fallen = winningTeam->enemyTeam->statue;
    if (!fallen) return;
    engine::GameObject* effect = AssetCache::GetEffect("StatueDeath");
    if (!effect) return;
    const engine::Vec3 at = fallen->transform().position();
    effect->transform().SetPosition({fallen->ColliderCenter().x, at.y, at.y});
    if (auto* death = effect->GetComponent<StatueDeath>(); death && death->statueParent)
        fallen->gameObject().SetParent(death->statueParent, true);
}

engine::Routine Game::DelayedWin() {
    co_await engine::WaitForSeconds(WIN_DELAY);
    // Outside a campaign the routine ends here: it shows no end screen and does not stop time.
    if (!IsCampaign()) co_return;
    CampaignData::lastScene = "Map";
    // A replay of a finished campaign changes neither level nor points nor times.
    // Asked once: after the advance the slot's level is the next one.
    const bool onTheSlotsLevel = IsCampaignLevel();
    // The order of the tests matters: AdvanceCampaign changes the slot, and short-circuiting keeps
    // it from running on a replay or on a level that is not the slot's.
    const bool finishesTheCampaign = onTheSlotsLevel && !CampaignData::isCampaignFinished && !AdvanceCampaign();
    engine::Time::SetTimeScale(0);
    HideAllMenus();
    if (finishesTheCampaign) {
        ShowEnd(BattleView::EndScreen::CAMPAIGN_WON);
        // Finishing the campaign pays its 200 gems at once and leaves gemReward alone; an ordinary
        // win stores its amount there, where GiveGemsAgain reads it.
        ShopData::GiveGems(CAMPAIGN_WIN_GEMS, GEMS_ACHIEVEMENT, false, "Gems");
    } else {
        ShowEnd(BattleView::EndScreen::WIN);
        gemReward = ShopData::GenerateGems(CampaignData::difficulty, CampaignData::level, true);
    }
    if (onTheSlotsLevel) CampaignData::Save();
}

bool Game::AdvanceCampaign() {
    // Logged before NextLevel, while level still holds the number just won: winning level 5 logs
    // level_5_finish.
    Services::analytics().LogEvent("level_" + std::to_string(CampaignData::level) + "_finish");
    const bool goesOn = CampaignData::NextLevel();
    if (!goesOn) Services::analytics().LogEvent("campaign_finish");
    // A win counts towards both times, whereas DelayedLose and Restart add to totalTime alone.
    CampaignData::time += SinceSceneLoad();
    CampaignData::totalTime += SinceSceneLoad();
    return goesOn;
}

engine::Routine Game::DelayedLose() {
    co_await engine::WaitForSeconds(LOSE_DELAY);
    // Unlike a win, a defeat stops time in every mode, even where no end screen follows.
    engine::Time::SetTimeScale(0);
    HideAllMenus();
    if (IsCampaign()) {
        ShowEnd(BattleView::EndScreen::DEFEAT);
        gemReward = ShopData::GenerateGems(CampaignData::difficulty, CampaignData::level, false);
        if (IsCampaignLevel()) {
            CampaignData::totalTime += SinceSceneLoad();
            CampaignData::Save();
        }
    } else if (IsSiege()) {
        ShowEnd(BattleView::EndScreen::SIEGE_DEFEAT);
    }
}

void Game::HideAllMenus() {
    if (view) view->HideAllMenus();
}

void Game::ShowEnd(BattleView::EndScreen screen) {
    if (view) view->ShowEnd(screen);
}

void Game::GiveGemsAgain() {
    ShopData::GiveGems(gemReward, GEMS_ACHIEVEMENT, false, "Gems");
    if (engine::GameObject* button = World().FindWithTag("gemsAgainButton")) button->SetActive(false);
}

// ---- exits ----

void Game::LoadScene(const std::string& scene) {
    StartRoutine(LoadingScreen::LoadLevel(scene, true, SCENE_CHANGE_MINIMUM_SECONDS));
}

void Game::Restart() {
    engine::Time::SetTimeScale(1);
    // Outside a campaign the call just lets time run again and reloads nothing.
    if (!IsCampaign()) return;
    // Saved at once: the next battle's load must not lose it.
    if (IsCampaignLevel() && !CampaignData::isCampaignFinished) {
        CampaignData::totalTime += SinceSceneLoad();
        CampaignData::Save();
    }
    LoadScene("Game");
}

void Game::Quit() {
    engine::Time::SetTimeScale(0);
    StopAllSounds();
    if (IsCampaign()) CampaignProgressToNextScreen();
    else if (IsSiege()) LoadScene("SiegeMenu");
}

// The music and every sound of the battle, the sound service's included, end with it.
void Game::StopAllSounds() {
    if (backgroundMusic) backgroundMusic->SetEnabled(false);
    for (engine::AudioSourceComponent* source : World().FindObjectsOfType<engine::AudioSourceComponent>()) source->Stop();
    SoundManager::StopAllSounds();
}

void Game::MainMenu() { LoadScene("MainMenu"); }

void Game::CampaignProgressToNextScreen() {
    // The Armory comes only after a win in an unfinished campaign. Quitting in mid-battle leaves
    // winningTeam null, which counts as not won and leads to the Map.
    const bool toMap = CampaignData::isCampaignFinished || winningTeam != friendlyTeam;
    LoadScene(toMap ? "Map" : "Armory");
}

void Game::OpenShop() {
    engine::Time::SetTimeScale(0);
    isShopOpen = true;
}

void Game::CloseShop() {
    engine::Time::SetTimeScale(1);
    isShopOpen = false;
}

// ---- camera ----

void Game::SetUpScrollRect() {
    shapedFor = engine::Engine::Current().screen();
    const float left = LeftFieldEdge();
    const float right = RightFieldEdge();
    // The camera stops where the edge of its view meets the end of the field, so its range is
    // shorter than the field by one screen width: a field from -20 to 20 and a 16-unit view give
    // -12 to 12.
    cameraBounds = {{(left + right) / 2, 0}, {right - left - ScreenWidth(), 0}};
    if (!backgroundContent) return;
    const engine::Camera view = mainCamera->View();
    const engine::Vec2 screen{static_cast<float>(view.ScreenWidth()), static_cast<float>(view.ScreenHeight())};
    if (backgroundViewPort) backgroundViewPort->sizeDelta = screen;
    // The content is the whole field at the screen's scale, so a drag moves the field with the finger.
    backgroundContent->SetAnchors({0, 0}, {0, 0});
    backgroundContent->pivot = {0, 0};
    // World width turned into pixels: a 40-unit field seen 16 units at a time on 1600 pixels
    // becomes 4000 pixels wide.
    backgroundContent->sizeDelta = {(right - left) * screen.x / ScreenWidth(), screen.y};
    backgroundContent->anchoredPosition = {0, 0};
}

void Game::SetCameraPosition(float position, float lerp) {
    const float cameraX = CameraPosition().x;
    // lerp is the share of the way covered in this call: from 10 towards 20 with 0.25 gives 12.5,
    // and 1 goes straight there.
    float x = cameraX + engine::mathf::Clamp01(lerp) * (position - cameraX);
    x = engine::mathf::Clamp(x, cameraBounds.min().x, cameraBounds.max().x);
    const float size = cameraBounds.size.x;
    // A field no wider than the screen leaves no range to scroll, and 0 avoids dividing by it.
    scrollNormalizedPosition = size > 0 ? (x - cameraBounds.min().x) / size : 0;
    if (backgroundScrollRect) backgroundScrollRect->SetHorizontalNormalizedPosition(scrollNormalizedPosition);
    // The camera is moved directly, since ScrollRectMove does nothing while the player controls a
    // unit or after the battle is decided.
    MoveCameraTo(x);
}

void Game::ScrollRectMove(engine::Vec2 position) {
    if ((friendlyTeam && friendlyTeam->userControlledUnit) || winningTeam) return;
    // An elastic pull past an end stretches the drag, never the view past the field's end.
    scrollNormalizedPosition = engine::mathf::Clamp01(position.x);
    MoveCameraTo(cameraBounds.min().x + scrollNormalizedPosition * cameraBounds.size.x);
    if (Level::instance) Level::instance->UpdateBackgroundParallax();
}

void Game::MoveCameraTo(float x) {
    engine::Transform& camera = mainCamera->transform();
    const engine::Vec3 at = camera.position();
    camera.SetPosition({x, at.y, at.z});
}

engine::GameObject& Game::CreateStar(const std::string& name, bool friendly) const {
    engine::GameObject& marker = World().Create(name);
    auto& picture = marker.AddComponent<engine::SpriteRenderer>();
    if (view) picture.SetShape(view->SelectionStar(friendly));
    // Over the units, and in depth order with the health bars the star sits above.
    picture.sortingLayer = "Effects";
    marker.SetActive(false);
    return marker;
}
