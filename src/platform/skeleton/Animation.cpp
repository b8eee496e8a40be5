/*
 * Applies keyed timelines to a skeleton at a given time and gathers the events passed on the way.
 * Apply is the entry for normal playback and Sample for a single moment, while the fading-out
 * methods serve an animation that is being replaced by another. Masks built at construction record
 * which bones and slot colours are keyed, so a fade can ask the incoming animation without
 * searching its timelines.
 */
#include "platform/skeleton/Animation.h"

#include <cmath>
#include <unordered_map>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

// The key is computed from the name member, not the parameter, which has been moved from, so name
// must stay declared before nameKey. The masks come last because they read the stored timelines.
Animation::Animation(std::string name_, float duration_, std::vector<BoneTimeline> boneTimelines_,
                     std::vector<AttachmentTimeline> attachmentTimelines_,
                     std::vector<ColorTimeline> colorTimelines_, EventTimeline events_)
    : name(std::move(name_)), nameKey(KeyOf(name)), duration(duration_), boneTimelines(std::move(boneTimelines_)),
      attachmentTimelines(std::move(attachmentTimelines_)), colorTimelines(std::move(colorTimelines_)),
      events(std::move(events_)) {
    BuildMasks();
}

uint32_t Animation::KeyOf(const std::string& name) {
    static std::unordered_map<std::string, uint32_t> keys;
    // Keys count up from 1 in order of first use, so 0 is never given out. With "idle" then "walk"
    // the keys are 1 and 2, and a second "idle" finds 1 again.
    return keys.try_emplace(name, static_cast<uint32_t>(keys.size() + 1)).first->second;
}

uint8_t Animation::MaskOf(BoneTimeline::Property property) {
    switch (property) {
    case BoneTimeline::Property::ROTATE: return ROTATE;
    case BoneTimeline::Property::TRANSLATE: return TRANSLATE;
    case BoneTimeline::Property::SCALE: return SCALE;
    }
    return 0;
}

void Animation::BuildMasks() {
    // Grows the table only as far as needed. If bone 4 alone is keyed, for rotation and scale, the
    // table has five entries: four zeros and one with both bits. An index must not be negative.
    auto mark = [](std::vector<uint8_t>& masks, int index, uint8_t bit) {
        if (static_cast<size_t>(index) >= masks.size()) masks.resize(index + 1, 0);
        masks[index] |= bit;
    };
    for (const auto& timeline : boneTimelines) mark(boneMasks, timeline.BoneIndex(), MaskOf(timeline.GetProperty()));
    for (const auto& timeline : colorTimelines) mark(slotMasks, timeline.SlotIndex(), COLOR);
}

bool Animation::KeysBone(BoneTimeline::Property property, int bone) const {
    // The table ends at the highest keyed bone, so an index beyond it simply means not keyed.
    return bone >= 0 && static_cast<size_t>(bone) < boneMasks.size() && (boneMasks[bone] & MaskOf(property));
}

bool Animation::KeysSlotColor(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < slotMasks.size() && (slotMasks[slot] & COLOR);
}

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop,
                      std::vector<const Event*>* out, float alpha, MixFrom from) const {
    // Events get the unwrapped times, as CollectEvents does its own wrapping.
    if (out) CollectEvents(lastTime, time, loop, *out);
    // With a duration of 2, time 5 becomes 1. The duration test keeps a zero-length animation from
    // turning the time into NaN.
    if (loop && duration > 0) time = std::fmod(time, duration);
    ApplyPose(skeleton, time, alpha, from);
    ApplyAttachments(skeleton, time, alpha);
}

void Animation::ApplyPose(Skeleton& skeleton, float time, float alpha, MixFrom from) const {
    for (const auto& timeline : boneTimelines) timeline.Apply(skeleton, time, alpha, from);
    for (const auto& timeline : colorTimelines) timeline.Apply(skeleton, time, alpha, from);
}

void Animation::ApplyAttachments(Skeleton& skeleton, float time, float alpha) const {
    for (const auto& timeline : attachmentTimelines) timeline.Apply(skeleton, time, alpha);
}

void Animation::Sample(Skeleton& skeleton, float time, float alpha) const {
    // Looping is off so that sampling exactly at the duration shows the end; wrapping would turn
    // it into 0. Without an event list the last time goes unused.
    Apply(skeleton, time, time, false, nullptr, alpha, MixFrom::SETUP);
}

void Animation::CollectEvents(float lastTime, float time, bool loop, std::vector<const Event*>& out) const {
    auto append = [&out](std::span<const Event> span) {
        for (const Event& event : span) out.push_back(&event);
    };
    // A negative last time marks the first call. This is noted before clamping, since afterwards
    // it would look like a step that had ended exactly at 0.
    bool fromStart = lastTime < 0;
    if (fromStart) lastTime = 0;
    if (!loop || duration <= 0) {
        append(events.Between(lastTime, time, fromStart));
        return;
    }
    lastTime = std::fmod(lastTime, duration);
    time = std::fmod(time, duration);
    // The step crossed the loop point, so it is split in two. With a duration of 2, going from
    // 1.75 to 2.25 wraps to 1.75 and 0.25, and collects 1.75 to 2, then 0 to 0.25.
    if (time < lastTime) {
        append(events.Between(lastTime, duration, fromStart));
        append(events.Between(0, time, true));
    } else {
        append(events.Between(lastTime, time, fromStart));
    }
}

void Animation::ApplyFadingOut(Skeleton& skeleton, float time, float alpha, float fade,
                               const Animation& incoming) const {
    ApplyFadingOutPose(skeleton, time, alpha, fade, incoming);
    // The masks do not cover attachments, so these use the faded alpha whether or not the incoming
    // animation keys them.
    ApplyAttachments(skeleton, time, FadedAlpha(alpha, fade));
}

void Animation::ApplyFadingOutPose(Skeleton& skeleton, float time, float alpha, float fade,
                                   const Animation& incoming) const {
    const float faded = FadedAlpha(alpha, fade);
    for (const auto& timeline : boneTimelines) {
        // A property both animations key keeps its full alpha here. Two half-strength mixes in a
        // row would leave a quarter of the pose beneath showing, a visible dip mid-fade.
        bool shared = incoming.KeysBone(timeline.GetProperty(), timeline.BoneIndex());
        timeline.Apply(skeleton, time, shared ? alpha : faded, MixFrom::CURRENT);
    }
    for (const auto& timeline : colorTimelines) {
        timeline.Apply(skeleton, time, incoming.KeysSlotColor(timeline.SlotIndex()) ? alpha : faded, MixFrom::CURRENT);
    }
}

// Touches only the bone properties and slot colours this animation keys; attachments are left as
// they are.
void Animation::ResetToSetup(Skeleton& skeleton) const {
    for (const auto& timeline : boneTimelines) timeline.ResetToSetup(skeleton);
    for (const auto& timeline : colorTimelines) timeline.ResetToSetup(skeleton);
}

Animation Animation::DeriveForBones(std::string newName, const SkeletonData& data,
                                    const std::function<bool(const BoneData&)>& keep) const {
    std::vector<BoneTimeline> kept;
    for (const auto& timeline : boneTimelines) {
        // The bone index is used unchecked, so data must be the skeleton data these timelines were
        // made for.
        if (keep(data.Bones()[timeline.BoneIndex()])) kept.push_back(timeline);
    }
    // The full duration is kept even if the remaining timelines end sooner, so the result loops in
    // step with its source. Colours, attachments and events are left out, and the constructor
    // builds masks for the kept bones only.
    return Animation(std::move(newName), duration, std::move(kept), {}, {}, EventTimeline());
}

}  // namespace engine
