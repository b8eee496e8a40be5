#include "platform/skeleton/Bone.h"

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
    world = parentWorld * WorldTransform::FromPose(local.position, rotation, local.scale);
}

}  // namespace engine
