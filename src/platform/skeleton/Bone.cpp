/*
 * Keeps a bone's world transform in step with its local pose by moving on the shared pose count at
 * each change and recomputing on read when the counts differ.
 */
#include "platform/skeleton/Bone.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

Bone::Bone(const BoneData& data_, Bone* parent_, PoseVersion& pose_)
    : data(&data_), parent(parent_), pose(&pose_), local(data_.setup) {}

void Bone::SetToSetupPose() {
    // An owed pose must be laid first, or the next read would lay it over the setup pose.
    pose->Settle();
    ++pose->count;
    local = data->setup;
    hasRotationOverride = false;
}

void Bone::OverrideRotation(float degrees) {
    ++pose->count;
    hasRotationOverride = true;
    rotationOverride = degrees;
}

void Bone::ClearRotationOverride() {
    ++pose->count;
    hasRotationOverride = false;
}

void Bone::UpdateWorldTransform() const {
    // World() brings the parent up to date first, so one read refreshes the stale ancestors up to
    // the root.
    const WorldTransform& parentWorld = parent ? parent->World() : pose->root;
    float rotation = hasRotationOverride ? rotationOverride : local.rotation;
    // Comparing bits lets a repeated NaN match itself, while -0 and 0 count as different.
    if (std::bit_cast<uint32_t>(rotation) != std::bit_cast<uint32_t>(turnedBy)) {
        float radians = rotation * mathf::DEG_TO_RAD;
        turnedBy = rotation;
        turnCosine = std::cos(radians);
        turnSine = std::sin(radians);
    }
    world = parentWorld * WorldTransform::FromPose(local.position, turnCosine, turnSine, local.scale);
    worldCount = pose->count;
}

}  // namespace engine
