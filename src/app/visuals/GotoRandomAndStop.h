#pragma once
// A still picture taken from an animation: its animator's state at a random point, frozen, so
// a row of the same figure shows different poses.
#include "platform/Component.h"

namespace engine {
class Animator;
}

class GotoRandomAndStop : public engine::ComponentOf<GotoRandomAndStop> {
public:
    engine::Animator* animator = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
};
