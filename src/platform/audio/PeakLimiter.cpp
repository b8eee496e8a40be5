#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The share of the distance to its target the gain keeps each sample, for a time constant.
float Coefficient(int samples) { return samples > 0 ? std::exp(-1.0f / static_cast<float>(samples)) : 0.0f; }

float ToDb(float level) { return 20.0f * std::log10(level); }

float FromDb(float db) { return std::pow(10.0f, db / 20.0f); }

// A reduction this small is inaudible; snapping it to none makes a recovered mix exact again.
constexpr float NEGLIGIBLE_DB = 1e-4f;

}  // namespace

PeakLimiter::PeakLimiter(int attackSamples, int releaseSamples)
    : attackCoefficient(Coefficient(attackSamples)), releaseCoefficient(Coefficient(releaseSamples)) {}

// The infinite-ratio soft-knee curve: unchanged below the knee, a quadratic bend through it,
// flat at the threshold above it.
float PeakLimiter::TargetReductionDb(float peak) {
    if (peak <= KNEE_START) return 0;
    const float level = ToDb(peak);
    const float over = level - THRESHOLD_DB;
    if (over >= KNEE_DB / 2) return -over;
    const float into = over + KNEE_DB / 2;
    return -into * into / (2 * KNEE_DB);
}

void PeakLimiter::Process(float* samples, std::size_t frames, int channels) {
    const auto stride = static_cast<std::size_t>(channels);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * stride;
        float peak = 0;
        for (std::size_t c = 0; c < stride; ++c) peak = std::max(peak, std::fabs(frame[c]));
        const float target = TargetReductionDb(peak);
        const float coefficient = target < reductionDb ? attackCoefficient : releaseCoefficient;
        reductionDb = target + coefficient * (reductionDb - target);
        if (reductionDb > -NEGLIGIBLE_DB) {
            reductionDb = 0;
            continue;
        }
        const float gain = FromDb(reductionDb);
        for (std::size_t c = 0; c < stride; ++c) frame[c] = Held(frame[c] * gain);
    }
}

float PeakLimiter::Held(float sample) {
    if (std::fabs(sample) <= CEILING) return sample;
    ++held;
    return std::copysign(CEILING, sample);
}

float PeakLimiter::gain() const { return FromDb(reductionDb); }

}  // namespace engine
