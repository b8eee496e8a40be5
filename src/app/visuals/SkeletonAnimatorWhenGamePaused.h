#pragma once
// A figure that keeps moving while the game is paused (a menu over a battle): its skeleton
// runs on real time.
#include "platform/Component.h"

namespace engine {
class SkeletonAnimation;
}

class SkeletonAnimatorWhenGamePaused : public engine::ComponentOf<SkeletonAnimatorWhenGamePaused> {
public:
    engine::SkeletonAnimation* skeletonAnimation = nullptr;

    void Describe(engine::Fields& f) override;
    void Awake() override;
};
