#pragma once
// The gems a wave battle pays at its end: each survived wave its own reward (the wave that
// broke the statue pays nothing), and one gem for every five enemy units killed.
namespace SiegeMode {

class Reward {
public:
    static constexpr int KILLS_PER_GEM = 5;

    Reward(int killed, int survivedWaves);

    int GetRewardForWaves() const { return forWaves; }
    int GetRewardForDefeatedUnits() const { return forKills; }
    int GetTotalReward() const { return forWaves + forKills; }

private:
    int forWaves = 0;
    int forKills = 0;
};

}  // namespace SiegeMode
