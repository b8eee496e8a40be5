#pragma once
// What the game's sound code talks to: the clips by name, sounds on a fixed set of channels
// with priorities, one music track, and the mixer with its snapshots. It runs on real time
// (Update with the unscaled frame time), so sound and blends go on while the game is paused.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioChannelTable.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

class AudioEngine {
public:
    static constexpr int DEFAULT_CHANNELS = 32;
    static constexpr int DEFAULT_PRIORITY = 128;
    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 4.0f;
    // A sound at the edge of the view leans this far to its side, never fully into one ear.
    static constexpr float MAX_PAN = 0.6f;
    static constexpr std::string_view MIXER_FILE = "mixer/Mixer.json";

    explicit AudioEngine(std::unique_ptr<AudioDevice> device);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Synthesizes every recipe (*.json) of the folder, not of its subfolders, and reads the
    // mixer file beside them when there is one. Throws ContentError on the first bad file.
    void LoadRecipes(const std::filesystem::path& folder);
    void AddClip(std::shared_ptr<const AudioClip> clip);
    // nullptr when there is no clip of that name.
    std::shared_ptr<const AudioClip> Clip(std::string_view name) const;
    // Sorted.
    std::vector<std::string> ClipNames() const;

    // Starts a sound; an empty handle when the clip is unknown or every channel holds a sound
    // at least as important.
    SoundHandle Play(std::string_view clipName, float volume = 1, float pitch = 1,
                     MixerGroup group = MixerGroup::DEFAULT, int priority = DEFAULT_PRIORITY, float pan = 0);
    SoundHandle Play(const Voice& voice);
    // Stale handles (the sound ended or was replaced) are ignored.
    void Stop(SoundHandle handle);
    bool IsPlaying(SoundHandle handle) const;
    // A playing sound's own volume (0..1), heard at once; stale handles are ignored.
    void SetVolume(SoundHandle handle, float volume);
    // Seconds into the clip of a playing sound, 0 otherwise.
    float PlaybackTime(SoundHandle handle) const;

    // Asking for the track already playing leaves it running, so menus can ask freely.
    bool PlayMusic(std::string_view clipName, bool loop = true);
    void StopMusic();
    void SetMusicPaused(bool paused);
    bool IsMusicPaused() const { return musicPaused; }
    bool IsMusicPlaying() const;
    // The track playing, "" when none.
    std::string MusicName() const;

    bool TransitionToSnapshot(std::string_view name, float seconds);
    void Update(float realDeltaSeconds);
    float GroupVolume(MixerGroup group) const { return mixer_.GroupVolume(group); }
    float MusicVolume() const { return mixer_.MusicVolume(); }

    // The listener for panning by position: the centre x of the view and its half width.
    void SetListener(float centerX, float halfWidth);
    float PanAt(float x) const;

    AudioMixer& mixer() { return mixer_; }
    AudioDevice& device() { return *device_; }

private:
    std::unique_ptr<AudioDevice> device_;
    AudioMixer mixer_;
    AudioChannelTable channels;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> reportedMissing;
    std::shared_ptr<const AudioClip> music;
    bool musicPaused = false;
    float listenerX = 0;
    float listenerHalfWidth = 0;

    std::shared_ptr<const AudioClip> FindReported(std::string_view name);
    void ReleaseFinishedChannels();
    float GainOf(const Voice& voice) const;
    void ApplyMixerLevels();
};

}  // namespace engine
