#pragma once
// Starts a skeleton's animation `offset` seconds in, so copies of one figure do not move as one.
#include "platform/Component.h"

namespace engine {
class SkeletonAnimation;
}

class SkeletonAnimationOffset : public engine::ComponentOf<SkeletonAnimationOffset> {
public:
    float offset = 0;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
};
