#pragma once
// Position, rotation (degrees about z) and scale of a scene object relative to its parent.
// World values are computed on demand from the chain of parents: hierarchies are shallow and
// this keeps no cached state that could go stale.
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Affine.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(index); }
    // Finds a descendant by a path of names separated by '/' ("Body/Head").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

private:
    friend class GameObject;
    // Sets the local values that give these world values under the current parent.
    void RestoreWorld(Vec3 worldPosition, float worldRotation, Vec2 worldScale);
    GameObject* owner;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
