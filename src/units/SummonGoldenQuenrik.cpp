/*
 * Plays a sound, then builds one golden unit through BuildUnits.
 */
#include "units/SummonGoldenQuenrik.h"

void SummonGoldenQuenrik::OnCast() {
    PlayAtCamera("GoldenQuenrik", 1, false, 1, SoundManager::MIXER_GROUP::UI);
    BuildUnits(UnitType::QUENRIK_GOLD, 1);
}
