#pragma once
// Keys one bone's rotation, translation or scale. Values are relative to the setup pose: a
// rotation adds degrees, a translation adds an offset, a scale multiplies, so one animation
// fits a rig whose setup pose is later adjusted.
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/skeleton/Keyframe.h"

namespace engine {

class Skeleton;

class BoneTimeline {
public:
    enum class Property : uint8_t { ROTATE, TRANSLATE, SCALE };
    struct Key {
        float time = 0;
        Vec2 value;  // ROTATE keeps its degrees in x
        Curve curve = Curve::LINEAR;
    };

    // `keys` are sorted by time and not empty.
    BoneTimeline(Property property, int bone, std::vector<Key> keys);

    Property GetProperty() const { return property; }
    int BoneIndex() const { return bone; }
    const std::vector<Key>& Keys() const { return keys; }

    // Keys interpolated; the first key's value holds before it and the last one's after it.
    Vec2 ValueAt(float time) const;
    // Moves the bone's property towards the keyed value by `alpha` (rotations the short way).
    void Apply(Skeleton& skeleton, float time, float alpha, MixFrom from) const;
    void ResetToSetup(Skeleton& skeleton) const;

private:
    Property property;
    int bone;
    std::vector<Key> keys;
};

}  // namespace engine
