#pragma once
// A gold mine on the field. It stands where the battle lays it out and holds its gold; the
// miners' spots and the mining itself come with the miners' own work.
#include "platform/Component.h"
#include "platform/GameObject.h"

class Mine : public engine::ComponentOf<Mine> {
public:
    static constexpr int MAX_MINERS_PER_MINE = 2;
    static constexpr float MINING_OFFSET = 1;

    int gold = 2500;

    // The "Mine" template the battle instantiates.
    static const engine::GameObject& Template();

    void Start() override;
    bool HasGold() const { return gold > 0; }
};
