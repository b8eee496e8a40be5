/*
 * Answers every unit type with the same shared default skin.
 */
#include "economy/SkinData.h"

Kelvora::Skin SkinData::none;

const Kelvora::Skin& SkinData::GetCurrentSkin(UnitType /*type*/) { return none; }
