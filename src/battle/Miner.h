#pragma once
// A unit of type MINER: it carries the numbers of its template (bag, pick, mining
// animations) and, until mining is built, walks and fights like a plain unit behind the army.
// Miners never count as military population.
#include "battle/Unit.h"

class Miner : public engine::ComponentOf<Miner, Unit> {
public:
    int amountMinedPerHit = 25;
    int bagSize = 100;
    int goldInBag = 0;
    float userControlledMiningMultiplier = 1.5f;
    float minerBagUpgradePercentagePerLevel = 0.2f;
    float minerMiningRateUpgradePercentagePerLevel = 0.2f;
    std::vector<std::string> mineAnimations;

    void ReadContent(const engine::ContentReader& reader) override;
};
