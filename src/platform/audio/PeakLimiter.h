#pragma once
// Keeps the final mix under full scale however many sounds land at once. A soft-knee limiter
// without look-ahead: levels below KNEE_START pass untouched (the gain is exactly 1), louder
// peaks are pulled down towards THRESHOLD, the gain falling over `attack` samples and coming
// back over `release` samples. What the smoothed gain lets through on a sudden peak is held at
// CEILING, so no sample leaves louder than that. The two sides share one gain, so a loud
// sound on the left does not pull the image to the right. Plain state, no allocation: safe
// to run in the sound card's callback. The same input always gives the same output.
#include <cstddef>
#include <cstdint>

namespace engine {

class PeakLimiter {
public:
    static constexpr float THRESHOLD_DB = -3.0f;
    static constexpr float KNEE_DB = 6.0f;
    static constexpr float KNEE_START = 0.5011872f;  // THRESHOLD_DB - KNEE_DB / 2, as a level
    static constexpr float CEILING = 0.98f;
    static constexpr int DEFAULT_ATTACK_SAMPLES = 44;      // 1 ms at 44100 Hz
    static constexpr int DEFAULT_RELEASE_SAMPLES = 4410;  // 100 ms

    explicit PeakLimiter(int attackSamples = DEFAULT_ATTACK_SAMPLES, int releaseSamples = DEFAULT_RELEASE_SAMPLES);

    // Limits interleaved frames of `channels` samples in place.
    void Process(float* samples, std::size_t frames, int channels);
    // The gain applied to the last frame, 1 when nothing was limited.
    float gain() const;
    // Samples the smoothed gain let through too loud, held at CEILING instead: a sudden peak
    // that came faster than the attack.
    std::uint64_t heldSamples() const { return held; }

private:
    float attackCoefficient;
    float releaseCoefficient;
    float reductionDb = 0;  // the smoothed gain, in dB (0 or less)
    std::uint64_t held = 0;

    static float TargetReductionDb(float peak);
    float Held(float sample);
};

}  // namespace engine
