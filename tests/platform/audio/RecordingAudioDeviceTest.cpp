/*
 * Plays constant-level clips through an engine whose device writes the finished mix into memory,
 * then measures that mix. Because the clips are flat, a single sample shows the gain of a voice,
 * and the last non-zero sample shows how long it lasted. The engine is advanced in steps of a
 * sixtieth of a second before the mix is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioDevice.h"

using namespace engine;

namespace {

constexpr float LEVEL = 0.2f;  // two at once stay under the limiter's knee
constexpr float CLIP_SECONDS = 0.1f;

std::shared_ptr<AudioClip> Steady(const std::string& name, float level, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE);
    return std::make_shared<AudioClip>(name, 1, std::vector<float>(frames, level));
}

class RecordingAudioDeviceTest : public testing::Test {
protected:
    // MakeDevice runs during the initialisation of `audio` and stores the raw pointer on the way,
    // so `device` is set before the constructor body starts.
    RecordingAudioDeviceTest() : audio(MakeDevice()) {
        audio.AddClip(Steady("Tone", LEVEL, CLIP_SECONDS));
        audio.AddClip(Steady("Loud", 1.0f, CLIP_SECONDS));
    }
    std::unique_ptr<AudioDevice> MakeDevice() {
        auto made = std::make_unique<RecordingAudioDevice>(AudioEngine::DEFAULT_CHANNELS);
        device = made.get();
        return made;
    }
    // Real time in frame-sized steps, as the game loop gives it.
    void Run(float seconds) {
        // The margin keeps accumulated rounding from adding a step: 0.5 s is 30 updates.
        for (float t = 0; t < seconds - 1e-6f; t += 1.0f / 60) audio.Update(1.0f / 60);
    }
    float Side(float seconds, int side) const {
        // Side 0 is left and 1 is right. `at` throws if the time lies beyond the recorded mix.
        return device->Mix().at(static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE) * 2 + side);
    }
    // Seconds from the start to the last frame that is not silent.
    float Audible() const {
        const std::vector<float>& mix = device->Mix();
        const auto last = std::find_if(mix.rbegin(), mix.rend(), [](float s) { return s != 0; });
        // The distance from the reverse position to `rend` is the number of samples up to and
        // including the last audible one. Halving it gives frames; a silent mix gives 0.
        return static_cast<float>(mix.rend() - last) / 2 / AudioClip::SAMPLE_RATE;
    }

    // Declared before `audio`, so that an initialiser added here would run before MakeDevice
    // stores the pointer, not after it.
    RecordingAudioDevice* device;
    AudioEngine audio;
};

struct VoiceCase {
    const char* name;
    float volume;
    float pitch;
    float pan;
    float left;
    float right;
    float seconds;
};

std::ostream& operator<<(std::ostream& out, const VoiceCase& voice) { return out << voice.name; }

class RecordedVoiceTest : public RecordingAudioDeviceTest, public testing::WithParamInterface<VoiceCase> {};

TEST_P(RecordedVoiceTest, IsMixedAtItsGainPanAndSpeed) {
    const VoiceCase& voice = GetParam();
    ASSERT_TRUE(audio.Play("Tone", voice.volume, voice.pitch, MixerGroup::NONE, 1, voice.pan));
    Run(0.5f);
    EXPECT_NEAR(device->Mix().size(), 0.5 * AudioClip::SAMPLE_RATE * 2, 4);
    // Measured at the middle of the sound. Half volume leaning left by 0.5 gives 0.1 on the left,
    // while the right is halved once more to 0.05. An octave up keeps the level but lasts half as
    // long.
    EXPECT_NEAR(Side(voice.seconds / 2, 0), voice.left, 1e-5f);
    EXPECT_NEAR(Side(voice.seconds / 2, 1), voice.right, 1e-5f);
    EXPECT_NEAR(Audible(), voice.seconds, 2.0f / AudioClip::SAMPLE_RATE);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordedVoiceTest,
                         testing::Values(VoiceCase{"Centred", 1, 1, 0, LEVEL, LEVEL, CLIP_SECONDS},
                                         VoiceCase{"HalfVolumeLeaningLeft", 0.5f, 1, -0.5f, LEVEL / 2, LEVEL / 4,
                                                   CLIP_SECONDS},
                                         VoiceCase{"AnOctaveUp", 1, 2, 0, LEVEL, LEVEL, CLIP_SECONDS / 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingAudioDeviceTest, LoopingMusicGoesOnUnderTheSounds) {
    ASSERT_TRUE(audio.PlayMusic("Tone", true));
    audio.Play("Tone");
    Run(0.5f);
    // At 0.05 s the music and the sound add up to 0.4. At 0.45 s the sound is long over and the
    // music, only 0.1 s long, is in its fifth pass.
    EXPECT_NEAR(Side(0.05f, 0), 2 * LEVEL, 1e-5f);
    EXPECT_NEAR(Side(0.45f, 0), LEVEL, 1e-5f);
}

TEST_F(RecordingAudioDeviceTest, ACrowdOfFullScaleSoundsIsLimitedNotClipped) {
    for (int copy = 0; copy < 20; ++copy) audio.Play("Loud");
    // Half the length of the clip, so the sounds are still playing when the gain is read.
    Run(0.05f);
    const std::vector<float>& mix = device->Mix();
    // Compares magnitudes, so a negative peak would count as well.
    const float peak = std::fabs(*std::max_element(mix.begin(), mix.end(), [](float a, float b) {
        return std::fabs(a) < std::fabs(b);
    }));
    EXPECT_LE(peak, PeakLimiter::CEILING);
    EXPECT_LT(device->limiter().gain(), 0.1f) << "twenty sounds pulled down by the gain";
}

}  // namespace
