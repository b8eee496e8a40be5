/*
 * Turns local position, rotation and scale into world values by walking up the parents, and back
 * again in the setters. Matrices are remembered at three levels, local, world and inverse, with
 * versions that show when the next level must be remade. World rotation and scale are read without
 * matrices, by adding angles and multiplying factors up the chain.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"

namespace engine {

// Fills the rotation part first, since RemakeLocal compares against rotationKey. The remake brings
// the version to 1, unlike the world memo's 0, so the first world request computes it.
Transform::Transform(GameObject& owner_) : owner(&owner_) {
    memo.rotationKey = localRotation;
    memo.rotationPart = Affine::Rotation(localRotation);
    RemakeLocal();
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return child;
        // Keeps looking when this branch fails: with two children named Body, "Body/Head" is found
        // under the second if the first has no Head.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// The same product as Affine::TranslateRotateScale, from the remembered rotation when it holds.
void Transform::RemakeLocal() const {
    if (!SameBits(localRotation, memo.rotationKey)) {
        memo.rotationKey = localRotation;
        memo.rotationPart = Affine::Rotation(localRotation);
    }
    memo.positionBits = XYBits(localPosition);
    memo.scaleBits = XYBits(localScale);
    memo.rotationBits = std::bit_cast<uint32_t>(localRotation);
    memo.local = Affine::Translation(localPosition.xy()) * memo.rotationPart * Affine::Scaling({localScale.x, localScale.y});
    ++memo.version;
}

uint64_t Transform::NextWorldVersion() {
    static uint64_t last = 0;
    return ++last;
}

// The same product, parent's world times own local, as made afresh.
const Affine& Transform::RefreshWorld() const {
    // Comes before the version is read, because this call may remake the parent's world and give
    // it a new one.
    const Affine* parentWorld = parent_ ? &parent_->WorldAffine() : nullptr;
    uint64_t parentVersion = parent_ ? parent_->worldMemo.version : 0;
    if (!LocalMemoHolds()) RemakeLocal();
    if (worldMemo.localVersion == memo.version && worldMemo.parent == parent_ &&
        worldMemo.parentVersion == parentVersion)
        return worldMemo.world;
    worldMemo.world = parentWorld ? *parentWorld * memo.local : memo.local;
    worldMemo.parent = parent_;
    worldMemo.parentVersion = parentVersion;
    worldMemo.localVersion = memo.version;
    worldMemo.version = NextWorldVersion();
    return worldMemo.world;
}

// Versions start at 1, so a world once made never matches the inverse not yet made.
const Affine& Transform::WorldInverse() const {
    const Affine& world = WorldAffine();
    if (worldMemo.inverseVersion != worldMemo.version) {
        worldMemo.inverse = world.Inverse();
        worldMemo.inverseVersion = worldMemo.version;
    }
    return worldMemo.inverse;
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec2 xy = parent_->WorldInverse().Apply(world.xy());
    // Depth is added up the chain outside the matrices: world z 5 under a parent at 2 gives 3.
    localPosition = {xy.x, xy.y, world.z - parent_->WorldZ()};
}

// The sum is not wrapped: 350 plus 20 gives 370.
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec2 Transform::lossyScale() const {
    Vec2 own{localScale.x, localScale.y};
    if (!parent_) return own;
    Vec2 p = parent_->lossyScale();
    return {own.x * p.x, own.y * p.y};
}

void Transform::RestoreWorld(Vec3 worldPosition, float worldRotation, Vec2 worldScale) {
    Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
    // World scale 3 under a parent scale of 2 gives 1.5; under 0 the division is skipped and the
    // world value kept.
    localScale.x = parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x;
    localScale.y = parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y;
    SetRotation(worldRotation);
    SetPosition(worldPosition);
}

}  // namespace engine
