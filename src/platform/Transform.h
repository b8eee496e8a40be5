#pragma once
// Position, rotation (degrees about z) and scale of a scene object relative to its parent.
// World values are computed on demand from the chain of parents. The local transform is
// remembered together with the exact values it was made from, so it is remade whenever one of
// them changes; the world transform is remembered with the parent and the versions of the
// parent's world and of the own local transform it was made from, checked up the chain on
// every use, so nothing cached can go stale.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Affine.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner);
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

    Vec3 position() const {
        if (!parent_) return localPosition;
        Vec2 xy = position2D();
        return {xy.x, xy.y, WorldZ()};
    }
    // The world position without its depth, which rules asking where a unit stands on the field
    // (many times a frame) never read.
    Vec2 position2D() const {
        if (!parent_) return localPosition.xy();
        return parent_->WorldAffine().Apply(localPosition.xy());
    }
    void SetPosition(Vec3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    // From this object's space into its parent's (the world's for a root).
    Affine LocalAffine() const {
        if (!LocalMemoHolds()) RemakeLocal();
        return memo.local;
    }
    Affine LocalToWorld() const { return WorldAffine(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldInverse().Apply(world); }

private:
    friend class GameObject;
    // Sets the local values that give these world values under the current parent.
    void RestoreWorld(Vec3 worldPosition, float worldRotation, Vec2 worldScale);
    float WorldZ() const { return parent_ ? parent_->WorldZ() + localPosition.z : localPosition.z; }

    // The local values a local transform was made from, kept as bits and compared as such, so
    // that the memo holds for those very values only: x and y in one word, the scale's x and y
    // in another (the check runs for every object asked about, many times a frame). Game code
    // asks for positions far more often than objects move, and objects turn more rarely still:
    // the rotation, with its sine and cosine, is remembered on its own.
    struct LocalMemo {
        uint64_t positionBits, scaleBits;
        uint32_t rotationBits;
        Affine local;
        float rotationKey;
        Affine rotationPart;
        uint64_t version = 0;  // counts remakes
    };
    static bool SameBits(float l, float r) { return std::bit_cast<uint32_t>(l) == std::bit_cast<uint32_t>(r); }
    static uint64_t XYBits(const Vec3& v) {
        static_assert(offsetof(Vec3, y) == sizeof(float));
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }
    // Zero when the memo holds.
    uint64_t LocalChangeBits() const {
        return (XYBits(localPosition) ^ memo.positionBits) | (XYBits(localScale) ^ memo.scaleBits) |
               (std::bit_cast<uint32_t>(localRotation) ^ memo.rotationBits);
    }
    bool LocalMemoHolds() const { return LocalChangeBits() == 0; }
    void RemakeLocal() const;

    // Game code asks for the positions of objects under a resting parent (a pool) far more often
    // than anything up the chain moves. A version is drawn from one counter for all transforms,
    // so a new parent, even at a dead one's address, never matches a remembered version.
    struct WorldMemo {
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;
        uint64_t localVersion = 0;  // 0: not made yet
        uint64_t version = 0;
        Affine world;
        // Moving a child to a world position needs the inverse, asked far more often than the
        // world changes (a unit's depth is set every frame under its resting pool).
        uint64_t inverseVersion = 0;
        Affine inverse;
    };
    // A root's check is made inline, in one branch: most asks are for the world of a child's
    // root parent. It holds with no parent, then or now, and the local memo it was made from.
    const Affine& WorldAffine() const {
        const uint64_t changes = reinterpret_cast<uintptr_t>(parent_) | reinterpret_cast<uintptr_t>(worldMemo.parent) |
                                 (worldMemo.localVersion ^ memo.version) | LocalChangeBits();
        if (changes == 0) return worldMemo.world;
        return RefreshWorld();
    }
    const Affine& RefreshWorld() const;
    const Affine& WorldInverse() const;
    static uint64_t NextWorldVersion();

    GameObject* owner;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable LocalMemo memo;
    mutable WorldMemo worldMemo;
};

}  // namespace engine
