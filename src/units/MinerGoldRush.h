#pragma once
// The gold rush: while it lasts its team's miners swing faster and carry bigger bags (Miner
// reads the two increases through Miner::ReadGoldRush).
#include "units/Spell.h"

class MinerGoldRush : public engine::ComponentOf<MinerGoldRush, Spell> {
public:
    // Added to 1: a rate and a bag of (1 + increase) times their own.
    float miningSpeedIncrease = 1;
    float miningBagCapacityIncrease = 1;

    void Describe(engine::Fields& f) override;

protected:
    void OnCast() override;
};
