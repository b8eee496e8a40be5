#pragma once
// A menu figure dressed as a family's unit in a skin: the unit template's skeleton, its
// friendly skin and setup pose, the skin's gear for one upgrade level (as Unit::
// SetSlotsForSkinSelect dresses it), and optionally the unit's first stand animation looped
// from a random moment, so a row of figures does not breathe in step.
//
// Dressing goes through a hidden copy of the unit template kept under the figure: a unit kind
// may change its own objects to dress (the statue shows a sash), which a shared template must
// never do.
#include <optional>

#include "battle/UnitType.h"
#include "economy/core/Skin.h"

namespace engine {
class SkeletonGraphic;
}

class SkinFigure {
public:
    // The skin cards show each slot's last piece.
    static constexpr int MENU_LEVEL = 10;

    // The unit type a family's figure shows: the castle archers show the archer, and the statue,
    // which no unit template stands for, leaves its figure as laid out.
    static UnitType UnitTypeOf(Kelvora::Skin::SkinableUnit family);
    // False, leaving the figure as it is, when content has no unit of the family's type.
    static bool Dress(engine::SkeletonGraphic& figure, const Kelvora::Skin& skin, int level, bool standing);
    // The same for a family, which may wear the default skin (whose family is no one's).
    static bool Dress(engine::SkeletonGraphic& figure, Kelvora::Skin::SkinableUnit family, const Kelvora::Skin& skin,
                      int level, bool standing);
};
