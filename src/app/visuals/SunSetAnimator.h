#pragma once
// A sky that darkens as the sun sets: over `animationLengthInSeconds` of game time the part of
// its gradient texture shown slides from `initialOffsetY` to `goalOffsetY` and stretches from
// `initialYScale` to `goalYScale`, then stays.
#include "platform/Component.h"

namespace engine {
class SpriteRenderer;
}

class SunSetAnimator : public engine::ComponentOf<SunSetAnimator> {
public:
    static constexpr float OFFSET_X = 0.2f;
    static constexpr float SCALE_X = 0.5f;

    float animationLengthInSeconds = 145;
    float initialOffsetY = 0;
    float goalOffsetY = 0;
    float initialYScale = 1;
    float goalYScale = 1;
    float timePassed = 0;
    engine::SpriteRenderer* picture = nullptr;

    void Describe(engine::Fields& f) override;
    void Update() override;
};
