#include "battle/Miner.h"

#include "battle/BattleContentNames.h"

void Miner::ReadContent(const engine::ContentReader& reader) {
    Unit::ReadContent(reader);
    amountMinedPerHit = reader.Int("amountMinedPerHit", amountMinedPerHit);
    bagSize = reader.Int("bagSize", bagSize);
    userControlledMiningMultiplier = reader.Float("userControlledMiningMultiplier", userControlledMiningMultiplier);
    minerBagUpgradePercentagePerLevel =
        reader.Float("minerBagUpgradePercentagePerLevel", minerBagUpgradePercentagePerLevel);
    minerMiningRateUpgradePercentagePerLevel =
        reader.Float("minerMiningRateUpgradePercentagePerLevel", minerMiningRateUpgradePercentagePerLevel);
    mineAnimations = BattleContentNames::Strings(reader, "mineAnimations", mineAnimations);
}
