/*
 * Renders a recipe by adding its layers into one float buffer, then running the effects, then
 * setting the final level. A layer's sample goes from oscillator through filter to volume,
 * envelope, tremolo and pan. Layers share nothing but the buffer: noise state, filter state and
 * phase start afresh in RenderLayer. Looping recipes fold whatever runs past the end back onto the
 * start, while others are cut there and faded.
 */
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/audio/SynthEffects.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"

namespace engine {

namespace {

constexpr float TWO_PI = 2.0f * mathf::PI;
constexpr float FS = AudioClip::SAMPLE_RATE;
// Filter coefficients follow a sweeping cutoff in steps this many samples apart.
constexpr int FILTER_UPDATE_SAMPLES = 16;

// Rounds the corners of a naive saw or square where the wave jumps (polyBLEP), which keeps
// high notes from aliasing into harsh buzz.
float SmoothStep(float phase, float increment) {
    // Just after the jump the correction climbs from -1 to 0. At phase 0 a saw is -1 - (-1) = 0,
    // the middle of its jump.
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1.0f;
    }
    // Just before the jump it climbs from 0 to 1, so the saw also comes down to 0 from this side
    // and the two halves meet.
    if (phase > 1.0f - increment) {
        const float t = (phase - 1.0f) / increment;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillate(const SoundLayer& layer, float phase, float increment, SynthNoise& noise) {
    switch (layer.wave) {
        case Waveform::SINE:
            return std::sin(TWO_PI * phase);
        case Waveform::TRIANGLE:
            // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has corners but no jumps, so
            // it goes without SmoothStep.
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Waveform::SAW:
            return 2.0f * phase - 1.0f - SmoothStep(phase, increment);
        case Waveform::SQUARE: {
            float value = phase < layer.duty ? 1.0f : -1.0f;
            value += SmoothStep(phase, increment);
            // The falling edge sits at phase == duty; shifting by 1 - duty moves it to 0, where
            // SmoothStep expects a jump. It is subtracted because this edge goes down.
            value -= SmoothStep(std::fmod(phase + 1.0f - layer.duty, 1.0f), increment);
            return value;
        }
        case Waveform::NOISE:
            return noise.Next();
    }
    return 0.0f;
}

// Slide and vibrato add up in semitones before one conversion to a ratio. With a slide of 12 the
// pitch is 6 semitones up halfway, a factor of about 1.41, and doubled at the end. The length
// includes the release, so the slide goes on through it.
float Frequency(const SoundLayer& layer, float t, float length) {
    float semitones = layer.slide * (t / length);
    if (layer.vibrato.depth > 0) semitones += layer.vibrato.depth * std::sin(TWO_PI * layer.vibrato.rate * t);
    return semitones == 0.0f ? layer.frequency : layer.frequency * std::exp2(semitones / 12.0f);
}

float Tremolo(const Modulation& tremolo, float t) {
    if (tremolo.depth <= 0) return 1.0f;
    // The gain starts at 1 and dips to 1 - depth: a depth of 0.4 swings between 1 and 0.6, never
    // above the dry level.
    return 1.0f - tremolo.depth * (0.5f - 0.5f * std::cos(TWO_PI * tremolo.rate * t));
}

// Exponential sweep, as the ear hears pitch.
float Cutoff(const Filter& filter, float t, float length) {
    if (filter.cutoffEnd == filter.cutoff) return filter.cutoff;
    // Equal times give equal ratios: from 200 to 800 Hz the midpoint is 400. The start must not be
    // 0, since it divides.
    return filter.cutoff * std::pow(filter.cutoffEnd / filter.cutoff, t / length);
}

// Balance law: the centre keeps both sides at full level.
void PanGains(float pan, float& left, float& right) {
    // A pan of 0.5 gives left 0.5 and right 1: one side is lowered, the other is never raised.
    left = std::min(1.0f, 1.0f - pan);
    right = std::min(1.0f, 1.0f + pan);
}

}  // namespace

float Synthesizer::EnvelopeLevel(const Envelope& envelope, float held, float t) {
    const float attack = std::max(envelope.attack, MIN_FADE_SECONDS);
    // A decay of 0 never reaches the division below, because x is already at least 0 there.
    const auto whileHeld = [&](float x) {
        if (x < attack) return x / attack;
        x -= attack;
        if (x < envelope.decay) {
            const float remaining = 1.0f - x / envelope.decay;
            return envelope.sustain + (1.0f - envelope.sustain) * remaining * remaining;
        }
        return envelope.sustain;
    };
    if (t < 0) return 0.0f;
    if (t < held) return whileHeld(t);
    const float release = std::max(envelope.release, MIN_FADE_SECONDS);
    const float remaining = 1.0f - (t - held) / release;
    // The release starts from the level reached when the hold ended, even mid-attack: an attack of
    // 0.1 held for 0.05 releases from 0.5, not from 1, so there is no jump. Squaring makes it a
    // quarter of that level halfway through.
    return remaining <= 0 ? 0.0f : whileHeld(held) * remaining * remaining;
}

float Synthesizer::LayerLength(const SoundLayer& layer) {
    return layer.duration + std::max(layer.envelope.release, MIN_FADE_SECONDS);
}

float Synthesizer::RecipeLength(const SoundRecipe& recipe) {
    // A set duration wins even when layers or echoes run longer; otherwise the clip lasts until
    // the latest layer end plus the echo's tail.
    if (recipe.duration > 0) return recipe.duration;
    float end = 0;
    for (const SoundLayer& layer : recipe.layers) end = std::max(end, layer.delay + LayerLength(layer));
    return end + SynthEffects::EchoTail(recipe.effects.echo);
}

AudioClip Synthesizer::Render(const SoundRecipe& recipe) {
    const auto frames = static_cast<std::size_t>(std::ceil(RecipeLength(recipe) * FS));
    std::vector<float> buffer(frames * static_cast<std::size_t>(recipe.channels), 0.0f);
    for (const SoundLayer& layer : recipe.layers)
        RenderLayer(layer, SynthNoise::SeedFor(recipe.name, layer.seed), recipe.channels, recipe.loop,
                    buffer);
    SynthEffects::Apply(recipe.effects, recipe.channels, recipe.loop, buffer);
    FinishLevels(recipe, buffer);
    return AudioClip(recipe.name, recipe.channels, std::move(buffer));
}

void Synthesizer::RenderLayer(const SoundLayer& layer, uint64_t seed, int channels, bool wrap,
                              std::vector<float>& buffer) {
    const std::size_t bufferFrames = buffer.size() / static_cast<std::size_t>(channels);
    // Also keeps the modulo below from dividing by zero.
    if (bufferFrames == 0) return;
    const float length = LayerLength(layer);
    const auto layerFrames = static_cast<std::size_t>(std::ceil(length * FS));
    const auto start = static_cast<std::size_t>(std::lround(layer.delay * FS));
    float left = 1, right = 1;
    PanGains(layer.pan, left, right);

    SynthNoise noise(seed);
    SynthFilter filter(layer.filter.type, layer.filter.resonance);
    float phase = 0;
    for (std::size_t n = 0; n < layerFrames; ++n) {
        std::size_t frame = start + n;
        if (frame >= bufferFrames) {
            // In a loop, a release that passes the end is added onto the start, where the next
            // repeat would hear it.
            if (!wrap) break;
            frame %= bufferFrames;
        }
        const float t = static_cast<float>(n) / FS;
        // Half a cycle per sample is the highest pitch the sample rate can carry.
        const float increment = std::min(Frequency(layer, t, length) / FS, 0.5f);
        float sample = Oscillate(layer, phase, increment, noise);
        // Phase is accumulated rather than computed from t, so a changing frequency bends the wave
        // without a jump. Removing the whole part keeps it in [0, 1), as Oscillate needs.
        phase += increment;
        phase -= std::floor(phase);
        if (layer.filter.type != FilterType::NONE) {
            // n = 0 passes this test, so the recipe's cutoff replaces the constructor's before the
            // first sample is filtered.
            if (n % FILTER_UPDATE_SAMPLES == 0) filter.SetCutoff(Cutoff(layer.filter, t, length));
            sample = filter.Process(sample);
        }
        // The envelope comes after the filter, so the filter's ringing fades out with the layer
        // too.
        sample *= layer.volume * EnvelopeLevel(layer.envelope, layer.duration, t) * Tremolo(layer.tremolo, t);
        if (channels == 1) {
            buffer[frame] += sample;
        } else {
            buffer[2 * frame] += sample * left;
            buffer[2 * frame + 1] += sample * right;
        }
    }
}

void Synthesizer::FinishLevels(const SoundRecipe& recipe, std::vector<float>& buffer) {
    // Volume goes in before the peak is measured, so the limit holds for the finished samples.
    for (float& sample : buffer) sample *= recipe.volume;
    float peak = 0;
    for (float sample : buffer) peak = std::max(peak, std::fabs(sample));
    // One factor for the whole buffer keeps the balance between loud and quiet parts.
    if (peak > PEAK_LIMIT)
        for (float& sample : buffer) sample *= PEAK_LIMIT / peak;
    // A loop's end runs on into its start; a fade here would be heard as a dip at each repeat.
    if (recipe.loop) return;
    // A fixed duration may cut a layer or an echo short: fade the cut instead of clicking.
    const std::size_t channels = static_cast<std::size_t>(recipe.channels);
    const std::size_t frames = buffer.size() / channels;
    // A clip shorter than the fade is faded over its whole length.
    const auto fadeFrames = std::min(frames, static_cast<std::size_t>(MIN_FADE_SECONDS * FS));
    for (std::size_t i = 0; i < fadeFrames; ++i) {
        // Counts back from the end: i = 0 silences the last frame, and earlier frames keep more of
        // their level.
        const float gain = static_cast<float>(i) / static_cast<float>(fadeFrames);
        for (std::size_t c = 0; c < channels; ++c) buffer[(frames - 1 - i) * channels + c] *= gain;
    }
}

}  // namespace engine
