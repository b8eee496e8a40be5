/*
 * Finds a keyed value at time t by binary search for the keys on either side, then blends linearly
 * between them. Before the first key or from the last one on, the end key's value holds.
 */
#include "platform/render/LifeCurve.h"

#include <algorithm>

namespace engine {

namespace {

// Index of the first key after t, clamped so [i - 1, i] brackets t when t is inside the keys.
template <typename Key>
size_t UpperKey(const std::vector<Key>& keys, float t) {
    // Keys at exactly t count as passed, so two keys sharing a time make a step: at that time the
    // later one applies.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    return static_cast<size_t>(it - keys.begin());
}

template <typename Key>
float Fraction(const Key& from, const Key& to, float t) {
    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25.
    return to.time > from.time ? (t - from.time) / (to.time - from.time) : 1.0f;
}

}  // namespace

float LifeCurve::Evaluate(const std::vector<FloatKey>& keys, float t) {
    if (keys.empty()) return 1;
    size_t i = UpperKey(keys, t);
    if (i == 0) return keys.front().value;
    if (i == keys.size()) return keys.back().value;
    return mathf::Lerp(keys[i - 1].value, keys[i].value, Fraction(keys[i - 1], keys[i], t));
}

Color LifeCurve::Evaluate(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return {};
    size_t i = UpperKey(keys, t);
    if (i == 0) return keys.front().color;
    if (i == keys.size()) return keys.back().color;
    return Color::Lerp(keys[i - 1].color, keys[i].color, Fraction(keys[i - 1], keys[i], t));
}

}  // namespace engine
