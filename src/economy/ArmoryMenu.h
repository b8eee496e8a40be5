#pragma once
// The armory: the player's families dressed in their upgrades and skins (each family once the
// campaign has reached it, and the statue), the fourteen upgrades in family tabs with a bar
// each, the selected upgrade's title and description, and the unspent points. Points are spent
// through CampaignData::Upgrade, whose rule refuses a full upgrade or an empty purse.
//
// The page is built into any element (its own scene "Armory", or the shop's first page) and
// knows nothing of what hosts it: the host wires its back, shop and skins buttons to MapButton,
// ShopButton and SkinButton. With --dev, R resets the campaign and N advances it one level.
#include <array>
#include <string>
#include <vector>

#include "economy/ArmoryUnitButtonScript.h"
#include "platform/Component.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine
class MainStatue;
class Unit;

class ArmoryMenu : public engine::ComponentOf<ArmoryMenu> {
public:
    static constexpr const char* LAYOUT = "UI/Armory";
    static constexpr const char* SLIDER_TAG = "UpgradeSlider";
    static constexpr const char* STATUE_CHARACTER = "Statue";
    static constexpr float SCENE_FADE_SECONDS = 0.25f;

    struct UpgradeButton {
        engine::Button* button = nullptr;
        std::string upgrade;
    };
    struct UpgradeElement {
        engine::GameObject* upgradeElement = nullptr;
        engine::Button* upgradeButton = nullptr;
        std::string character;
        // The group's tab is usable once the campaign's level is above it.
        int minLevel = 0;
    };
    // A family's upgrades, under its tab.
    struct Group {
        const char* character;
        int minLevel;
        std::vector<const char*> upgrades;
    };
    // The dressed figures, each with the template unit that dresses it.
    enum Figure : size_t { MINER, VORLASH, ARCHER, QUENRIK, ZENDRITH, CASTLE_ARCHER, GIANT, FIGURES };

    // Set by the map as it opens the armory; cleared when the armory closes.
    static bool justCameFromMap;

    std::array<engine::SkeletonGraphic*, FIGURES> displaySkeletons{};
    engine::SkeletonGraphic* statue = nullptr;
    std::array<Unit*, FIGURES> templateUnits{};
    MainStatue* statueTemplate = nullptr;
    std::string selectSound = "UnitSelected";
    std::vector<UpgradeButton> upgradeButtons;
    std::vector<UpgradeElement> upgradeElements;
    engine::Text* description = nullptr;
    engine::Text* title = nullptr;
    engine::Text* upgradePoints = nullptr;
    std::string selectedItem;

    // Builds the page's layout under `page` (stretched to a 1280 x 620 area), wires it and opens
    // it: figures dressed, bars filled, the statue's group shown and the campaign's gates applied.
    static ArmoryMenu& BuildPage(engine::GameObject& page);
    // In the tabs' order (ArmoryUnitButtonScript::Family).
    static const std::array<Group, ArmoryUnitButtonScript::FAMILIES>& Groups();
    // Paths below the page of a family's tab and of an upgrade's row.
    static std::string TabPath(const Group& group);
    static std::string RowPath(const Group& group, std::string_view upgrade);
    // The campaign level above which a figure shows; the others show from the start.
    static int FigureShownAbove(Figure figure);
    static bool IsFullyUpgraded(std::string_view upgrade);
    // The bar of an upgrade: its share of the maximum; the sword's first level is free.
    static float Progress(std::string_view upgrade);

    void Describe(engine::Fields& f) override;
    void Update() override;
    void OnDestroy() override;

    void SelectUpgrade(const std::string& upgrade);
    void Upgrade();
    void MapButton();
    void ShopButton();
    void SkinButton();
    // Redresses every figure in its family's skin and upgrades (after a skin change, too).
    void SetSlots();

private:
    void Open();
    void MakeTemplateUnits();
    void DressFigure(Figure figure);
    void DressStatue();
    void RefreshProgressBars(const std::string& selected);
    void ApplyCampaignLevel();
    void ShowOnlyStatueGroups();
    void ReadDevelopmentKeys();
    void RefreshAfterCampaignChange();
};
