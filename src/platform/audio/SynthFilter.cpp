/*
 * Filters a signal one sample at a time: SetCutoff turns a frequency into three coefficients, and
 * Process applies them while carrying two states to the next call, so separate signals need
 * separate instances.
 */
#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioClip.h"

namespace engine {

SynthFilter::SynthFilter(FilterType type_, float resonance) : type(type_), damping(1.0f / resonance) {
    SetCutoff(1000.0f);
}

void SynthFilter::SetCutoff(float hz) {
    // tan runs to infinity at half the sample rate; the cap holds g to about 6.3.
    const float nyquistSafe = 0.45f * AudioClip::SAMPLE_RATE;
    const float g = std::tan(mathf::PI * std::min(hz, nyquistSafe) / AudioClip::SAMPLE_RATE);
    a1 = 1.0f / (1.0f + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
}

float SynthFilter::Process(float input) {
    const float v3 = input - state2;
    const float band = a1 * state1 + a2 * v3;
    const float low = state2 + a2 * state1 + a3 * v3;
    state1 = 2.0f * band - state1;
    state2 = 2.0f * low - state2;
    switch (type) {
        case FilterType::LOW_PASS:
            return low;
        case FilterType::HIGH_PASS:
            // Taking the damped band and the lows from the input leaves the highs.
            return input - damping * band - low;
        case FilterType::BAND_PASS:
            return band;
        case FilterType::NONE:
            break;
    }
    return input;
}

}  // namespace engine
