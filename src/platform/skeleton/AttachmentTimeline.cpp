/*
 * Switches a slot to the key in force once the weight reaches one half.
 */
#include "platform/skeleton/AttachmentTimeline.h"

#include "platform/skeleton/Keyframe.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {

AttachmentTimeline::AttachmentTimeline(int slot_, std::vector<Key> keys_)
    : slot(slot_), keys(std::move(keys_)) {}

void AttachmentTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
    if (alpha < 0.5f) return;
    int index = KeyIndexAt(keys, time);
    // Before the first key the slot keeps what it shows; a key of -1, by contrast, clears it.
    if (index < 0) return;
    skeleton.SetAttachmentKey(slot, keys[index].attachment);
}

}  // namespace engine
