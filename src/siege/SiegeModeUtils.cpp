/*
 * Pairs each count with its unit type in a fixed table and copies out the entries above 0, so a
 * record of zeros gives an empty list and a negative count is dropped too.
 */
#include "siege/SiegeModeUtils.h"

namespace SiegeMode {

std::vector<WaveUnit> Utils::mapDifficultyVariantToWaveUnits(const WavesConfig::UnitsCount& count) {
    const WaveUnit ordered[] = {
        {UnitType::BERSERKER, count.berserker}, {UnitType::ARCHER, count.archer}, {UnitType::VALKYRIE, count.valkyrie},
        {UnitType::DRUID, count.druid},         {UnitType::GIANT, count.snowGiant}, {UnitType::JOTUN, count.jotun},
        {UnitType::MINER, count.miner},
    };
    std::vector<WaveUnit> units;
    for (const WaveUnit& unit : ordered)
        if (unit.count > 0) units.push_back(unit);
    return units;
}

}  // namespace SiegeMode
