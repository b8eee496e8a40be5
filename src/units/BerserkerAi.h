#pragma once
// The sword infantry's and the general's controller: the generic behaviour, and a jump attack
// when a running front-line unit is about to reach its target.
#include "battle/Ai.h"

namespace engine {
class Rigidbody2D;
}
class Berserker;

class BerserkerAi : public Ai {
public:
    explicit BerserkerAi(Berserker* unit);

    void Update() override;

private:
    bool ShouldJump() const;

    Berserker* berserker;
    engine::Rigidbody2D* rigidbody2d;
};
