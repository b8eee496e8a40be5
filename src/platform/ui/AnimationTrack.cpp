/*
 * Samples a keyed track by finding the two keys around a time and blending their values with the
 * later key's easing.
 */
#include "platform/ui/AnimationTrack.h"

#include <algorithm>

#include "platform/Math.h"

namespace engine {

int AnimationTrack::Dimensions(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::ANCHORED_POSITION:
    case AnimatedProperty::SIZE:
    case AnimatedProperty::SCALE: return 2;
    case AnimatedProperty::COLOR: return 4;
    default: return 1;
    }
}

std::array<float, 4> AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key later than `time`; the returns above keep it off both ends. Of several keys
    // sharing a time the last becomes `from`, so the value jumps there.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& from = *(next - 1);
    const AnimationKey& to = *next;
    // Keys at 1 and 3 sampled at 1.5 give 0.5 / 2 = 0.25 before easing.
    const float span = to.time - from.time;
    const float eased = Easing::Evaluate(to.ease, span > 0 ? (time - from.time) / span : 1);
    std::array<float, 4> value{};
    for (size_t i = 0; i < value.size(); ++i) value[i] = mathf::LerpUnclamped(from.value[i], to.value[i], eased);
    return value;
}

}  // namespace engine
