#pragma once
// A statue's behaviour controller: a statue never moves or attacks.
#include "battle/Ai.h"

class StatueAi : public Ai {
public:
    using Ai::Ai;
    void Update() override {}
};
