#pragma once
// The healer's controller: its "target" is a wounded unit of its own team. It samples one
// teammate per step and drifts towards the most hurt one in reach.
#include "battle/Ai.h"

class IlvaneAi : public Ai {
public:
    explicit IlvaneAi(Unit* unit) : Ai(unit) {}

    bool CanAttack(const Unit* target, const Unit* unit) override;
    void UpdateTarget() override;
};
