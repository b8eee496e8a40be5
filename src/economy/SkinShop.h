#pragma once
// The skin page of the shop: a tile per family with its figure, the chosen family's skins as
// cards (cheapest first), and the panel of the skin looked at, where it is bought or equipped.
// "All skins" opens the simpler picker (SelectSkinMenu) over the page. The page works alone:
// the scene "SkinShop" hosts it under a bar of its own with the gems and a back button, and
// the shop puts it on its strip.
#include <array>
#include <map>
#include <vector>

#include "economy/core/SkinData.h"
#include "platform/Component.h"

namespace engine {
class Text;
class World;
}  // namespace engine

class SelectedSkinPanel;
class SelectSkinMenu;
class SkinCard;
class UnitSkinDisplay;

class SkinShop : public engine::ComponentOf<SkinShop> {
public:
    using Family = Kelvora::Skin::SkinableUnit;
    static constexpr const char* SCENE_NAME = "SkinShop";
    static constexpr const char* LAYOUT = "UI/SkinShop";
    static constexpr const char* SCENE_LAYOUT = "UI/SkinShopScene";
    static constexpr std::array<Family, 5> units = {Family::MINER, Family::VORLASH, Family::ARCHER, Family::QUENRIK,
                                                    Family::ZENDRITH};

    Family selectedUnitToSkin = Family::VORLASH;
    engine::GameObject* selectedImage = nullptr;
    engine::Text* selectedUnitTitle = nullptr;
    SelectedSkinPanel* selectedSkinPanel = nullptr;
    std::map<Family, UnitSkinDisplay*> unitsToDisplays;
    std::vector<SkinCard*> cards;
    SelectSkinMenu* selectSkinMenu = nullptr;
    // The page's own gem counter, when it is hosted alone.
    engine::Text* gemsText = nullptr;

    // Builds the page's layout under `page` (stretched over the page's rectangle) and wires it.
    static SkinShop& BuildPage(engine::GameObject& page);
    // The scene "SkinShop": the page alone.
    static void Build(engine::World& world);
    // A family's skins cheapest first; skins of one price keep their load order. A copy: the
    // shared list's order decides which free skin a fresh game wears.
    static SkinData::SkinList SkinsCheapestFirst(Family unit);

    void Describe(engine::Fields& f) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void SelectUnit(Family unit);
    void SelectSkin(const Kelvora::Skin& skin);
    void DisplaySkin(const Kelvora::Skin& skin);
    void SetDisplaysToDefaultSkins();
    void OpenSkinMenu();
    void BackButton();
};
