#pragma once
// The simpler skin picker, shown over the skin page: a page of the five families, and a page
// of one unit's skins as cards, each with buy or select. Back (or Escape) leads from the skins
// to the families and from there closes the picker.
#include <functional>
#include <vector>

#include "battle/UnitType.h"
#include "platform/Component.h"

namespace engine {
class Button;
class SkeletonGraphic;
}  // namespace engine

class SelectSkinCard;

class SelectSkinMenu : public engine::ComponentOf<SelectSkinMenu> {
public:
    static constexpr const char* LAYOUT = "UI/SelectSkinMenu";
    static constexpr const char* ROOT = "Select Skin Menu";
    // Cards made with the menu; a unit with more skins gets copies of the first.
    static constexpr int FIRST_CARDS = 3;
    static constexpr float CARD_GAP = 16;

    engine::GameObject* selectUnit = nullptr;
    engine::GameObject* selectSkin = nullptr;
    engine::GameObject* cardHolder = nullptr;
    engine::Button* backButton = nullptr;
    std::vector<SelectSkinCard*> cards;
    // The families' figures on the unit page, in the skin each wears.
    std::vector<engine::SkeletonGraphic*> unitFigures;
    // Told when the picker closes, so the page behind it shows what changed.
    std::function<void()> onClosed;

    // The picker under `parent`, hidden until shown.
    static SelectSkinMenu& Build(engine::GameObject& parent);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;

    void ShowSkinSelection(UnitType unit);
    void BackToUnitSelectMenu();
    void Back();

private:
    void PlaceCards(size_t shown);
};
