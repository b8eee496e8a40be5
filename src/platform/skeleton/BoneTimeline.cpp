/*
 * Samples one bone property at a time and writes it to the bone's local pose. Apply turns the
 * sampled offset or factor into an absolute value using the setup pose, then blends towards it by
 * weight. ResetToSetup puts back just the property this timeline drives.
 */
#include "platform/skeleton/BoneTimeline.h"

#include "platform/skeleton/Skeleton.h"

namespace engine {

BoneTimeline::BoneTimeline(Property property_, int bone_, std::vector<Key> keys_)
    : property(property_), bone(bone_), keys(std::move(keys_)) {}

Vec2 BoneTimeline::ValueAt(float time) const {
    int index = KeyIndexAt(keys, time);
    if (index < 0) return keys.front().value;
    float t = SegmentFraction(keys, index, time);
    // A fraction of 0 also covers the last key, so the read of index + 1 below stays in range.
    if (t <= 0) return keys[index].value;
    Vec2 from = keys[index].value, to = keys[index + 1].value;
    // With keys 0 at time 1 and 20 at time 3, time 1.5 gives t = 0.25 and a value of 5.
    return from + (to - from) * t;
}

void BoneTimeline::Apply(Skeleton& skeleton, float time, float alpha, MixFrom from) const {
    // Returning before Local() matters, as that call settles the pose and outdates the world
    // transforms even if nothing is written.
    if (alpha <= 0) return;
    Bone& target = skeleton.Bones()[bone];
    const BonePose& setup = target.Data().setup;
    BonePose& pose = target.Local();
    Vec2 value = ValueAt(time);
    bool full = alpha >= 1;
    switch (property) {
    case Property::ROTATE: {
        float keyed = setup.rotation + value.x;
        float base = from == MixFrom::SETUP ? setup.rotation : pose.rotation;
        // From 350 towards 10 degrees at half weight the short way is +20, giving 360 rather than
        // 180.
        pose.rotation = full ? keyed : base + mathf::DeltaAngle(base, keyed) * alpha;
        break;
    }
    case Property::TRANSLATE: {
        Vec2 keyed = setup.position + value;
        Vec2 base = from == MixFrom::SETUP ? setup.position : pose.position;
        pose.position = full ? keyed : base + (keyed - base) * alpha;
        break;
    }
    case Property::SCALE: {
        // A setup scale of 2 keyed at 1.5 means 3; half weight from 2 gives 2.5.
        Vec2 keyed{setup.scale.x * value.x, setup.scale.y * value.y};
        Vec2 base = from == MixFrom::SETUP ? setup.scale : pose.scale;
        pose.scale = full ? keyed : base + (keyed - base) * alpha;
        break;
    }
    }
}

void BoneTimeline::ResetToSetup(Skeleton& skeleton) const {
    Bone& target = skeleton.Bones()[bone];
    const BonePose& setup = target.Data().setup;
    BonePose& pose = target.Local();
    switch (property) {
    case Property::ROTATE: pose.rotation = setup.rotation; break;
    case Property::TRANSLATE: pose.position = setup.position; break;
    case Property::SCALE: pose.scale = setup.scale; break;
    }
}

}  // namespace engine
