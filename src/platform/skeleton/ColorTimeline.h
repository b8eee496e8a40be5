#pragma once
// Keys a slot's tint colour (alpha included); blends like the bone timelines.
#include <vector>

#include "platform/Math.h"
#include "platform/skeleton/Keyframe.h"

namespace engine {

class Skeleton;

class ColorTimeline {
public:
    struct Key {
        float time = 0;
        Color color;
        Curve curve = Curve::LINEAR;
    };

    ColorTimeline(int slot, std::vector<Key> keys);

    int SlotIndex() const { return slot; }
    const std::vector<Key>& Keys() const { return keys; }

    Color ValueAt(float time) const;
    void Apply(Skeleton& skeleton, float time, float alpha, MixFrom from) const;
    void ResetToSetup(Skeleton& skeleton) const;

private:
    int slot;
    std::vector<Key> keys;
};

}  // namespace engine
