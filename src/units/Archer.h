#pragma once
// The archer ("Ossilar"): it draws its bow gradually over several frames (the draw alone poses
// its arms), turns one bone to aim, releases, and a physical arrow leaves at the bow's "Hit"
// event. Track 1 carries the bow: idle ("Archer-Hold"), drawing (an attack animation held
// still, not released) or releasing (the attack animation playing on). It may walk while it
// draws. Every team's castle archers are archers too.
#include <memory>
#include <string>
#include <vector>

#include "battle/Unit.h"

class Arrow;

class Archer : public engine::ComponentOf<Archer, Unit> {
public:
    static constexpr const char* HOLD_ANIMATION = "Archer-Hold";
    static constexpr const char* RUN_ANIMATION = "Archer-Run";
    static constexpr const char* WALK_ANIMATION = "Archer-Walk";
    static constexpr const char* AIM_BONE = "bone3";
    static constexpr const char* CASTLE_ARCHER_HEAD = "CastleArcher/head";
    // Seconds of the attack animation that the full draw covers, and where a release starts.
    static constexpr float DRAW_POSE_SECONDS = 0.46f;
    static constexpr float RELEASE_TRACK_TIME = 0.575f;
    static constexpr float UNDRAW_TRACK_TIME = 0.98f;
    static constexpr float MINIMUM_RELEASE_POWER = 0.3f;

    float currentAim = 0;
    float targetAim = 0;
    bool hasReleased = true;
    bool hasShot = true;
    float drawPower = 0;
    float timeReleased = 0;
    float walkPower = 64;
    bool isCastleArcher = false;
    bool isCastleArcherActivated = false;
    int castleArcherAttackDamage = 0;
    float castleArcherUpgradePercentagePerLevel = 0.25f;
    float archerDamageUpgradePercentagePerLevel = 0.3f;
    float range = 15;
    float castleArcherRange = 20;
    float directionToShootArrow = 1;
    std::vector<std::string> castleArcherQuiverUpgrades;
    std::vector<std::string> castleArcherBowUpgrades;
    std::string drawSound;
    std::string shootSound;

    void Describe(engine::Fields& f) override;
    void ReadContent(const engine::ContentReader& reader) override;

    void Init(Team* team) override;
    void Update() override;
    void LateUpdate() override;
    void UpdateDrag() override;
    void Run(float x, float y, bool shouldFaceDirection) override;
    void Attack() override;
    void ReleaseAttack() override;
    void Hit() override;
    bool CanReceiveReflectDamage() const override { return !isCastleArcher; }
    bool IsAttacking(bool checkIfCloseToFinishing) const override;
    bool CanRun() const override { return !IsStunned(); }
    void SetSlotsFromCampaignData(engine::Skeleton& skeleton) override;
    // The archers on the wall wear the castle archers' skins.
    std::optional<Kelvora::Skin::SkinableUnit> SkinFamily() const override;

    int GetAttackDamage() const;
    // The arrow damage at an upgrade level ("castle_archer" or "ossilar_arrow").
    int AttackDamageAtLevel(int upgradeLevel) const;
    void SpawnArrow();
    void UpdateAim();
    void UpdateDrawBack();
    void DrawBow(float power);
    void DrawBowGradually(float power);
    void UnDrawBow();
    void TurnToCastleArcher();

    bool IsAimed() const;
    bool IsBowDrawn() const { return drawPower > 0.99f; }
    bool IsDrawingBowBack() const;
    bool IsReloading() const;

private:
    void MoveDrawTowards(float power, float rate);
    void UpdateBodyTrack();
    void PlayStandLoop();
    void PlayMoving(bool fromRandomTime);
    bool IsMoving() const;
    void ClearBowTrack();
    engine::Bone* AimBone(engine::Skeleton& skeleton);

    // The aim bone's place in the skeleton data it was looked up in: the name search is the
    // larger part of an aim's frame. The data is held, so no other can take its address.
    std::shared_ptr<const engine::SkeletonData> aimBoneData;
    int aimBoneIndex = -1;
};
