/*
 * Plays voices through SDL_mixer channels, with all samples prepared in advance as float stereo.
 * Open initialises the process-wide library and is the only way to get a device; the destructor
 * undoes it in a fixed order. Clips at normal speed share one cached chunk, while a pitched voice
 * has a copy owned by its channel. SDL_mixer reads that memory while it plays, so a channel is
 * halted before its copy is released.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;  // about 23 ms: short enough for hits to land on time
bool deviceOpen = false;

// Interleaved float stereo at the given speed, as the device takes it.
std::vector<float> DevicePcm(const AudioClip& clip, float pitch) {
    // Rounded up so the tail is kept: 1000 frames at pitch 1.5 become 667, the last one read at
    // position 999. The pitch must be above zero.
    const auto frames = static_cast<std::size_t>(std::ceil(static_cast<float>(clip.frameCount()) / pitch));
    std::vector<float> out(frames * OUTPUT_CHANNELS);
    for (std::size_t frame = 0; frame < frames; ++frame)
        for (int side = 0; side < OUTPUT_CHANNELS; ++side)
            out[frame * OUTPUT_CHANNELS + side] =
                std::clamp(clip.SampleAt(static_cast<double>(frame) * pitch, side), -1.0f, 1.0f);
    return out;
}

// SDL_mixer's post-mix hook: the whole mix, before the device's own conversion clips it.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
    // A stereo float frame takes 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * OUTPUT_CHANNELS);
    static_cast<PeakLimiter*>(limiter)->Process(reinterpret_cast<float*>(stream), frames, OUTPUT_CHANNELS);
}

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64; gains outside the range are clamped.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SetPan(int channel, float pan) {
    const StereoGains gains = PanGains(pan);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(gains.left * 255)),
                   static_cast<Uint8>(std::lround(gains.right * 255)));
}

}  // namespace

SdlAudioDevice::Chunk::Chunk(std::vector<float> pcm_) : pcm(std::move(pcm_)) {
    // SDL_mixer does not copy these samples, so pcm must neither be resized nor freed while the
    // chunk exists.
    chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size() * sizeof(float)));
}

SdlAudioDevice::Chunk::~Chunk() {
    // Frees only SDL_mixer's chunk structure; the samples go with pcm, which is destroyed after
    // this body.
    if (chunk) Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int channels, std::string& error) {
    if (deviceOpen) {
        error = "an audio device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts, so every chunk can be built as float stereo.
    // Float, because SDL_mixer sums float channels without clamping: the limiter then sees
    // the true mix, and only the device's conversion after it could clip.
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, OUTPUT_CHANNELS, BUFFER_FRAMES, nullptr,
                            0) != 0) {
        error = Mix_GetError();
        // Balances the successful init above, so a failed Open leaves no audio subsystem reference
        // behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    deviceOpen = true;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(channels));
}

SdlAudioDevice::SdlAudioDevice(int channels)
    : channelCount(channels), pitchedChunks(static_cast<std::size_t>(channels)) {
    // The extra channel is for music: with 32 sound channels, 33 are allocated and music uses
    // index 32.
    Mix_AllocateChannels(channelCount + 1);
    Mix_SetPostMix(LimitMix, &limiter);
}

SdlAudioDevice::~SdlAudioDevice() {
    // The order matters: the hook goes first because it points at the limiter, channels are halted
    // before the samples they read are freed, and the library closes after the chunks are gone.
    // Clearing the flag last lets Open succeed again.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    pitchedChunks.clear();
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

// Converts a clip on first use and keeps the result until the device is destroyed.
Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = chunks.find(clip.get());
    if (found == chunks.end())
        found = chunks.emplace(clip.get(), CachedClip{clip, std::make_unique<Chunk>(DevicePcm(*clip, 1.0f))})
                    .first;
    return found->second.chunk->get();
}

void SdlAudioDevice::StartChannel(int channel, const Voice& voice, float gain) {
    // Halted first, since the channel may still be reading the pitched copy released below.
    Mix_HaltChannel(channel);
    auto& pitched = pitchedChunks.at(static_cast<std::size_t>(channel));
    pitched.reset();
    Mix_Chunk* chunk = nullptr;
    if (voice.pitch == 1.0f) {
        chunk = ChunkFor(voice.clip);
    } else {
        pitched = std::make_unique<Chunk>(DevicePcm(*voice.clip, voice.pitch));
        chunk = pitched->get();
    }
    if (!chunk) return;
    // Volume and pan are set before playback starts, so the first samples are already heard with
    // them.
    Mix_Volume(channel, MixerVolume(gain));
    SetPan(channel, voice.pan);
    // SDL_mixer counts repeats after the first pass: -1 loops without end, 0 plays once.
    Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0);
}

void SdlAudioDevice::StopChannel(int channel) { Mix_HaltChannel(channel); }

bool SdlAudioDevice::IsChannelPlaying(int channel) const { return Mix_Playing(channel) != 0; }

void SdlAudioDevice::SetChannelGain(int channel, float gain) { Mix_Volume(channel, MixerVolume(gain)); }

void SdlAudioDevice::StartMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) {
    Mix_HaltChannel(MusicChannel());
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(MusicChannel(), MixerVolume(gain));
    Mix_PlayChannel(MusicChannel(), chunk, loop ? -1 : 0);
}

void SdlAudioDevice::StopMusic() { Mix_HaltChannel(MusicChannel()); }

void SdlAudioDevice::SetMusicPaused(bool paused) {
    if (paused)
        Mix_Pause(MusicChannel());
    else
        Mix_Resume(MusicChannel());
}

void SdlAudioDevice::SetMusicGain(float gain) { Mix_Volume(MusicChannel(), MixerVolume(gain)); }

// Mix_Playing ignores pausing, so paused music still counts as playing.
bool SdlAudioDevice::IsMusicPlaying() const { return Mix_Playing(MusicChannel()) != 0; }

}  // namespace engine
