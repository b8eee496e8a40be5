/*
 * Changes a buffer of interleaved samples in place: distortion, then bit and rate reduction, then
 * echo, so the repeats carry the earlier effects. Steps whose settings would change nothing are
 * skipped. EchoTail tells how long the repeats stay audible, and AddEcho uses it to decide how far
 * to run a loop.
 */
#include "platform/audio/SynthEffects.h"

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine {

namespace {
constexpr float AUDIBLE_FLOOR = 0.001f;  // -60 dB
constexpr float MAX_ECHO_TAIL = 3.0f;
}  // namespace

void SynthEffects::Apply(const SoundEffects& effects, int channels, bool wrap, std::vector<float>& buffer) {
    if (effects.distortion > 0) Distort(effects.distortion, buffer);
    if (effects.bitcrush.bits < 16 || effects.bitcrush.rate < AudioClip::SAMPLE_RATE)
        Crush(effects.bitcrush, channels, buffer);
    if (effects.echo.delay > 0 && effects.echo.mix > 0) AddEcho(effects.echo, channels, wrap, buffer);
}

float SynthEffects::EchoTail(const Echo& echo) {
    if (echo.delay <= 0 || echo.mix <= 0) return 0;
    if (echo.feedback <= 0) return echo.delay;
    // Solves mix * feedback^n = floor for n. Mix 0.5 and feedback 0.5 give 8.97, rounded up to 9,
    // plus 1 is 10 repeats. A mix under the floor can make this negative, hence the minimum of 1
    // below.
    const float repeats = std::ceil(std::log(AUDIBLE_FLOOR / echo.mix) / std::log(echo.feedback)) + 1;
    return std::min(MAX_ECHO_TAIL, std::max(1.0f, repeats) * echo.delay);
}

void SynthEffects::Distort(float amount, std::vector<float>& buffer) {
    // Soft clipping normalised so a full-scale input stays at full scale.
    const float drive = 1.0f + 20.0f * amount;
    const float norm = 1.0f / std::tanh(drive);
    for (float& sample : buffer) sample = std::tanh(drive * sample) * norm;
}

void SynthEffects::Crush(const Bitcrush& bitcrush, int channels, std::vector<float>& buffer) {
    const float step = 2.0f / static_cast<float>(1 << bitcrush.bits);
    const float holdFrames = AudioClip::SAMPLE_RATE / bitcrush.rate;
    const std::size_t frames = buffer.size() / static_cast<std::size_t>(channels);
    std::vector<float> held(static_cast<std::size_t>(channels), 0.0f);
    // Starts full so that the first frame is sampled.
    float sinceHold = holdFrames;
    for (std::size_t frame = 0; frame < frames; ++frame, sinceHold += 1.0f) {
        for (int c = 0; c < channels; ++c) {
            float& sample = buffer[frame * channels + c];
            if (sinceHold >= holdFrames) held[c] = std::round(sample / step) * step;
            sample = held[c];
        }
        // Subtracting keeps the fraction: a hold of 2.5 frames samples at frames 0, 3, 5 and 8.
        if (sinceHold >= holdFrames) sinceHold -= holdFrames;
    }
}

void SynthEffects::AddEcho(const Echo& echo, int channels, bool wrap, std::vector<float>& buffer) {
    const std::size_t delay =
        static_cast<std::size_t>(std::lround(echo.delay * AudioClip::SAMPLE_RATE)) * channels;
    const std::size_t size = buffer.size();
    if (delay == 0 || size == 0) return;
    // A loop is echoed as if it had been playing for a while: run enough periods for the
    // repeats to settle and keep the last one.
    std::size_t periods = 1;
    if (wrap) {
        const float tail = EchoTail(echo) * AudioClip::SAMPLE_RATE * channels;
        // A 1 s loop with a 2.5 s tail runs 1 + 3 = 4 periods.
        periods = 1 + static_cast<std::size_t>(std::ceil(tail / static_cast<float>(size)));
    }
    std::vector<float> wet(size * periods, 0.0f);
    for (std::size_t n = delay; n < wet.size(); ++n)
        wet[n] = buffer[(n - delay) % size] + echo.feedback * wet[n - delay];
    const std::size_t last = size * (periods - 1);
    // The dry buffer is changed only now, since the loop above still reads it.
    for (std::size_t n = 0; n < size; ++n) buffer[n] += echo.mix * wet[last + n];
}

}  // namespace engine
