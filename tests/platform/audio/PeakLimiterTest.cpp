/*
 * Feeds synthetic stereo signals through a peak limiter and checks the output samples and the gain
 * it reports. Loud signals must stay below the ceiling, quiet ones must pass untouched, and the
 * gain must follow the set attack and release times. The limiter keeps its gain between calls, so
 * several tests run a loud signal and then a quiet one through the same instance, and the order of
 * those calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/audio/PeakLimiter.h"

using namespace engine;

namespace {

constexpr int RATE = 44100;
constexpr float PI = 3.14159265f;

using Wave = std::function<float(int frame)>;

// Interleaved stereo: the wave on the left, half of it on the right.
std::vector<float> Stereo(const Wave& wave, int frames) {
    // Unequal sides reveal whether the limiter applies a single gain to both channels.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    for (int f = 0; f < frames; ++f) {
        out[2 * f] = wave(f);
        out[2 * f + 1] = wave(f) / 2;
    }
    return out;
}

Wave Square(float amplitude, float hz = 220) {
    // The fractional part of f * hz / RATE is the position within the period: the first half is
    // positive, the second negative. At 220 Hz a period is about 200 frames.
    return [=](int f) { return std::fmod(f * hz / RATE, 1.0f) < 0.5f ? amplitude : -amplitude; };
}

Wave Sine(float amplitude, float hz = 440) {
    return [=](int f) { return amplitude * std::sin(2 * PI * hz * f / RATE); };
}

// `from` and `to` count interleaved samples, not frames, so a time in stereo data is twice its
// frame number.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// Takes the samples by value, which leaves the caller's input intact for comparison, but the
// limiter by reference, so that its state carries over to the next call.
std::vector<float> Limited(std::vector<float> samples, PeakLimiter& limiter) {
    limiter.Process(samples.data(), samples.size() / 2, 2);
    return samples;
}

TEST(PeakLimiterTest, AFullScaleSquareDoubledInGainNeverLeavesFullScale) {
    PeakLimiter limiter;
    const std::vector<float> out = Limited(Stereo(Square(2.0f), RATE), limiter);
    EXPECT_LE(Peak(out), PeakLimiter::CEILING);
    // Past the attack it is the gain that holds it, at the threshold, not the ceiling.
    const float threshold = std::pow(10.0f, PeakLimiter::THRESHOLD_DB / 20);
    // Sample index RATE is half a second into the stereo data.
    EXPECT_NEAR(Peak(out, 2 * RATE / 2), threshold, 0.02f);
    EXPECT_LT(limiter.heldSamples(), 2u * PeakLimiter::DEFAULT_ATTACK_SAMPLES);
    // One gain for both sides: the right stays half the left.
    EXPECT_FLOAT_EQ(out[RATE + 1], out[RATE] / 2);
}

struct QuietCase {
    const char* name;
    Wave wave;
};

std::ostream& operator<<(std::ostream& out, const QuietCase& quiet) { return out << quiet.name; }

class QuietSignalTest : public testing::TestWithParam<QuietCase> {};

TEST_P(QuietSignalTest, PassesUnchanged) {
    PeakLimiter limiter;
    const std::vector<float> in = Stereo(GetParam().wave, RATE / 2);
    const std::vector<float> out = Limited(in, limiter);
    for (std::size_t i = 0; i < in.size(); ++i) ASSERT_NEAR(out[i], in[i], 1e-6f) << "sample " << i;
    // Exactly 1, so that a quiet signal has not set off even a slight reduction.
    EXPECT_EQ(limiter.gain(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietSignalTest,
                         testing::Values(QuietCase{"silence", [](int) { return 0.0f; }},
                                         QuietCase{"a sine at -12 dB", Sine(0.25f)},
                                         QuietCase{"a sine just under the knee", Sine(0.5f)},
                                         QuietCase{"a square at -8 dB", Square(0.4f)}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores: "a sine
                             // at -12 dB" becomes "a_sine_at__12_dB".
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(PeakLimiterTest, AQuietSignalAfterALoudBurstComesBackOverTheRelease) {
    PeakLimiter limiter;
    Limited(Stereo(Square(2.0f), RATE / 5), limiter);
    const std::vector<float> in = Stereo(Sine(0.25f), 2 * RATE);
    const std::vector<float> out = Limited(in, limiter);
    // Twice the release length, because Peak and the loop below index interleaved stereo samples.
    const std::size_t release = 2 * PeakLimiter::DEFAULT_RELEASE_SAMPLES;
    // Not at once, which would pump...
    EXPECT_LT(Peak(out, 0, release / 10), 0.25f * 0.5f);
    // ...but within a few release times, and then exactly.
    EXPECT_NEAR(Peak(out, 5 * release, 6 * release), 0.25f, 0.25f * 0.01f);
    // Exact equality requires the gain to arrive at 1 in the end; an exponential release that
    // merely came closer and closer would leave tiny differences.
    for (std::size_t i = 12 * release; i < in.size(); ++i) ASSERT_EQ(out[i], in[i]) << "sample " << i;
}

// A steady level held long enough for the gain to settle, then another.
TEST(PeakLimiterTest, TheGainMovesOneTimeConstantInAttackAndInReleaseSamples) {
    constexpr int ATTACK = 100;
    constexpr int RELEASE = 1000;
    PeakLimiter limiter(ATTACK, RELEASE);
    // A level of 2 is about 6.02 dB above full scale, so the settled gain is the threshold minus
    // 6.02 dB.
    const float settled = PeakLimiter::THRESHOLD_DB - 20 * std::log10(2.0f);  // the loud level held at the threshold
    const auto dbAfter = [&](float level, int frames) {
        Limited(std::vector<float>(static_cast<std::size_t>(frames) * 2, level), limiter);
        return 20 * std::log10(limiter.gain());
    };
    // After one time constant the gain has covered 1 - 1/e, about 63 %, of its way in dB. The next
    // call settles it fully, and the last one, one release time at a quiet level, must leave 1/e,
    // about 37 %, of the reduction. Each call relies on the state left by the one before.
    EXPECT_NEAR(dbAfter(2.0f, ATTACK), settled * (1 - std::exp(-1.0f)), 0.05f);
    EXPECT_NEAR(dbAfter(2.0f, 50 * ATTACK), settled, 0.01f);
    EXPECT_NEAR(dbAfter(0.1f, RELEASE), settled * std::exp(-1.0f), 0.05f);
}

TEST(PeakLimiterTest, HowTheMixIsCutIntoBuffersChangesNothing) {
    // Alternates 3000 frames at 1.5 with 6000 at 0.3, so that buffer edges fall within both
    // attacks and releases.
    const std::vector<float> in = Stereo([](int f) { return Square(1.5f)(f) * (f % 9000 < 3000 ? 1.0f : 0.2f); }, RATE);
    PeakLimiter whole;
    const std::vector<float> once = Limited(in, whole);
    PeakLimiter pieces;
    std::vector<float> cut = in;
    // Sizes run 1, 14, 27 and so on up to 703, then wrap to 16, giving uneven cuts. The frame
    // advances by the old size before the new one is worked out, and the last piece is trimmed to
    // what remains.
    for (std::size_t frame = 0, size = 1; frame < cut.size() / 2; frame += size, size = size % 700 + 13)
        pieces.Process(cut.data() + 2 * frame, std::min(size, cut.size() / 2 - frame), 2);
    // Compared bit for bit, so the gain may depend on the samples seen so far but not on where a
    // buffer begins.
    EXPECT_EQ(cut, once);
}

}  // namespace
