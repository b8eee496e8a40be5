#pragma once
// A named, timed set of timelines that poses a skeleton. Animations belong to a SkeletonData
// and refer to its bones and slots by index.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/skeleton/AttachmentTimeline.h"
#include "platform/skeleton/BoneTimeline.h"
#include "platform/skeleton/ColorTimeline.h"
#include "platform/skeleton/EventTimeline.h"

namespace engine {

class Skeleton;
class SkeletonData;
struct BoneData;

class Animation {
public:
    Animation(std::string name, float duration, std::vector<BoneTimeline> boneTimelines,
              std::vector<AttachmentTimeline> attachmentTimelines,
              std::vector<ColorTimeline> colorTimelines, EventTimeline events);

    const std::string& Name() const { return name; }
    // The same number for the same name, whichever skeleton data the animation belongs to, and
    // never given to another name in this process: rules that ask many times a frame whether a
    // track plays one of a list of names remember the answer by it.
    uint32_t NameKey() const { return nameKey; }
    float Duration() const { return duration; }
    const std::vector<BoneTimeline>& BoneTimelines() const { return boneTimelines; }
    const std::vector<AttachmentTimeline>& AttachmentTimelines() const { return attachmentTimelines; }
    const std::vector<ColorTimeline>& ColorTimelines() const { return colorTimelines; }
    const EventTimeline& Events() const { return events; }

    // Poses the skeleton at `time` (wrapped into the duration when looping), moving every keyed
    // property towards its keyed value by `alpha`. When `events` is given, appends the events
    // passed going from `lastTime` to `time` (a wrap counts the end of the loop and the start
    // of the next; a negative lastTime counts from the start, time 0 included).
    void Apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<const Event*>* events,
               float alpha = 1, MixFrom from = MixFrom::CURRENT) const;
    // The pose at one moment laid over the setup pose, without events.
    void Sample(Skeleton& skeleton, float time, float alpha = 1) const;

    // A new animation with the same duration that keeps only the bone timelines of the bones
    // `keep` accepts (no slot or event timelines), e.g. the arms of a run to lay over a block.
    Animation DeriveForBones(std::string newName, const SkeletonData& data,
                             const std::function<bool(const BoneData&)>& keep) const;

    bool KeysBone(BoneTimeline::Property property, int bone) const;
    bool KeysSlotColor(int slot) const;

    // What AnimationState uses while this animation fades out for `incoming`: properties that
    // `incoming` keys too stay at `alpha` (the incoming blend takes them over smoothly); the
    // others fade by `fade` towards the pose beneath.
    void ApplyFadingOut(Skeleton& skeleton, float time, float alpha, float fade, const Animation& incoming) const;
    // The two halves of Apply (loop off, no events) and ApplyFadingOut: bones and colours, and
    // attachments. Neither reads what the other writes, so they may run apart.
    void ApplyPose(Skeleton& skeleton, float time, float alpha, MixFrom from = MixFrom::CURRENT) const;
    void ApplyFadingOutPose(Skeleton& skeleton, float time, float alpha, float fade, const Animation& incoming) const;
    void ApplyAttachments(Skeleton& skeleton, float time, float alpha) const;
    static float FadedAlpha(float alpha, float fade) { return alpha * (1 - fade); }
    // Puts every property this animation keys back to the setup pose (attachments excepted).
    void ResetToSetup(Skeleton& skeleton) const;

private:
    enum BoneBit : uint8_t { ROTATE = 1, TRANSLATE = 2, SCALE = 4 };
    enum SlotBit : uint8_t { COLOR = 1 };

    std::string name;
    uint32_t nameKey;
    float duration;
    std::vector<BoneTimeline> boneTimelines;
    std::vector<AttachmentTimeline> attachmentTimelines;
    std::vector<ColorTimeline> colorTimelines;
    EventTimeline events;
    std::vector<uint8_t> boneMasks;  // by bone index
    std::vector<uint8_t> slotMasks;  // by slot index: keyed colours

    static uint32_t KeyOf(const std::string& name);
    static uint8_t MaskOf(BoneTimeline::Property property);
    void BuildMasks();
    void CollectEvents(float lastTime, float time, bool loop, std::vector<const Event*>& out) const;
};

}  // namespace engine
