#pragma once
// The unit side of the skin record: which family's skins a unit type wears, and the skin the
// player wears on it. The record itself knows only families.
#include <optional>

#include "battle/UnitType.h"
#include "economy/core/Skin.h"

class UnitSkin {
public:
    // Miners, swordsmen, archers, the plain spear type and the caster; none for every other type.
    static std::optional<Kelvora::Skin::SkinableUnit> FamilyOf(UnitType type);
    // The player's skin for the type's family; the default skin for a type without skins.
    static const Kelvora::Skin& CurrentOf(UnitType type);
};
