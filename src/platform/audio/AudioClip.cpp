/*
 * Holds samples in whole frames and reads them at fractional positions or as 16-bit integers.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    // Checked first, so the remainder below never divides by zero.
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("AudioClip: 1 or 2 channels");
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("AudioClip: a partial frame");
}

float AudioClip::SampleAt(double frame, int side) const {
    const std::size_t frames = frameCount();
    if (frames == 0) return 0;
    const auto stride = static_cast<std::size_t>(channels_);
    // Stereo frame 2.25 on side 1 mixes samples 5 and 7 at 0.25. A negative frame reads the first
    // one.
    const auto first = std::min(static_cast<std::size_t>(std::max(frame, 0.0)), frames - 1);
    const std::size_t second = std::min(first + 1, frames - 1);
    const auto mix = static_cast<float>(std::clamp(frame - static_cast<double>(first), 0.0, 1.0));
    // In a mono clip this turns side 1 into channel 0.
    const std::size_t c = std::min(static_cast<std::size_t>(side), stride - 1);
    const float a = samples_[first * stride + c];
    const float b = samples_[second * stride + c];
    return a + (b - a) * mix;
}

std::vector<int16_t> AudioClip::ToInt16() const {
    std::vector<int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        // Scaling by 32767 keeps 1.0 in range; -1.0 gives -32767, and 0.5 rounds to 16384.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

}  // namespace engine
