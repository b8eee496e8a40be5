#pragma once
// A figure that idles in a mix of animations: each time the one it plays completes, the next
// is drawn by weight (looping, track 0) at a slightly random speed: 0.9 to 1.05 for a picture
// on a canvas, 0.8 to 1.05 for a figure in the world.
#include <string>
#include <vector>

#include "app/visuals/SkeletonFigure.h"
#include "platform/Component.h"

class SkeletonAnimationRandomator : public engine::ComponentOf<SkeletonAnimationRandomator> {
public:
    struct WeightedAnimation {
        std::string animation;
        float weight = 1;

        void Describe(engine::Fields& f);
    };
    static constexpr size_t MAX_ANIMATIONS = 64;
    static constexpr float MAX_WEIGHT = 10000;
    static constexpr float PICTURE_MIN_SPEED = 0.9f;
    static constexpr float WORLD_MIN_SPEED = 0.8f;
    static constexpr float MAX_SPEED = 1.05f;

    std::vector<WeightedAnimation> animations;
    SkeletonFigure figure;

    void Describe(engine::Fields& f) override;
    void Start() override;
    // The first animation whose running sum of weights exceeds r (r in [0, total)); the last
    // one if rounding leaves r at the total.
    static const std::string& Pick(const std::vector<WeightedAnimation>& animations, float r);
    // Draws the next animation by weight.
    const std::string& Draw() const;

private:
    void PlayNext();

    float totalWeight = 0;
};
