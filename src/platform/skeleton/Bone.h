#pragma once
// A bone of one skeleton: its local pose (what animations write) and its world transform,
// computed from the local poses down the hierarchy when it is read after a change (PoseVersion).
#include <string>

#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/PoseVersion.h"
#include "platform/skeleton/WorldTransform.h"

namespace engine {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent, PoseVersion& pose);

    const BoneData& Data() const { return *data; }
    const std::string& Name() const { return data->name; }
    Bone* Parent() const { return parent; }

    // For writing: the world transforms are out of date from here on.
    BonePose& Local() {
        pose->Settle();
        ++pose->count;
        return local;
    }
    const BonePose& Local() const {
        pose->Settle();
        return local;
    }
    // Lays a pose an animation state owes the skeleton, if any.
    void SettlePose() const { pose->Settle(); }
    void SetToSetupPose();

    // A rotation the game sets by hand (an archer's aim): it replaces the local rotation in the
    // world transform until cleared, whatever animations write meanwhile. The setup pose clears it.
    void OverrideRotation(float degrees);
    void ClearRotationOverride();
    bool HasRotationOverride() const { return hasRotationOverride; }

    // From the bone's space to the skeleton's world, for the current poses.
    const WorldTransform& World() const {
        pose->Settle();
        if (worldCount != pose->count) UpdateWorldTransform();
        return world;
    }
    Vec2 WorldPosition() const {
        const WorldTransform& at = World();
        return {at.x, at.y};
    }
    float WorldRotation() const { return World().RotationDegrees(); }
    Vec2 LocalToWorld(Vec2 point) const { return World().Apply(point); }

private:
    void UpdateWorldTransform() const;

    const BoneData* data;
    Bone* parent;
    PoseVersion* pose;
    BonePose local;
    bool hasRotationOverride = false;
    float rotationOverride = 0;
    // The world transform and the pose count it was computed for.
    mutable WorldTransform world;
    mutable uint64_t worldCount = 0;
    // The cosine and sine of the rotation last used, with that rotation (compared bit for bit):
    // many bones keep their angle from one frame to the next, and trigonometry is the dearest
    // part of the update.
    mutable float turnedBy = 0;
    mutable float turnCosine = 1;
    mutable float turnSine = 0;
};

}  // namespace engine
