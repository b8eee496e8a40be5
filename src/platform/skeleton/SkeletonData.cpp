/*
 * Collects the rig and its named parts, checking references as they are added and handing out
 * indices that equal positions in the vectors. Bones must be added before their children and
 * slots, and slots before their attachment names. Lookups by name give -1 or null when nothing
 * matches.
 */
#include "platform/skeleton/SkeletonData.h"

#include <stdexcept>

namespace engine {

SkeletonData::SkeletonData() {
    // Must be the first skin, because DefaultSkin() returns the front of the deque.
    skins.emplace_back(std::string(DEFAULT_SKIN));
}

int SkeletonData::AddBone(BoneData bone) {
    int index = static_cast<int>(bones.size());
    // The third bone gets index 2 and may name -1, 0 or 1; its own index is refused. Skeleton
    // relies on this order when it takes pointers to parents.
    if (bone.parent < -1 || bone.parent >= index) {
        throw std::invalid_argument("bone '" + bone.name + "' names a parent that is not an earlier bone");
    }
    bone.index = index;
    bones.push_back(std::move(bone));
    return index;
}

int SkeletonData::AddSlot(SlotData slot) {
    if (slot.bone < 0 || static_cast<size_t>(slot.bone) >= bones.size()) {
        throw std::invalid_argument("slot '" + slot.name + "' names no bone");
    }
    int index = static_cast<int>(slots.size());
    slot.index = index;
    slots.push_back(std::move(slot));
    return index;
}

int SkeletonData::AddAttachmentName(int slot, std::string_view name) {
    // An invalid slot also gives -1 here and then makes slots.at throw std::out_of_range.
    int existing = FindAttachmentKey(slot, name);
    if (existing >= 0) return existing;
    auto& names = slots.at(slot).attachmentNames;
    names.emplace_back(name);
    // Keys are positions in the name list, so names must not be reordered or removed once keys are
    // in use.
    return static_cast<int>(names.size()) - 1;
}

void SkeletonData::SetSetupAttachment(int slot, int key) {
    // The key itself is not checked against the slot's names.
    slots.at(slot).setupAttachment = key;
}

Skin& SkeletonData::AddSkin(std::string_view name) {
    for (Skin& skin : skins) {
        if (skin.Name() == name) return skin;
    }
    return skins.emplace_back(std::string(name));
}

const EventData& SkeletonData::AddEvent(EventData event) {
    for (EventData& existing : events) {
        // Assigning in place keeps the address, so keys already pointing at this event see the new
        // payload.
        if (existing.name == event.name) return existing = std::move(event);
    }
    return events.emplace_back(std::move(event));
}

const Animation& SkeletonData::AddAnimation(Animation animation) {
    auto found = animationIndex.find(animation.Name());
    // The replacement takes over the old element, so its index and address stay the same, but
    // holders of the old animation now see the new one.
    if (found != animationIndex.end()) return animations[found->second] = std::move(animation);
    // The name is copied and the size read before the animation is moved in, so the index is that
    // of the element appended next.
    animationIndex.emplace(animation.Name(), animations.size());
    return animations.emplace_back(std::move(animation));
}

int SkeletonData::FindBone(std::string_view name) const {
    for (const BoneData& bone : bones) {
        // Duplicate names are accepted when adding; the earliest bone wins here.
        if (bone.name == name) return bone.index;
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (const SlotData& slot : slots) {
        if (slot.name == name) return slot.index;
    }
    return -1;
}

int SkeletonData::FindAttachmentKey(int slot, std::string_view name) const {
    // Accepting a bad index lets callers pass FindSlot's result straight in.
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return -1;
    const auto& names = slots[slot].attachmentNames;
    for (size_t key = 0; key < names.size(); ++key) {
        if (names[key] == name) return static_cast<int>(key);
    }
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const Skin& skin : skins) {
        if (skin.Name() == name) return &skin;
    }
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const EventData& event : events) {
        if (event.name == name) return &event;
    }
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    // The map's std::less<> allows searching by string_view without building a std::string.
    auto found = animationIndex.find(name);
    return found == animationIndex.end() ? nullptr : &animations[found->second];
}

}  // namespace engine
