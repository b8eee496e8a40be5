#pragma once
// A bone of one skeleton: its local pose (what animations write) and its world transform
// (what UpdateWorldTransform computes from the local poses down the hierarchy).
#include <string>

#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/WorldTransform.h"

namespace engine {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent);

    const BoneData& Data() const { return *data; }
    const std::string& Name() const { return data->name; }
    Bone* Parent() const { return parent; }

    BonePose& Local() { return local; }
    const BonePose& Local() const { return local; }
    void SetToSetupPose();

    // A rotation the game sets by hand (an archer's aim): it replaces the local rotation in the
    // world transform until cleared, whatever animations write meanwhile. The setup pose clears it.
    void OverrideRotation(float degrees);
    void ClearRotationOverride();
    bool HasRotationOverride() const { return hasRotationOverride; }

    void UpdateWorldTransform(const WorldTransform& parentWorld);
    // From the bone's space to the skeleton's world, as of the last UpdateWorldTransform.
    const WorldTransform& World() const { return world; }
    Vec2 WorldPosition() const { return {world.x, world.y}; }
    float WorldRotation() const { return world.RotationDegrees(); }
    Vec2 LocalToWorld(Vec2 point) const { return world.Apply(point); }

private:
    const BoneData* data;
    Bone* parent;
    BonePose local;
    bool hasRotationOverride = false;
    float rotationOverride = 0;
    WorldTransform world;
    // The cosine and sine of the rotation last used, with that rotation (compared bit for bit):
    // many bones keep their angle from one frame to the next, and trigonometry is the dearest
    // part of the update.
    float turnedBy = 0;
    float turnCosine = 1;
    float turnSine = 0;
};

}  // namespace engine
