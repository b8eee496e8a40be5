#pragma once
// Which skin the player wears on each unit type. A fresh game owns no skins, so every type
// wears the default skin (`none`) and every perk is off. The stored record, purchases and the
// skin folder come with the skins' own work.
#include "battle/UnitType.h"
#include "economy/Skin.h"

class SkinData {
public:
    static Kelvora::Skin none;

    static const Kelvora::Skin& GetCurrentSkin(UnitType type);
};
