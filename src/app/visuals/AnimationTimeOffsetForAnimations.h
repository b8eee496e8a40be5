#pragma once
// AnimationTimeOffset for an animator that only plays its default state: switched off, then
// after each wait switched on again, which starts the default state afresh.
#include "platform/Component.h"

namespace engine {
class Animator;
}

class AnimationTimeOffsetForAnimations : public engine::ComponentOf<AnimationTimeOffsetForAnimations> {
public:
    float randomPeriodToWaitFor = 0;
    float constantPeriodToWaitFor = 0;
    engine::Animator* animator = nullptr;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;

private:
    engine::Routine RestartAfterWaits();
};
