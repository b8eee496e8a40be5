#pragma once
// Starts a skeleton's animation `offset` seconds in, so copies of one figure do not move as one;
// in the world or on a canvas.
#include "app/visuals/SkeletonFigure.h"
#include "platform/Component.h"

class SkeletonAnimationOffset : public engine::ComponentOf<SkeletonAnimationOffset> {
public:
    float offset = 0;
    SkeletonFigure figure;

    void Describe(engine::Fields& f) override;
    void Start() override;
};
