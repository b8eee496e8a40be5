#pragma once
// A unit of type MINER: it walks to a mine with a free spot, swings its pick until the bag is
// full ("Mine" events take the gold), carries the bag home and drops it off at its own wall.
// The player's miners get bigger bags and faster picks from the campaign upgrades; an active
// gold rush speeds mining and enlarges bags. Miners never count as military population.
#include <functional>
#include <optional>

#include "battle/Unit.h"

class Mine;
class Spell;

class Miner : public engine::ComponentOf<Miner, Unit> {
public:
    // What an active gold rush power adds to mining.
    struct GoldRush {
        float miningSpeedIncrease = 0;
        float miningBagCapacityIncrease = 0;
    };
    // How to read those numbers from the active power; the power installs it. Until then an
    // active gold rush adds nothing.
    static std::function<GoldRush(const Spell&)> ReadGoldRush;

    ::Mine* targetMine = nullptr;
    int amountMinedPerHit = 25;
    int bagSize = 100;
    int goldInBag = 0;
    float userControlledMiningMultiplier = 1.5f;
    float minerBagUpgradePercentagePerLevel = 0.2f;
    float minerMiningRateUpgradePercentagePerLevel = 0.2f;
    // Shown while the gold rush is active; the bag gauge over a directly controlled miner.
    engine::GameObject* hustleParticleEffect = nullptr;
    engine::GameObject* goldCollectedBar = nullptr;
    // The gauge's fill, 0 to 1.
    float goldBarFill = 0;
    AnimationNames mineAnimations;

    void ReadContent(const engine::ContentReader& reader) override;
    void Describe(engine::Fields& f) override;

    void Mine() override;
    void Init(Team* team) override;
    void FixedUpdate() override;
    void UpdateDrag() override;
    bool CanRun() const override;
    void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;

    bool IsMining() const;
    void MineGold(::Mine* mine);
    // Within reach of the mine's pile, depth counted: dx² + 2·dy² ≤ 1.5².
    bool CanMine(const ::Mine* mine) const;
    void DropOffGold();
    bool IsBagFull() const { return goldInBag >= BagCapacity(); }
    // The bag size, enlarged while the team's gold rush is active.
    int BagCapacity() const;
    float MiningRate() const { return miningRate; }

private:
    // The team's active gold rush, or none.
    std::optional<GoldRush> ActiveGoldRush() const;
    float DistanceWithDepth(const ::Mine* mine) const;
    engine::Vec2 SkeletonPosition() const;

    float miningRate = 1;
    // The designer's bag and pick numbers, which upgrades and level overrides rescale in Init.
    struct MinerDesign {
        int bagSize = 100;
        float miningRate = 1;
    };
    MinerDesign minerDesign;
};
