#include "platform/skeleton/Bone.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

Bone::Bone(const BoneData& data_, Bone* parent_) : data(&data_), parent(parent_), local(data_.setup) {}

void Bone::SetToSetupPose() {
    local = data->setup;
    hasRotationOverride = false;
}

void Bone::OverrideRotation(float degrees) {
    hasRotationOverride = true;
    rotationOverride = degrees;
}

void Bone::ClearRotationOverride() {
    hasRotationOverride = false;
}

void Bone::UpdateWorldTransform(const WorldTransform& parentWorld) {
    float rotation = hasRotationOverride ? rotationOverride : local.rotation;
    if (std::bit_cast<uint32_t>(rotation) != std::bit_cast<uint32_t>(turnedBy)) {
        float radians = rotation * mathf::DEG_TO_RAD;
        turnedBy = rotation;
        turnCosine = std::cos(radians);
        turnSine = std::sin(radians);
    }
    world = parentWorld * WorldTransform::FromPose(local.position, turnCosine, turnSine, local.scale);
}

}  // namespace engine
