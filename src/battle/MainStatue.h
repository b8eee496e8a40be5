#pragma once
// The statue with crowns and sashes: one crown shows the level of the statue income upgrade,
// and on the player's side a sash shows when every kind of the player's units wears a skin of
// one set. The sash pays 4 gold every 10 s and heals the statue by 5 every 5 s.
#include <array>
#include <string>
#include <vector>

#include "battle/Statue.h"

class MainStatue : public engine::ComponentOf<MainStatue, Statue> {
public:
    struct SashSkin {
        std::string name;  // a skin set name
        engine::GameObject* sprite = nullptr;
    };
    static constexpr int SASH_INCOME = 4;
    static constexpr float SASH_HEAL = 5;
    static constexpr float SASH_TEXT_LIFT = 0.2f;
    // The figure's crown slot and its pictures, "crown1" to "crown3".
    static constexpr const char* FIGURE_CROWN_SLOT = "crown";
    static constexpr const char* FIGURE_CROWN = "crown";

    // One per income upgrade level, shown exactly at that level.
    std::vector<engine::GameObject*> crowns;
    // Read by the upgrade screen only.
    float scaleIncreasePerLevel = 0.1f;
    std::vector<SashSkin> sashSkins;
    bool isAllSameSkin = false;
    float lastSashIncomeUpdate = 2;
    float lastSashHealTime = 1;
    int passiveSashIncomeAwardPeriod = 10;
    int sashHealPeriod = 5;

    // The perk holds when the first set is neither the empty skin's nor "default" and all
    // five sets are equal.
    static bool IsAllSameSkinSet(const std::array<std::string, 5>& setNames, const std::string& emptySetName);

    // "crowns" (child names, lowest level first), "sashSkins" ({"name", "sprite": child name}),
    // "scaleIncreasePerLevel", "passiveSashIncomeAwardPeriod", "sashHealPeriod".
    void Describe(engine::Fields& f) override;
    void ReadContent(const engine::ContentReader& reader) override;
    void Init(Team* team) override;
    void FixedUpdate() override;
    // A statue skin's picture is the sash of its set.
    void SetSlotsForSkinSelect(engine::Skeleton& skeleton, const Kelvora::Skin& skin, int level) override;

    void SetupSkinSash();
    void SetUpgrades(const Statue& statue);
    // The armory's figure of the statue wears the crown of the income upgrade's level.
    void SetUpgradesOnFigure(engine::Skeleton& skeleton) const;
    void SetScaleForUpgradeMenu() {}

private:
    void PaySash();
    void HealWithSash();
};
