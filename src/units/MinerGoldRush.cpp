/*
 * Declares the two increases with bounds of 0 and 10, and plays a sound at the camera when cast.
 */
#include "units/MinerGoldRush.h"

#include "platform/Fields.h"

void MinerGoldRush::Describe(engine::Fields& f) {
    Spell::Describe(f);
    f.number("miningSpeedIncrease", miningSpeedIncrease, {0, 10});
    f.number("miningBagCapacityIncrease", miningBagCapacityIncrease, {0, 10});
}

void MinerGoldRush::OnCast() { PlayAtCamera("MinerGoldRush", 0.7f, false, 1, SoundManager::MIXER_GROUP::UI); }
