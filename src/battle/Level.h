#pragma once
// The record that configures one battle, filled in by the level designer, and the virtual
// contract between the battle and a level's script. The base class is the plain battle;
// scripted levels and the waves mode derive from it and override the virtual operations.
#include <memory>
#include <string>
#include <vector>

#include "battle/InstanceOwned.h"
#include "battle/TeamAi.h"
#include "battle/UnitType.h"
#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/physics/Bounds.h"

class Statue;
class Team;
class Unit;

class Level : public engine::ComponentOf<Level> {
public:
    enum class GAME_TYPE { CAMPAIGN = 0, SIEGE = 1 };
    enum class LEVEL_TYPE { STANDARD = 0, DEFENCE = 1, ATTACK = 2, ARENA = 3, LAST_MAN_STANDING = 4 };
    enum class GOLD_DISTRIBUTION_TYPE { STANDARD = 0, NONE = 1, GOLD_RUSH = 2, LIMITED = 3 };

    struct AiBuildTarget {
        UnitType unitType = UnitType::MINER;
        int numberOfUnit = 0;
    };

    // Per-type changes to the enemy side's units; empty attachment names keep the template's.
    struct UnitOverrides {
        UnitType unit = UnitType::MINER;
        std::string slot_helm, slot_weapon, slot_quiver, slot_bag, slot_arrow;
        float damageMultiplier = 1;
        float healthMultiplier = 1;
        float minerBagSizeMultiplier = 1;
        float minerMiningRateMultiplier = 1;

        void Describe(engine::Fields& f);
    };

    struct SpawnGroup {
        bool hasSpawned = false;
        float time = 0;
        std::vector<UnitType> units;

        void Describe(engine::Fields& f);
    };

    struct TeamVariables {
        // The statue template of this side; the enemy's may be absent.
        std::shared_ptr<const engine::GameObject> statue;
        int statueHealth = 0;
        int startingGold = 0;
        int aiAttackMilitaryPopulationTarget = 0;
        std::vector<UnitType> unitTypes;
        std::vector<UnitType> startingUnits;
        std::vector<UnitOverrides> customUnits;
        std::vector<AiBuildTarget> buildTargets;
        std::vector<SpawnGroup> spawnGroups;

        void Describe(engine::Fields& f);
    };

    static constexpr int MINER_BUILD_TARGET = 5;
    static constexpr int VORLASH_BUILD_TARGET = 3;
    static constexpr int OSSILAR_BUILD_TARGET = 3;
    static constexpr int QUENRIK_BUILD_TARGET = 3;
    static constexpr int GIANT_BUILD_TARGET = 3;
    static constexpr int ZENDRITH_BUILD_TARGET = 3;

    static Level* instance;

    std::string title, description, toWin, tip, winMessage;
    LEVEL_TYPE levelType = LEVEL_TYPE::STANDARD;
    GOLD_DISTRIBUTION_TYPE goldDistrubtionType = GOLD_DISTRIBUTION_TYPE::STANDARD;
    TeamVariables friendlyTeam, enemyTeam;
    // The computer opponents; `LoadAi` makes the enemy's, scripted levels (and unattended
    // battles) the friendly one.
    InstanceOwned<TeamAi> enemyAi;
    InstanceOwned<TeamAi> friendlyAi;
    std::string backgroundMusic;
    // The three scenery layers: the background scrolls with the camera, the middle layer moves
    // for parallax, the foreground sets the length of the field.
    std::shared_ptr<const engine::GameObject> backgroundTemplate, middlegroundTemplate, foregroundTemplate;
    bool isDebugLevel = false;
    bool hasInstantBuild = false;
    float castleHealthPercentageToSpawnDesperationSpawnGroup = 0.3f;
    SpawnGroup desperationSpawnGroup;
    engine::GameObject* backgroundObject = nullptr;
    engine::GameObject* middlegroundObject = nullptr;
    engine::GameObject* foregroundObject = nullptr;
    int spawnedEnemyUnits = 0;

    static constexpr float TIP_SECONDS = 4;
    static constexpr float ATTACK_TIP_STANCE_SECONDS = 60;
    static constexpr float DEFEND_TIP_STANCE_SECONDS = 30;

    // The build target of a type for a side's computer opponent.
    static int GetTeamAiBuildTargetForUnit(const Team& team, UnitType unitType);

    // The designer's plain fields and the scenery references; subclasses list theirs after
    // the base's.
    void Describe(engine::Fields& f) override;
    // Reads the sides, the enumerations and the scenery, which the list cannot say.
    virtual void ReadContent(const engine::ContentReader& reader);
    // Fails on what the level's type needs and the content left out; a subclass that decides
    // its battle otherwise says what it needs instead.
    virtual void CheckLevelTypeNeeds(const engine::ContentReader& reader) const;
    // Where a side's statue stands, or would stand: 7 inside its end of the field.
    static float StatueSpotX(int direction);

    virtual GAME_TYPE GetGameType() const { return GAME_TYPE::CAMPAIGN; }
    virtual bool ShouldRunHome(const Unit& unit) const;
    virtual bool ShouldUnitCheer(const Unit& unit) const;
    virtual bool ShouldUnitStandStill(const Unit& unit) const;
    virtual void LoadBackground();
    virtual void DestroyBackground();
    virtual void LoadAi();
    virtual void EndOfGameCheeringAndStatueFall();
    void Update() override;
    virtual void UpdateSpawnGroups();
    virtual void UpdateWinCondition();
    // Postpones the coming wave by `seconds` (a watched advert's reward); only the waves mode
    // has a wave to postpone.
    virtual void SetTimeTillWavePlusseconds(float /*seconds*/) {}
    // After every frame's work: the scenery parallax follows the camera.
    void LateUpdate() override;

    // Places the statues and walls and installs the difficulty (called by the battle).
    void LoadLevel();
    void FixCameraToPosition(float targetX);
    void ShowTutorialMessage(const std::string& term);
    void HideTutorialMessage();
    void DelayedHideTutorialMessage();
    void CheckForStanceTips();
    void ShowAttackTip();
    void ShowDefendTip();
    void HideTips();
    void UpdateBackgroundParallax();
    void DisableAllInteractions();
    void EnableAllInteractions();
    // The one colour grade the battle has; a level names it or leaves volumeProfile empty.
    static constexpr const char* DEFAULT_VOLUME_PROFILE = "Default";
    const std::string& GetVolumeProfile() const { return volumeProfile; }
    const std::string& CurrentMessage() const { return currentMessage; }
    float SpawnGroupTimer() const { return spawnGroupTimer; }
    void SetPauseSpawnGroups(bool paused) { pauseSpawnGroups = paused; }
    const engine::Bounds& ForegroundBounds() const { return foregroundBounds; }
    const engine::Rect& MiddlegroundMovingArea() const { return middlegroundMovingArea; }

    void OnDestroy() override;

protected:
    float spawnGroupTimer = 0;
    bool pauseSpawnGroups = false;
    bool isInRailsTutorial = false;
    std::string currentMessage;
    std::string volumeProfile;

    // The stance tips' way out, which scripted levels' own tips share.
    engine::Routine HideTipsLater(float seconds);

private:
    void PlaceStatuesAndWalls();
    static Statue* PlaceStatue(const TeamVariables& side, int direction);
    void BuildSpawnGroup(SpawnGroup& group, bool countSpawned);
    void LoadBackgroundLayer();
    void LoadForegroundLayer();
    void LoadMiddlegroundLayer();
    void AlignMiddlegroundToForeground();
    void SetAllInteractions(bool interactable);
    engine::Routine HideMessageLater(float seconds);

    engine::Bounds foregroundBounds;
    engine::Bounds middlegroundBounds;
    engine::Rect middlegroundMovingArea;
};
