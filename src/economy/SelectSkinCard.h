#pragma once
// One skin of the picker: the unit dressed in it, its name and description, and a button to
// buy it (not owned) or to select it (owned); the skin worn shows neither and is not pressable.
#include "battle/UnitType.h"
#include "economy/core/Skin.h"
#include "platform/Component.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace engine

class SelectSkinMenu;

class SelectSkinCard : public engine::ComponentOf<SelectSkinCard> {
public:
    static constexpr const char* LAYOUT = "UI/SelectSkinCard";
    static constexpr const char* ROOT = "Select Skin Card";

    engine::SkeletonGraphic* figure = nullptr;
    engine::Button* cardButton = nullptr;
    engine::Button* selectButton = nullptr;
    engine::Button* buySkinButton = nullptr;
    engine::Text* buySkinPrice = nullptr;
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    SelectSkinMenu* menu = nullptr;
    UnitType unit = UnitType::MINER;
    const Kelvora::Skin* skin = nullptr;

    // A card from its layout under `holder`, its buttons wired to it.
    static SelectSkinCard& Build(engine::GameObject& holder, SelectSkinMenu& menu);

    void Describe(engine::Fields& f) override;
    void Setup(UnitType shownUnit, const Kelvora::Skin& shownSkin);
    void TapSkinButton();
    void BuySkin();
    void SelectSkin();
};
