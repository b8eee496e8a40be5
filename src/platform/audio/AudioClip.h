#pragma once
// A finished sound: interleaved float PCM in [-1, 1], mono or stereo, at SAMPLE_RATE.
// Clips are made once at load and shared read-only between the sources that play them.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;

    AudioClip(std::string name, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return SAMPLE_RATE; }
    // Interleaved: frame i of a stereo clip is samples()[2 i] (left), samples()[2 i + 1] (right).
    const std::vector<float>& samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float length() const { return static_cast<float>(frameCount()) / SAMPLE_RATE; }

    // One side (0 left, 1 right; a mono clip gives its one channel to both) at a fractional
    // frame, read linearly between its neighbours; past the end, the last frame.
    float SampleAt(double frame, int side) const;

    // Interleaved signed 16-bit, each sample rounded and clamped.
    std::vector<int16_t> ToInt16() const;

private:
    std::string name_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace engine
