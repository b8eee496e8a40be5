/*
 * Keeps a slot for each channel with its voice, serial and time played, and never touches the
 * device. A caller passes the result of Choose to Assign, and the handle it gets back stays valid
 * until the channel is released or assigned again. PlaybackTime moves only through Advance.
 */
#include "platform/audio/AudioChannelTable.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioChannelTable::AudioChannelTable(int channels) : slots(static_cast<std::size_t>(channels)) {}

int AudioChannelTable::Choose(int priority) const {
    int victim = -1;
    for (int c = 0; c < Count(); ++c) {
        const Slot& slot = slots[static_cast<std::size_t>(c)];
        if (!slot.busy) return c;
        // A new sound of priority 128 never displaces another 128. Against busy 128, 200, 200 it
        // takes the 200 with the lower serial.
        if (slot.voice.priority <= priority) continue;
        if (victim < 0) {
            victim = c;
            continue;
        }
        const Slot& worst = slots[static_cast<std::size_t>(victim)];
        const bool lessImportant = slot.voice.priority > worst.voice.priority;
        const bool olderEqual = slot.voice.priority == worst.voice.priority && slot.serial < worst.serial;
        if (lessImportant || olderEqual) victim = c;
    }
    return victim;
}

SoundHandle AudioChannelTable::Assign(int channel, const Voice& voice) {
    Slot& slot = slots.at(static_cast<std::size_t>(channel));
    // The new serial makes handles to the channel's previous sound stale.
    slot = {voice, true, nextSerial++, 0};
    return {channel, slot.serial};
}

void AudioChannelTable::Release(int channel) {
    Slot& slot = slots.at(static_cast<std::size_t>(channel));
    slot.busy = false;
    slot.voice.clip.reset();
}

bool AudioChannelTable::Holds(SoundHandle handle) const {
    if (handle.channel < 0 || handle.channel >= Count()) return false;
    const Slot& slot = slots[static_cast<std::size_t>(handle.channel)];
    return slot.busy && slot.serial == handle.serial;
}

float AudioChannelTable::PlaybackTime(int channel) const {
    const Slot& slot = slots.at(static_cast<std::size_t>(channel));
    const float length = slot.voice.clip ? slot.voice.clip->length() : 0;
    // Five seconds into a two-second clip, a loop is at 1 and a single play stays at 2.
    if (slot.voice.loop && length > 0) return std::fmod(slot.elapsed, length);
    return std::min(slot.elapsed, length);
}

void AudioChannelTable::Advance(int channel, float realDeltaSeconds) {
    Slot& slot = slots.at(static_cast<std::size_t>(channel));
    if (slot.busy) slot.elapsed += realDeltaSeconds * slot.voice.pitch;
}

}  // namespace engine
