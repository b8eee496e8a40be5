#pragma once
// A sound source on a scene object: a clip by name, its volume, pitch, loop, mixer group and
// priority, panned by its object's position. With playOnAwake it starts whenever it is
// enabled; disabling it stops the sound. Plays through the AudioService's engine. A music
// source plays as the engine's one music track instead, so the music settings reach it.
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/audio/AudioSource.h"

namespace engine {

class AudioSourceComponent : public ComponentOf<AudioSourceComponent> {
public:
    std::string clipName;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    MixerGroup group = MixerGroup::DEFAULT;
    int priority = AudioEngine::DEFAULT_PRIORITY;
    bool playOnAwake = false;
    bool music = false;

    AudioSourceComponent() = default;
    // Settings only: the copy gets its own source.
    AudioSourceComponent(const AudioSourceComponent& other);

    // Nothing happens without an installed audio engine or a clip of that name. Play() on a
    // paused music source resumes it where it was.
    void Play();
    void Stop();
    // Holds a music track where it is; other sources have no place to hold, so they stop.
    void Pause();
    // A paused track is not playing.
    bool isPlaying() const;
    // The clip's samples are in the installed audio engine, ready to play.
    bool IsClipLoaded() const;
    // The volume, clamped to 0..1, of the sound now playing too (a swelling loop).
    void SetVolume(float newVolume);

    void OnEnable() override;
    void OnDisable() override;

    // "clip" (a sound of content/sounds), "volume" (0..1), "pitch", "loop", "group" ("UI",
    // "DEFAULT", "DUCK1".."DUCK3" or "NONE"), "priority" (0..256), "playOnAwake", "music".
    void Read(const ContentReader& reader);

private:
    // The source on the current audio engine, made or remade as the engine changes.
    AudioSource* Source();
    // The engine's music track is this source's clip.
    bool OwnsMusic() const;
    void PlayMusic(AudioEngine& audio);

    std::optional<AudioSource> source;
    AudioEngine* sourceEngine = nullptr;
};

}  // namespace engine
