#pragma once
// Keeps a row of identical animated pictures out of step: the animator holds still, then
// plays `animation` from its start after `constantPeriodToWaitFor` plus a random part of
// `randomPeriodToWaitFor` seconds, and again after each new wait.
#include <string>

#include "platform/Component.h"

namespace engine {
class Animator;
}

class AnimationTimeOffset : public engine::ComponentOf<AnimationTimeOffset> {
public:
    std::string animation;
    float randomPeriodToWaitFor = 0;
    float constantPeriodToWaitFor = 0;
    engine::Animator* animator = nullptr;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;

private:
    engine::Routine PlayAfterWaits();
};
