#pragma once
// Switches what a slot shows. A key holds until the next one; before the first key the slot
// is left as it is, and an attachment set by a key stays after the animation ends until
// something else sets the slot.
#include <vector>

namespace engine {

class Skeleton;

class AttachmentTimeline {
public:
    struct Key {
        float time = 0;
        int attachment = -1;  // key into the slot's attachment names; -1 shows nothing
    };

    AttachmentTimeline(int slot, std::vector<Key> keys);

    int SlotIndex() const { return slot; }
    const std::vector<Key>& Keys() const { return keys; }

    // Attachments cannot blend: they switch when the animation's weight is at least one half.
    void Apply(Skeleton& skeleton, float time, float alpha) const;

private:
    int slot;
    std::vector<Key> keys;
};

}  // namespace engine
