#pragma once
// One animated property of one element over a state's time: keys with values, each eased in
// from the key before it. Before the first key the track holds the first value, after the last
// key the last value. `target` is the element's path below the animator's object ("" for the
// object itself).
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/Easing.h"

namespace engine {

enum class AnimatedProperty { ANCHORED_POSITION, SIZE, SCALE, ROTATION, ALPHA, COLOR, FILL_AMOUNT };

struct AnimationKey {
    float time = 0;
    std::array<float, 4> value{};  // as many numbers as the property has
    Ease ease = Ease::LINEAR;      // from the previous key to this one
};

struct AnimationTrack {
    static constexpr std::pair<std::string_view, AnimatedProperty> PROPERTY_NAMES[] = {
        {"anchoredPosition", AnimatedProperty::ANCHORED_POSITION}, {"size", AnimatedProperty::SIZE},
        {"scale", AnimatedProperty::SCALE},       {"rotation", AnimatedProperty::ROTATION},
        {"alpha", AnimatedProperty::ALPHA},       {"color", AnimatedProperty::COLOR},
        {"fillAmount", AnimatedProperty::FILL_AMOUNT},
    };

    std::string target;
    AnimatedProperty property = AnimatedProperty::ALPHA;
    std::vector<AnimationKey> keys;  // in time order

    // How many numbers a value of the property has: 1, 2 (x, y) or 4 (r, g, b, a).
    static int Dimensions(AnimatedProperty property);
    std::array<float, 4> Sample(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace engine
