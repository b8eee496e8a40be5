#pragma once
// The battle itself: loads the level, creates the two teams, lays out the gold mines, drives
// both teams on every fixed step and runs the end of the battle. It also owns the battlefield
// geometry every other part of the battle uses: the band units walk in, the perspective scale,
// the depth order, and the horizontal camera scroll.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleView.h"
#include "campaign/core/CampaignData.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/physics/Bounds.h"
#include "platform/ui/UiEvent.h"

class Arrow;
class AssetCache;
namespace engine {
class AudioSourceComponent;
class CameraComponent;
class RectTransform;
class ScrollRect;
}
class Level;
class Mine;
class Statue;
class Team;

class Game : public engine::ComponentOf<Game> {
public:
    struct SoundEffect {
        std::string clip;
        float volume = 1;
    };

    static Game* instance;
    static constexpr int POPULATION_LIMIT = 40;
    static constexpr float BATTLEFIELD_TOP = -2.2807f;
    static constexpr float BATTLEFIELD_BOTTOM = -4.773f;
    static constexpr float BOTTOM_SCALE = 1.14f;
    static constexpr float TOP_SCALE = 0.76f;
    static constexpr int STARTING_GOLD = 500;
    static std::string levelToLoad;

    static constexpr float WIN_DELAY = 4;
    static constexpr float LOSE_DELAY = 3;

    // Set by the scene. The view is a scene piece outside any copied tree, so it is never remapped.
    BattleView* view = nullptr;
    engine::GameObject* screenEdgeLeft = nullptr;
    engine::GameObject* screenEdgeRight = nullptr;
    engine::GameObject* tutorialMessage = nullptr;
    AssetCache* assetCache = nullptr;
    std::string defaultVolumeProfile;
    // The main camera: its x is the scroll of the battle.
    engine::CameraComponent* mainCamera = nullptr;
    // Parent of the floating income and status texts.
    engine::GameObject* screenSpaceCanvas = nullptr;
    // The HUD's area in world units: the statues' health bars stay below its lower edge.
    std::optional<engine::Rect> hudBoundary;
    // The music source on the battle's own object; the level puts its music on it.
    engine::AudioSourceComponent* backgroundMusic = nullptr;

    // The markers over the two teams' directly controlled units: gold for the player's, red
    // for the computer's. The touch controller moves and hides them.
    engine::GameObject* star = nullptr;
    engine::GameObject* enemyStar = nullptr;
    // Each arrow or spear the player's unit shoots; the archer panel lets the camera follow it.
    engine::UiEvent<Arrow&> shotByPlayer;
    // The invisible full-screen scroll view behind the HUD: dragging it moves the camera, its
    // horizontal position is the camera's place between the camera bounds. Set by the scene.
    engine::ScrollRect* backgroundScrollRect = nullptr;
    engine::RectTransform* backgroundViewPort = nullptr;
    engine::RectTransform* backgroundContent = nullptr;
    // The look the scene's global volume shows.
    std::string globalVolumeProfile;
    CampaignData::DifficultyModifiers difficultyModifers;
    float pixelsToUnits = 0;
    Team* friendlyTeam = nullptr;
    Team* enemyTeam = nullptr;
    engine::GameObject* friendlyWall = nullptr;
    engine::GameObject* enemyWall = nullptr;
    Statue* friendlyStatue = nullptr;
    Statue* enemyStatue = nullptr;
    std::vector<Mine*> mines;
    int unitId = 0;
    bool hasStarted = false;
    int gemReward = 0;
    Team* winningTeam = nullptr;
    // The scroll view's horizontal position, 0 at the left end of the camera's range.
    float scrollNormalizedPosition = 0;
    bool isShopOpen = false;

    Game();
    // A copy takes the scene's settings only: a battle's state is made when it starts.
    Game(const Game& other);
    ~Game() override;

    // ---- geometry ----
    static float BattlefieldScale(float y);
    static void SetRenderLayer(engine::GameObject& object, float y);
    static void SetRenderLayer(engine::GameObject& object, const engine::GameObject* reference);
    static int layerOrder(float y);
    static float ScreenWidth();
    static bool IsOnScreen(engine::Vec3 position);
    static engine::Vec3 CameraPosition();
    static std::string FormatTime(int seconds);
    static void PlayRandomSound(const std::vector<SoundEffect>& sounds);
    static bool IsCampaign();
    // A campaign battle on one of the campaign's own levels: only these change a save slot.
    static bool IsCampaignLevel();
    static bool IsSiege();
    // The inner sides of the two screen-edge colliders: the ends of the field.
    float LeftFieldEdge() const;
    float RightFieldEdge() const;
    // Half-way between the statues, where the gold rush is; a side without a statue counts
    // where its statue would stand.
    float StatuesMiddleX() const;

    engine::GameObject* SpawnEffect(const std::string& effectName, int sortingOrder, engine::Vec3 location,
                                    const std::string& layer);

    // ---- start-up ----
    void Start() override;
    void LoadLevel();
    void InitMines();
    void InitMinesForATeam(const Team& team);
    void InitMinesForGoldRush();
    void InitMine(engine::Vec2 position, const Team* team);
    void SetUpScrollRect();

    void StartGame();
    void DelayedStartGame();
    bool IsPaused() const;
    bool HasEnded() const { return hasEnded; }

    // ---- the loops ----
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    // The scene's settings and every reference; a copy takes the settings only (above).
    void Describe(engine::Fields& f) override;

    // ---- the end ----
    void Win();
    void Lose();
    void StatueFall();
    void HideAllMenus();
    void GiveGemsAgain();

    // ---- exits ----
    void Restart();
    void Quit();
    void ShowUnlockOrQuit() { Quit(); }
    void MainMenu();
    void CampaignProgressToNextScreen();
    void OpenShop();
    void CloseShop();

    // ---- camera ----
    void SetCameraPosition(float position, float lerp);
    void ScrollRectMove(engine::Vec2 position);
    void MoveCameraTo(float x);
    const engine::Bounds& CameraBounds() const { return cameraBounds; }
    engine::GameObject& CreateStar(const std::string& name, bool friendly) const;

private:
    engine::Routine DelayedWin();
    engine::Routine DelayedLose();
    // The won level moves the slot on; false when that finished the campaign.
    bool AdvanceCampaign();
    void ShowEnd(BattleView::EndScreen screen);
    void StopAllSounds();
    void KeepMusicInStepWithTime();
    void FollowScreenShape();
    void LoadScene(const std::string& scene);

    std::vector<std::unique_ptr<Team>> teams;
    bool hasEnded = false;
    engine::Bounds cameraBounds;
    engine::ScreenSize shapedFor;  // the screen the camera's range was set up for
};
