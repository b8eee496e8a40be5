#pragma once
// Easing curves for tweens and animator keys: each maps progress t in [0, 1] to an eased
// fraction that is exactly 0 at t = 0 and 1 at t = 1 (OUT_BACK and OUT_ELASTIC overshoot
// on the way).
#include <string_view>
#include <utility>

namespace engine {

enum class Ease {
    LINEAR,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_BACK, OUT_BACK,
    OUT_ELASTIC, OUT_BOUNCE,
    SMOOTH_STEP,
};

class Easing {
public:
    // Names as content writes them ("outBack").
    static constexpr std::pair<std::string_view, Ease> NAMES[] = {
        {"linear", Ease::LINEAR},         {"inQuad", Ease::IN_QUAD},       {"outQuad", Ease::OUT_QUAD},
        {"inOutQuad", Ease::IN_OUT_QUAD}, {"inCubic", Ease::IN_CUBIC},     {"outCubic", Ease::OUT_CUBIC},
        {"inOutCubic", Ease::IN_OUT_CUBIC}, {"inBack", Ease::IN_BACK},     {"outBack", Ease::OUT_BACK},
        {"outElastic", Ease::OUT_ELASTIC}, {"outBounce", Ease::OUT_BOUNCE}, {"smoothStep", Ease::SMOOTH_STEP},
    };

    // t outside [0, 1] is clamped.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
