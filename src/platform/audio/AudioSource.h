#pragma once
// A reusable player of one clip at a time with its own settings, as the game's sound pool
// keeps them. Settings take effect at the next Play() (but SetVolume, which is heard at once);
// Play() on a playing source restarts it.
#include <memory>

#include "platform/Math.h"
#include "platform/audio/AudioEngine.h"

namespace engine {

class AudioSource {
public:
    explicit AudioSource(AudioEngine& audio);

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int priority = AudioEngine::DEFAULT_PRIORITY;
    MixerGroup group = MixerGroup::NONE;
    // Where the sound is in the world; its x against the listener gives the panning.
    Vec3 position;

    // Does nothing without a clip, or when the engine has no channel for this priority.
    void Play();
    void Stop();
    void SetVolume(float newVolume);
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

private:
    AudioEngine* audio;
    SoundHandle handle;
};

}  // namespace engine
