/*
 * Mixes the voices and music tracked by the silent base class into one growing stereo buffer.
 * Update turns time into whole frames, renders and limits them, then advances the base clock; the
 * playheads kept here are reset whenever a sound starts.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

RecordingAudioDevice::RecordingAudioDevice(int channels)
    : SilentAudioDevice(channels), playheads(static_cast<std::size_t>(channels)) {}

void RecordingAudioDevice::StartChannel(int channel, const Voice& voice, float gain) {
    SilentAudioDevice::StartChannel(channel, voice, gain);
    playheads.at(static_cast<std::size_t>(channel)) = 0;
}

void RecordingAudioDevice::StartMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) {
    SilentAudioDevice::StartMusic(clip, loop, gain);
    musicPlayhead = 0;
}

// Mixed before the silent device's clock moves on, so a sound is heard up to where it ends.
void RecordingAudioDevice::Update(float realDeltaSeconds) {
    // The fraction of a frame is carried over so that no time is lost: at 44100 Hz, 0.016 s is
    // 705.6 frames, so 705 are rendered and 0.6 waits for the next call.
    owedFrames += static_cast<double>(std::max(realDeltaSeconds, 0.0f)) * AudioClip::SAMPLE_RATE;
    const double whole = std::floor(owedFrames);
    owedFrames -= whole;
    Render(static_cast<std::size_t>(whole));
    SilentAudioDevice::Update(realDeltaSeconds);
}

void RecordingAudioDevice::Render(std::size_t frames) {
    const std::size_t start = mix.size();
    mix.resize(start + frames * OUTPUT_CHANNELS, 0.0f);
    // Taken after the resize, which may move the buffer. The new frames start at zero because
    // sounds are added onto them.
    float* out = mix.data() + start;
    for (int c = 0; c < ChannelCount(); ++c)
        if (const Voice* voice = ChannelVoice(c))
            AddInto({*voice->clip, voice->pitch, voice->loop, ChannelGain(c), PanGains(voice->pan)},
                    playheads[static_cast<std::size_t>(c)], out, frames);
    if (MusicClip() && !IsMusicPaused())
        AddInto({*MusicClip(), 1, IsMusicLooping(), MusicGain(), {}}, musicPlayhead, out, frames);
    limiter_.Process(out, frames, OUTPUT_CHANNELS);
}

void RecordingAudioDevice::AddInto(const Playing& sound, double& playhead, float* out, std::size_t frames) {
    const auto length = static_cast<double>(sound.clip.frameCount());
    for (std::size_t f = 0; f < frames; ++f) {
        if (playhead >= length) {
            if (!sound.loop || length == 0) return;
            // Subtracting the length keeps the fraction at the loop point: with 100 frames and
            // pitch 1.5, a playhead of 100.5 continues at 0.5. An empty clip has already returned,
            // even when looping.
            playhead -= length;
        }
        out[f * OUTPUT_CHANNELS] += sound.clip.SampleAt(playhead, 0) * sound.gain * sound.sides.left;
        out[f * OUTPUT_CHANNELS + 1] += sound.clip.SampleAt(playhead, 1) * sound.gain * sound.sides.right;
        playhead += sound.pitch;
    }
}

}  // namespace engine
