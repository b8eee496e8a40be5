/*
 * Works out both sums on construction: 14 kills give 14 / 5 = 2 gems, and a negative count gives
 * 0.
 */
#include "siege/SiegeModeReward.h"

#include <algorithm>

#include "siege/Waves.h"

namespace SiegeMode {

Reward::Reward(int killed, int survivedWaves) : forKills(std::max(0, killed) / KILLS_PER_GEM) {
    for (int wave = survivedWaves; wave >= 1; --wave) forWaves += Waves::GetWaveReward(wave);
}

}  // namespace SiegeMode
