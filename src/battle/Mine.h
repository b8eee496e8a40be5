#pragma once
// A gold mine on the field: a finite pile of gold with room for two miners at a time, one on
// each side of it. The pile shrinks as gold is taken and an empty mine deactivates itself;
// it stays in the battle's list, where miners skip it.
#include <vector>

#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Miner;

class Mine : public engine::ComponentOf<Mine> {
public:
    static constexpr int MAX_MINERS_PER_MINE = 2;
    static constexpr float MINING_OFFSET = 1;
    // The template the battle instantiates; a built-in plain mine stands in when content has none.
    static constexpr const char* RESOURCE = "Units/Mine";

    int gold = 2500;
    engine::GameObject* rocksSprite = nullptr;
    engine::GameObject* goldSprite = nullptr;
    // The gold pile, shrunk as gold is taken.
    engine::GameObject* goldToScale = nullptr;

    static const engine::GameObject& Template();

    // "gold" and the names of the child objects "rocksSprite", "goldSprite", "goldToScale".
    void Describe(engine::Fields& f) override;
    void Start() override;

    bool HasSpaceForMiner(const Miner* miner);
    bool MinerAlreadyHasSpot(const Miner* miner) const;
    bool ReserveSpotForMiner(Miner* miner);
    // The first listed miner works on its own side of the mine, every other one on the far side.
    engine::Vec3 GetMiningSpotForMiner(const Miner* miner) const;
    void RelinquishSpotForMiner(const Miner* miner);
    // Drops the miners that died, lost their controller or turned to another mine.
    void UpdateMiners();
    // Takes up to `amount` gold (never a negative amount) and returns what was taken.
    int ExtractGold(int amount);
    bool HasGold() const { return gold > 0; }
    const std::vector<Miner*>& Miners() const { return miners; }

private:
    int startingGold = 0;
    float startingScale = 1;
    std::vector<Miner*> miners;
};
