#pragma once
// Sound through SDL_mixer. Clips are handed over as raw float stereo chunks converted once
// per clip; a pitched sound gets its own resampled copy, since SDL_mixer cannot change speed.
// Music plays on one extra channel past the sound channels. SDL_mixer is process-wide, so
// only one such device can be open at a time. The finished mix passes a PeakLimiter on the
// audio thread, so a crowd of sounds gets quieter instead of clipping.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/PeakLimiter.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens SDL audio and SDL_mixer; nullptr, with the reason in error, when that fails.
    static std::unique_ptr<SdlAudioDevice> Open(int channels, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view Name() const override { return "sdl"; }
    int ChannelCount() const override { return channelCount; }
    void StartChannel(int channel, const Voice& voice, float gain) override;
    void StopChannel(int channel) override;
    bool IsChannelPlaying(int channel) const override;
    void SetChannelGain(int channel, float gain) override;

    void StartMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void StopMusic() override;
    void SetMusicPaused(bool paused) override;
    void SetMusicGain(float gain) override;
    bool IsMusicPlaying() const override;

    void Update(float /*realDeltaSeconds*/) override {}

private:
    // PCM in the device's format and the SDL_mixer chunk that points into it.
    class Chunk {
    public:
        explicit Chunk(std::vector<float> pcm);
        ~Chunk();
        Chunk(const Chunk&) = delete;
        Chunk& operator=(const Chunk&) = delete;
        Mix_Chunk* get() const { return chunk; }

    private:
        std::vector<float> pcm;
        Mix_Chunk* chunk;
    };
    struct CachedClip {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address valid
        std::unique_ptr<Chunk> chunk;
    };

    explicit SdlAudioDevice(int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int MusicChannel() const { return channelCount; }

    int channelCount;
    std::map<const AudioClip*, CachedClip> chunks;
    // The resampled copy each channel plays when its sound is pitched.
    std::vector<std::unique_ptr<Chunk>> pitchedChunks;
    // Only the audio thread touches it once it is installed.
    PeakLimiter limiter;
};

}  // namespace engine
