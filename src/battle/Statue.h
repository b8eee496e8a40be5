#pragma once
// The building each side must defend: a unit of type STATUE that never moves or attacks, pays
// its team a passive income and carries its own health bar, kept clear of the HUD. Status
// effects do not touch it. When its health reaches 0 it only goes silent; the battle makes it
// fall.
#include "battle/Unit.h"

class Statue : public engine::ComponentOf<Statue, Unit> {
public:
    float passiveIncomePerSecond = 1;
    float passiveIncomeUpgradePerLevel = 1;
    int passiveIncomeAwardPeriod = 5;
    float lastPassiveIncomeTime = 0;
    float statueHealthUpgradePercentagePerLevel = 1;
    bool isPassiveIncomeEnabled = true;
    // Lifted above the statue's top for the health bar.
    static constexpr float HEALTH_BAR_LIFT = 0.65f;
    // The turret figure the turret power mounts: its slot and attachment in the skeleton.
    static constexpr const char* TOWER_POWER_SLOT = "turret";
    static constexpr const char* TOWER_POWER_ATTACHMENT = "turret";

    // Full and current health, set by the level before the team initialises the statue.
    void SetHealth(float newHealth);
    // Where income texts rise from: the collider's centre, raised by its half-height, 0.3 right.
    engine::Vec3 IncomeTextPosition() const;
    // Mounts or takes down the turret figure (the turret power's look while it lasts).
    void ShowTowerPower(bool shown);

    void Describe(engine::Fields& f) override;
    void Init(Team* team) override;
    void CreateHealthBar() override;
    void FixedUpdate() override;
    void Poison(int /*amount*/) override {}
    void Update() override;
    void Freeze() override {}
    void Slow() override {}
    void Burn() override {}
    std::optional<Kelvora::Skin::SkinableUnit> SkinFamily() const override;
    void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;

protected:
    void PayPassiveIncome();
};
