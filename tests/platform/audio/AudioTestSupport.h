/*
 * Turns short JSON recipes into rendered clips and measures the result, so that tests can state
 * expectations in seconds and hertz. Times are converted to frames, and frames to positions in the
 * interleaved sample data.
 */
#pragma once
// Small measurements on synthesized samples, shared by the audio tests.
#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipeParser.h"
#include "platform/audio/Synthesizer.h"

namespace engine::audio_test {

inline std::string FixturePath(const std::string& relative) {
    return std::string(STATUEFALL_FIXTURES_DIR) + "/audio/" + relative;
}

// The name also forms the file name that the parser is given.
inline SoundRecipe Recipe(const char* json, const std::string& name = "Test") {
    return SoundRecipeParser::Parse(nlohmann::json::parse(json), name, "sounds/" + name + ".json");
}

inline AudioClip Render(const char* json, const std::string& name = "Test") {
    return Synthesizer::Render(Recipe(json, name));
}

// Rounds down to a whole frame.
inline std::size_t FrameAt(float seconds) {
    return static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE);
}

// Frames are interleaved: in a stereo clip, channel 1 of frame 10 is sample 21. The frame must lie
// inside the clip.
inline float Sample(const AudioClip& clip, std::size_t frame, int channel = 0) {
    return clip.samples()[frame * static_cast<std::size_t>(clip.channels()) + channel];
}

// Largest magnitude between the two times.
inline float PeakBetween(const AudioClip& clip, float from, float to, int channel = 0) {
    float peak = 0;
    // Clamped to the clip's end; an empty range gives 0.
    const std::size_t end = std::min(FrameAt(to), clip.frameCount());
    for (std::size_t f = FrameAt(from); f < end; ++f)
        peak = std::max(peak, std::fabs(Sample(clip, f, channel)));
    return peak;
}

// Upward zero crossings per second between the two times: the frequency of a plain tone.
inline float MeasuredFrequency(const AudioClip& clip, float from, float to, int channel = 0) {
    int crossings = 0;
    // Starts one frame late because each step looks back at the previous sample. Unlike the peak,
    // the end is not clamped, so `to` must lie within the clip.
    for (std::size_t f = FrameAt(from) + 1; f < FrameAt(to); ++f)
        if (Sample(clip, f - 1, channel) < 0 && Sample(clip, f, channel) >= 0) ++crossings;
    return static_cast<float>(crossings) / (to - from);
}

}  // namespace engine::audio_test
