#pragma once
// The one sound service: every sound effect of the game is requested by name through it.
//
// A name stands for one or more recordings: a clip belongs to the name formed by its clip name
// up to (not including) its last underscore, or to its whole name when it has none. So
// "Mine_1" and "Mine_2" are the two recordings of "Mine", and each request picks one at random.
//
// The service plays on the audio engine installed with engine::AudioService, through a fixed
// pool of NUM_AUDIO_SOURCES sources; without an engine (headless battles, most tests) every
// request is dropped. It meets a new engine on its first request after the engine changed and
// reads that engine's clips then.
//
// At most MAX_COPIES_PER_FRAME copies of one name start in one frame; a request past that is
// dropped as a full pool's is. Copies that start together add up instead of sounding like
// more: a formation's spawn or a volley would otherwise come out as one much louder sound.
//
// Sound never changes a battle: the recording of a name is drawn from a stream of its own
// (engine::Random's generator, swapped in for the draw and out again), so the game's random
// sequence is the same with sound, without it, and with any number of recordings per name.
//
// Tests see what was asked for through a Recording:
//     SoundManager::Recording sounds;
//     hud.BuildMiner();
//     EXPECT_EQ(sounds.Names(), std::vector<std::string>{"unitBuildButton"});
// A Recording lists every request made while it lives, with or without an audio engine.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/audio/AudioSource.h"

namespace engine {
class AudioClip;
class AudioEngine;
}  // namespace engine

class SoundManager {
public:
    enum class MIXER_GROUP { UI = 0, DEFAULT = 1, DUCK1 = 2, DUCK2 = 3, DUCK3 = 4 };

    static constexpr int NUM_AUDIO_SOURCES = 20;
    static constexpr int MAX_COPIES_PER_FRAME = 3;

    // Button clicks (see PlayButtonSound).
    static inline std::string buttons = "Click";
    static inline float buttonsVolume = 0.8f;

    // One request as the service received it.
    struct Request {
        std::string sound;
        engine::Vec3 position;
        float volumeModifier = 1;
        bool onlyIfOnScreen = false;
        int priority = 0;
        MIXER_GROUP mixerGroup = MIXER_GROUP::DEFAULT;
        // The recording that started; empty when the request was dropped.
        std::string clip;
    };

    // Collects the requests made while it lives, oldest first. Recordings nest: the innermost
    // one collects.
    class Recording {
    public:
        Recording();
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

        const std::vector<Request>& Requests() const { return requests; }
        std::vector<std::string> Names() const;
        bool Contains(std::string_view sound) const;

    private:
        friend class SoundManager;
        std::vector<Request> requests;
        Recording* previous;
    };

    // Reads the sound table of the installed audio engine, if it has not been read yet.
    static void Init();
    // The table of the installed engine is read.
    static bool hasLoaded();

    // Plays one recording of `sound` at `position`. priority: 0 most important .. 256 least.
    // volumeModifier: the source's volume, 0..1. With onlyIfOnScreen a sound outside the main
    // camera's view (or with no camera) is dropped. When all sources are busy, the first one
    // holding a less important sound gives way; with none, the request is dropped.
    static void PlayRandomSound(std::string_view sound, engine::Vec3 position, float volumeModifier,
                                bool onlyIfOnScreen, int priority, MIXER_GROUP mixerGroup);
    // A button's click: `buttons` at the main camera at `buttonsVolume`, priority 1, UI; no
    // click without a main camera.
    static void PlayButtonSound();
    // Silences every sound the service has started (a battle that is left).
    static void StopAllSounds();
    // A random recording of the name; nullptr when there is none (or no engine).
    static std::shared_ptr<const engine::AudioClip> GetClip(std::string_view sound);
    // The recordings of a name, in clip-name order; empty when there is none (or no engine).
    static std::vector<std::string> ClipsOf(std::string_view sound);
    static engine::MixerGroup GetMixerGroup(MIXER_GROUP mixerGroup);
    // The name a clip belongs to ("Mine_2" -> "Mine", "purchase" -> "purchase").
    static std::string SoundNameOf(std::string_view clipName);

private:
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;
    struct FrameCopies {
        const Clips* sound;
        int copies;
    };

    explicit SoundManager(engine::AudioEngine& audio);

    // The service for the installed engine, made anew when the engine changed; nullptr
    // without an engine.
    static SoundManager* Current();

    bool Serves(const engine::AudioEngine* audio) const;
    const Clips* Find(std::string_view sound) const;
    const std::shared_ptr<const engine::AudioClip>& Pick(const Clips& clips);
    engine::AudioSource* ChooseSource(int priority);
    // The copies of the sound started in the current frame.
    int& CopiesThisFrame(const Clips& sound);
    std::string Play(std::string_view sound, engine::Vec3 position, float volumeModifier, bool onlyIfOnScreen,
                     int priority, MIXER_GROUP mixerGroup);

    engine::AudioEngine* audio;
    std::map<std::string, Clips, std::less<>> sounds;
    std::vector<engine::AudioSource> audioSources;
    // The generator state of the recording choices, kept apart from the game's.
    uint64_t variantState;
    long copiesFrame = -1;
    std::vector<FrameCopies> copiesThisFrame;
};
