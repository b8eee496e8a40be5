#pragma once
// The simpler skin picker, shown over the skin page: a page of every family that has skins (the
// skin page's five, the castle archers, the giant and the statue), and a page of one family's
// skins as cards, each with buy or select. Back (or Escape) leads from the skins to the
// families and from there closes the picker.
#include <array>
#include <functional>
#include <vector>

#include "economy/core/Skin.h"
#include "platform/Component.h"

namespace engine {
class Button;
class SkeletonGraphic;
}  // namespace engine

class SelectSkinCard;

class SelectSkinMenu : public engine::ComponentOf<SelectSkinMenu> {
public:
    using Family = Kelvora::Skin::SkinableUnit;
    static constexpr const char* LAYOUT = "UI/SelectSkinMenu";
    static constexpr const char* ROOT = "Select Skin Menu";
    // Cards made with the menu; a unit with more skins gets copies of the first.
    static constexpr int FIRST_CARDS = 3;
    static constexpr float CARD_GAP = 16;
    // A card draws its family's unit this much larger than the family's tile does.
    static constexpr float CARD_FIGURE_ZOOM = 1.2f;
    // The unit page's tiles, in screen order; a family without skins has its tile hidden.
    static constexpr std::array<Family, 8> families = {Family::MINER,    Family::VORLASH,       Family::ARCHER,
                                                       Family::QUENRIK,  Family::ZENDRITH,      Family::CASTLE_ARCHER,
                                                       Family::GIANT,    Family::STATUE};

    engine::GameObject* selectUnit = nullptr;
    engine::GameObject* selectSkin = nullptr;
    engine::GameObject* cardHolder = nullptr;
    engine::Button* backButton = nullptr;
    std::vector<SelectSkinCard*> cards;
    // The families' figures on the unit page, in the skin each wears, in the order of `families`.
    std::vector<engine::SkeletonGraphic*> unitFigures;
    // Told when the picker closes, so the page behind it shows what changed.
    std::function<void()> onClosed;
    // Told when a card buys or selects a skin, so the figures elsewhere wear it at once.
    std::function<void()> onSkinChanged;

    // The picker under `parent`, hidden until shown.
    static SelectSkinMenu& Build(engine::GameObject& parent);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;

    void ShowSkinSelection(Family unit);
    const engine::SkeletonGraphic& FigureOf(Family unit) const;
    void BackToUnitSelectMenu();
    void Back();

private:
    void PlaceCards(size_t shown);
};
