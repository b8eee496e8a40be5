/*
 * Turns a unit type into a skin family with one switch, then looks that family up in SkinData.
 */
#include "battle/UnitSkin.h"

#include "economy/core/SkinData.h"

using Family = Kelvora::Skin::SkinableUnit;

std::optional<Family> UnitSkin::FamilyOf(UnitType type) {
    switch (type) {
        case UnitType::BERSERKER: return Family::VORLASH;
        case UnitType::ARCHER: return Family::ARCHER;
        case UnitType::VALKYRIE: return Family::QUENRIK;
        case UnitType::DRUID: return Family::ZENDRITH;
        case UnitType::MINER: return Family::MINER;
        // Elite, gold and boss types land here too: ARCHER_ELITE has no family, so CurrentOf gives
        // it SkinData::none.
        default: return std::nullopt;
    }
}

const Kelvora::Skin& UnitSkin::CurrentOf(UnitType type) {
    const std::optional<Family> family = FamilyOf(type);
    return family ? SkinData::GetCurrentSkin(*family) : SkinData::none;
}
