#pragma once
// The spear infantry's controller: the generic behaviour, a spear throw when the madness power
// has granted one and a target stands at throwing distance, and its own rule for raising the
// shield (also while running, but never against archers or giants).
#include "battle/Ai.h"

class Valkyrie;

class ValkyrieAi : public Ai {
public:
    bool canThrowASpear = false;

    explicit ValkyrieAi(Valkyrie* unit);

    void Update() override;
    void UpdateBlock() override;
    // One throw, granted by each cast of the madness power.
    void EnableASingleSpearThrow() { canThrowASpear = true; }

private:
    bool TargetAtThrowingDistance() const;

    Valkyrie* valkyrie;
};
