/*
 * Plays one sound, then builds both groups through BuildUnits.
 */
#include "units/SummonElite.h"

void SummonElite::OnCast() {
    PlayAtCamera("SummonElite", 1, false, 1, SoundManager::MIXER_GROUP::UI);
    BuildUnits(UnitType::VALKYRIE, SPEAR_UNITS);
    BuildUnits(UnitType::ARCHER, ARCHERS);
}
