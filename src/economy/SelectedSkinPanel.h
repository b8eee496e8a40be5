#pragma once
// The skin looked at on the skin page: its name, one box per description line, its own pieces
// alone on a figure, its price, and the button that fits: buy (not owned), equip (owned, not
// worn) or none (worn). A battle never changes skins: over a running battle (the scene "Game")
// an owned skin shows a notice instead of the equip button.
#include <functional>

#include "economy/core/Skin.h"
#include "platform/Component.h"

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace engine

class SkinShop;

class SelectedSkinPanel : public engine::ComponentOf<SelectedSkinPanel> {
public:
    static constexpr const char* BATTLE_SCENE = "Game";
    static constexpr const char* CHANGE_SOUND = "SkinChange";

    engine::Text* title = nullptr;
    engine::GameObject* descriptionTransform = nullptr;
    engine::SkeletonGraphic* displayItemSkeleton = nullptr;
    const Kelvora::Skin* selectedSkin = nullptr;
    Kelvora::Skin::SkinableUnit selectedUnit = Kelvora::Skin::SkinableUnit::MINER;
    engine::Button* equipButton = nullptr;
    engine::Button* buyButton = nullptr;
    engine::GameObject* costDisplay = nullptr;
    engine::Text* cost = nullptr;
    SkinShop* skinShop = nullptr;
    engine::GameObject* noEquipDuringActiveGame = nullptr;
    // Redresses the armory's figures after a change; the shop that holds both pages sets it.
    std::function<void()> redressArmory;

    void Describe(engine::Fields& f) override;
    // Presses of the two buttons run the actions the shown skin set.
    void WireButtons();
    void SelectSkin(const Kelvora::Skin& skin);

private:
    void ShowDescription(const Kelvora::Skin& skin);
    void ShowActions(const Kelvora::Skin& skin);
    void ShowOnlyTheSkinsPieces(const Kelvora::Skin& skin);
    void Equip(const Kelvora::Skin& skin);
    void Buy(const Kelvora::Skin& skin);
    void AfterChange(const Kelvora::Skin& skin);

    std::function<void()> equipAction, buyAction;
};
