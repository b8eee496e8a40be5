#pragma once
// A miner's behaviour controller: seek a mine with a free spot, walk to the spot, mine until
// the bag is full, run home to drop it off, seek again. While the team garrisons, or with no
// mine left, it behaves like a plain fighter without a formation.
#include "battle/Ai.h"

class Mine;
class Miner;

class MinerAi : public Ai {
public:
    // Not read; the miner's state is its bag and its mine.
    bool isMining = true;
    // The mine whose spot the miner holds or seeks.
    Mine* currentMine = nullptr;
    bool isAbleToMine = true;

    explicit MinerAi(Miner* miner);

    void Update() override;
    // As the base, without the one-second turn limit.
    void RunToTarget(Unit* unit, engine::Vec2 point, bool adjustYEarly) override;
    void UpdateMineTarget();
    const Mine* MineSought() const override { return currentMine; }

private:
    void RunHome();
    void Fight();
    Mine* ChooseMine() const;

    Miner* miner;
};
