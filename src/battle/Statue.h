#pragma once
// The building each side must defend: a unit of type STATUE that never moves or attacks, pays
// its team a passive income and carries its own health bar. When its health reaches 0 it only
// goes silent; the battle makes it fall. The crowns and the sash of the player's statue come
// with the statues' own work.
#include "battle/Unit.h"

class Statue : public engine::ComponentOf<Statue, Unit> {
public:
    float passiveIncomePerSecond = 1;
    float passiveIncomeUpgradePerLevel = 1;
    int passiveIncomeAwardPeriod = 5;
    float lastPassiveIncomeTime = 0;
    float statueHealthUpgradePercentagePerLevel = 1;
    bool isPassiveIncomeEnabled = true;

    // Full and current health, set by the level before the team initialises the statue.
    void SetHealth(float newHealth);

    void ReadContent(const engine::ContentReader& reader) override;
    void Init(Team* team) override;
    void CreateHealthBar() override;
    void FixedUpdate() override;
    void Poison(int /*amount*/) override {}
    void Update() override;
    void Freeze() override {}
    void Slow() override {}
    void Burn() override {}
    void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
};
