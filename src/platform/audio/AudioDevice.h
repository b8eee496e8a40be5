#pragma once
// Where sounds are heard. The engine decides which channel a sound takes and at what gain;
// a device only plays, stops and reports. Two backends: SDL_mixer, and a silent one for
// headless runs and tests that records what would have played.
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerGroup.h"

namespace engine {

// One sound as a source asks for it.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // the source's own volume, 0..1
    float pitch = 1;   // playback speed; 2 is an octave up and half as long
    float pan = 0;     // -1 left .. 1 right
    bool loop = false;
    int priority = 128;  // 0 most important .. 256 least
    MixerGroup group = MixerGroup::NONE;
};

// How loud a voice is on each side for its pan: full on its own side, fading out on the other.
struct StereoGains {
    float left = 1;
    float right = 1;
};
StereoGains PanGains(float pan);

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // SDL_mixer when it opens, else a silent device. Headless runs never try a real device;
    // a failure to open is logged once and never stops the game.
    static std::unique_ptr<AudioDevice> Open(bool headless, int channels);

    virtual std::string_view Name() const = 0;
    // Channels for sounds, 0 to ChannelCount() - 1; music plays apart from them.
    virtual int ChannelCount() const = 0;
    // gain: the level heard, the voice's volume times its group's.
    virtual void StartChannel(int channel, const Voice& voice, float gain) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual bool IsChannelPlaying(int channel) const = 0;
    virtual void SetChannelGain(int channel, float gain) = 0;

    virtual void StartMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    virtual void SetMusicGain(float gain) = 0;
    // Paused music still counts as playing.
    virtual bool IsMusicPlaying() const = 0;

    // Real time passing, for a device without a clock of its own.
    virtual void Update(float realDeltaSeconds) = 0;
};

}  // namespace engine
