#pragma once
// The caster's controller: the generic behaviour with its own reach tests (the fire wave
// reaches along x only), and a summon whenever one is allowed.
#include "battle/Ai.h"

class Druid;

class DruidAi : public Ai {
public:
    explicit DruidAi(Druid* unit);

    void Update() override;
    bool InAgroRange(const Unit* target, const Unit* unit) override;
    bool CanAttack(const Unit* target, const Unit* unit) override;

private:
    Druid* druid;
};
