#pragma once
// Everything shared by all skeletons of one kind: the rig, its slots, skins, events and
// animations. Built once (by SkeletonJson or by code) and then shared read-only.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Event.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SlotData.h"

namespace engine {

class SkeletonData {
public:
    static constexpr std::string_view DEFAULT_SKIN = "default";

    SkeletonData();
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    // The parent must be -1 or an earlier bone, so bones are always ordered parents first.
    // Returns the new bone's index; throws std::invalid_argument on a bad parent.
    int AddBone(BoneData bone);
    // The slot's bone must exist; returns the new slot's index.
    int AddSlot(SlotData slot);
    // The key of an attachment name in a slot, added when new.
    int AddAttachmentName(int slot, std::string_view name);
    // The attachment key a slot shows in the setup pose; -1 for nothing.
    void SetSetupAttachment(int slot, int key);
    // "default" gives the default skin; an existing name gives that skin.
    Skin& AddSkin(std::string_view name);
    const EventData& AddEvent(EventData event);
    // Replaces an animation of the same name.
    const Animation& AddAnimation(Animation animation);

    const std::vector<BoneData>& Bones() const { return bones; }
    const std::vector<SlotData>& Slots() const { return slots; }
    const std::deque<Skin>& Skins() const { return skins; }
    const std::deque<EventData>& Events() const { return events; }
    const std::deque<Animation>& Animations() const { return animations; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    // -1 when no skin has an attachment of that name for the slot.
    int FindAttachmentKey(int slot, std::string_view name) const;
    const Skin& DefaultSkin() const { return skins.front(); }
    const Skin* FindSkin(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

private:
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    // Deques keep addresses stable: skeletons, keys and track entries point into them.
    std::deque<Skin> skins;
    std::deque<EventData> events;
    std::deque<Animation> animations;
    std::map<std::string, size_t, std::less<>> animationIndex;
};

}  // namespace engine
