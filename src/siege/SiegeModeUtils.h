#pragma once
// Turns a unit-count record of the wave configuration into the spawn list a wave sends.
#include <vector>

#include "siege/WavesConfig.h"

namespace SiegeMode {

class Utils {
public:
    // One entry per kind with a count above 0, in a fixed order whatever the document's:
    // sword, archer, spear, caster, giant, ice giant, miner.
    static std::vector<WaveUnit> mapDifficultyVariantToWaveUnits(const WavesConfig::UnitsCount& count);
};

}  // namespace SiegeMode
