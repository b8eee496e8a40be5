#pragma once
// A silent device that also mixes what it would have played, the way the sound card's mix is
// made: every busy channel at its gain and pan, the music at its gain, then the same
// PeakLimiter. Tests render a battle's sound offline with it and measure what the player
// would hear. Each Update adds the stereo frames of the real time given.
#include <vector>

#include "platform/audio/PeakLimiter.h"
#include "platform/audio/SilentAudioDevice.h"

namespace engine {

class RecordingAudioDevice : public SilentAudioDevice {
public:
    static constexpr int OUTPUT_CHANNELS = 2;

    explicit RecordingAudioDevice(int channels);

    void StartChannel(int channel, const Voice& voice, float gain) override;
    void StartMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void Update(float realDeltaSeconds) override;

    // Interleaved left, right, from the first Update on, limited.
    const std::vector<float>& Mix() const { return mix; }
    const PeakLimiter& limiter() const { return limiter_; }

private:
    struct Playing {
        const AudioClip& clip;
        float pitch;
        bool loop;
        float gain;
        StereoGains sides;
    };

    std::vector<double> playheads;  // frames into each channel's clip
    double musicPlayhead = 0;
    double owedFrames = 0;
    std::vector<float> mix;
    PeakLimiter limiter_;

    void Render(std::size_t frames);
    // Adds the sound into out, up to its end unless it loops.
    static void AddInto(const Playing& sound, double& playhead, float* out, std::size_t frames);
};

}  // namespace engine
