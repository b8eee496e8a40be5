/*
 * Computes eased progress from closed formulas and keeps no state. Most out curves are the
 * matching in curve run backwards: the formula is applied to u = 1 - t and the result subtracted
 * from 1.
 */
#include "platform/ui/Easing.h"

#include <cmath>

#include "platform/Math.h"

namespace engine {

namespace {

constexpr float BACK = 1.70158f;

// Four parabolas of equal steepness that meet at height 1. At t = 1 / d the first gives 7.5625 /
// 7.5625 = 1, and the second starts there with 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = mathf::Clamp01(t);
    // The ends are exact whatever the curve's arithmetic gives there.
    if (t == 0 || t == 1) return t;
    const float u = 1 - t;
    switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::IN_QUAD: return t * t;
    case Ease::OUT_QUAD: return 1 - u * u;
    // Both halves give 0.5 at t = 0.5, so the curve has no jump.
    case Ease::IN_OUT_QUAD: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::IN_CUBIC: return t * t * t;
    case Ease::OUT_CUBIC: return 1 - u * u * u;
    case Ease::IN_OUT_CUBIC: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    case Ease::IN_BACK: return (BACK + 1) * t * t * t - BACK * t * t;
    case Ease::OUT_BACK: return 1 - ((BACK + 1) * u * u * u - BACK * u * u);
    case Ease::OUT_ELASTIC:
        return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * (2 * mathf::PI / 3)) + 1;
    case Ease::OUT_BOUNCE: return OutBounce(t);
    case Ease::SMOOTH_STEP: return t * t * (3 - 2 * t);
    }
    return t;
}

}  // namespace engine
