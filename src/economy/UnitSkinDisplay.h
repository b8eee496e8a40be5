#pragma once
// One family's tile on the skin page: the family's figure in a skin (the one worn, or the one
// looked at), a star while the family is the one shown, and a button that shows the family.
#include "economy/core/Skin.h"
#include "platform/Component.h"

namespace engine {
class Button;
class SkeletonGraphic;
}  // namespace engine

class UnitSkinDisplay : public engine::ComponentOf<UnitSkinDisplay> {
public:
    engine::SkeletonGraphic* figure = nullptr;
    engine::GameObject* selectedStar = nullptr;
    engine::Button* button = nullptr;
    Kelvora::Skin::SkinableUnit unitType = Kelvora::Skin::SkinableUnit::MINER;
    // The skin the figure wears; null before the first Init.
    const Kelvora::Skin* shownSkin = nullptr;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    // Dresses the figure in the skin at the cards' level, standing.
    void Init(const Kelvora::Skin& skin);
    void SetSelected(bool selected);
};
