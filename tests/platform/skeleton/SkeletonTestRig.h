#pragma once
// A small rig built in code for the skeleton tests: root -> upperarm -> lowerarm -> hand, with
// slots on the root, the upper arm and the hand, a "Gold" skin, and helpers for animations.
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine::test {

inline VectorShape Square(Color fill) {
    VectorPrimitive primitive;
    primitive.kind = VectorPrimitive::Kind::RECT;
    primitive.size = {1, 1};
    primitive.fill = fill;
    VectorShape shape;
    shape.primitives.push_back(primitive);
    return shape;
}

inline void AddAttachment(SkeletonData& data, std::string_view skin, const char* slot, const char* name,
                          BonePose offset = {}) {
    int slotIndex = data.FindSlot(slot);
    int key = data.AddAttachmentName(slotIndex, name);
    data.AddSkin(skin).Add(slotIndex, key, std::make_unique<Attachment>(name, offset, Square({1, 0, 0, 1})));
}

// Bones: root at the origin; upperarm rotated 90° with scale (2, 1); lowerarm 1 along the
// upper arm, rotated -90°; hand 1 along the lower arm.
inline std::shared_ptr<SkeletonData> MakeArmRig() {
    auto data = std::make_shared<SkeletonData>();
    data->AddBone({"root", 0, -1, 0, {}});
    data->AddBone({"upperarm", 0, 0, 1, {{0, 0}, 90, {2, 1}}});
    data->AddBone({"lowerarm", 0, 1, 1, {{1, 0}, -90, {1, 1}}});
    data->AddBone({"hand", 0, 2, 0.5f, {{1, 0}, 0, {1, 1}}});
    data->AddSlot({"body", 0, 0, Color{1, 1, 1, 1}, {}, -1});
    data->AddSlot({"sleeve", 0, 1, Color{1, 1, 1, 1}, {}, -1});
    data->AddSlot({"hand", 0, 3, Color{1, 1, 1, 1}, {}, -1});
    AddAttachment(*data, "default", "body", "body");
    AddAttachment(*data, "default", "sleeve", "sleeve");
    AddAttachment(*data, "default", "hand", "fist", {{0.5f, 0}, 90, {1, 1}});
    AddAttachment(*data, "default", "hand", "open");
    AddAttachment(*data, "Gold", "sleeve", "sleeve");
    AddAttachment(*data, "Gold", "hand", "crown");
    data->SetSetupAttachment(0, 0);
    data->SetSetupAttachment(1, 0);
    data->SetSetupAttachment(2, data->FindAttachmentKey(2, "fist"));
    data->AddEvent({"Hit", 7, 0.5f, "default text"});
    return data;
}

inline BoneTimeline Rotate(const SkeletonData& data, const char* bone, std::vector<BoneTimeline::Key> keys) {
    return BoneTimeline(BoneTimeline::Property::ROTATE, data.FindBone(bone), std::move(keys));
}

inline BoneTimeline Translate(const SkeletonData& data, const char* bone, std::vector<BoneTimeline::Key> keys) {
    return BoneTimeline(BoneTimeline::Property::TRANSLATE, data.FindBone(bone), std::move(keys));
}

inline BoneTimeline Scale(const SkeletonData& data, const char* bone, std::vector<BoneTimeline::Key> keys) {
    return BoneTimeline(BoneTimeline::Property::SCALE, data.FindBone(bone), std::move(keys));
}

inline const Animation& AddBoneAnimation(SkeletonData& data, const char* name, float duration,
                                         std::vector<BoneTimeline> timelines, std::vector<Event> events = {}) {
    return data.AddAnimation(Animation(name, duration, std::move(timelines), {}, {}, EventTimeline(std::move(events))));
}

// Rotation of a bone's local pose relative to its setup pose.
inline float RotationOffset(const Skeleton& skeleton, const char* bone) {
    const Bone* found = skeleton.FindBone(bone);
    return found->Local().rotation - found->Data().setup.rotation;
}

}  // namespace engine::test
