#pragma once
// The engine's account of its sound channels: who holds each one, how important that sound
// is and how far it has played. Decides where a new sound goes when every channel is busy.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

struct SoundHandle {
    int channel = -1;
    uint64_t serial = 0;  // tells this sound from later ones on the same channel
    explicit operator bool() const { return channel >= 0; }
};

class AudioChannelTable {
public:
    explicit AudioChannelTable(int channels);

    // The channel for a sound of this priority, or -1 to drop it: the first idle channel;
    // else the least important busy one (highest priority number, the oldest among equals)
    // if it is less important than the new sound.
    int Choose(int priority) const;
    SoundHandle Assign(int channel, const Voice& voice);
    void Release(int channel);

    bool Holds(SoundHandle handle) const;
    bool IsBusy(int channel) const { return slots.at(static_cast<std::size_t>(channel)).busy; }
    const Voice& VoiceOn(int channel) const { return slots.at(static_cast<std::size_t>(channel)).voice; }
    void SetVolume(int channel, float volume) { slots.at(static_cast<std::size_t>(channel)).voice.volume = volume; }
    // Seconds into the clip, wrapped for loops.
    float PlaybackTime(int channel) const;
    void Advance(int channel, float realDeltaSeconds);
    int Count() const { return static_cast<int>(slots.size()); }

private:
    struct Slot {
        Voice voice;
        bool busy = false;
        uint64_t serial = 0;
        float elapsed = 0;
    };
    std::vector<Slot> slots;
    uint64_t nextSerial = 1;
};

}  // namespace engine
