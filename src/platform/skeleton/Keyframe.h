#pragma once
// What every keyed timeline shares: how a key eases into the next one, what a partial weight
// blends from, and finding the key in force at a time.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

enum class Curve : uint8_t { LINEAR, STEPPED };

// A weight below 1 blends a property from its current value or from its setup pose value.
enum class MixFrom : uint8_t { CURRENT, SETUP };

// Index of the last key at or before `time`; -1 before the first key. Keys are sorted by time.
template <typename Key>
int KeyIndexAt(const std::vector<Key>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// How far `time` has gone from key `index` towards the next key: 0 for a stepped key and
// after the last key.
template <typename Key>
float SegmentFraction(const std::vector<Key>& keys, int index, float time) {
    if (index + 1 >= static_cast<int>(keys.size()) || keys[index].curve == Curve::STEPPED) return 0;
    float span = keys[index + 1].time - keys[index].time;
    return span > 0 ? (time - keys[index].time) / span : 0;
}

}  // namespace engine
