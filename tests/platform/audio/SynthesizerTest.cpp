/*
 * Renders small JSON recipes to clips and measures their samples: length, pitch, and peak within a
 * time window. Expected values follow from the recipe by arithmetic, so each can be worked out by
 * hand. Where nothing should sound the samples are compared with exactly 0, while measured pitch
 * and level get a tolerance. One test calls Synthesizer::EnvelopeLevel directly, to follow the
 * envelope without a wave on top of it.
 */
#include <gtest/gtest.h>

#include <set>

#include "AudioTestSupport.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

// The wave is pasted into the JSON unescaped, so it must be a name the parser accepts.
struct ToneCase {
    const char* wave;
    float frequency;
};

std::ostream& operator<<(std::ostream& out, const ToneCase& tone) {
    return out << tone.wave << " " << tone.frequency << " Hz";
}

class ToneFrequencyTest : public testing::TestWithParam<ToneCase> {};

TEST_P(ToneFrequencyTest, SteadyToneHasItsFrequencyAndLength) {
    const ToneCase& tone = GetParam();
    const std::string json = std::string(R"({"layers": [{"wave": ")") + tone.wave + R"(", "frequency": )" +
                             std::to_string(tone.frequency) +
                             R"(, "duration": 0.5, "envelope": {"release": 0.05}}]})";
    const AudioClip clip = Render(json.c_str());

    // The duration covers only the held part and the release comes after it: 0.5 + 0.05 = 0.55 s,
    // give or take one sample.
    EXPECT_NEAR(clip.length(), 0.55f, 1.0f / AudioClip::SAMPLE_RATE);
    EXPECT_EQ(clip.channels(), 1);
    // The window lies inside the held half second, away from the start and the release.
    EXPECT_NEAR(MeasuredFrequency(clip, 0.05f, 0.45f), tone.frequency, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Waves, ToneFrequencyTest,
                         testing::Values(ToneCase{"sine", 440}, ToneCase{"square", 440}, ToneCase{"saw", 440},
                                         ToneCase{"triangle", 440}, ToneCase{"sine", 1000},
                                         ToneCase{"square", 110}, ToneCase{"saw", 2500}),
                         [](const auto& info) {
                             // Gives names such as sine440. GoogleTest allows no dot in a test
                             // name, so the frequency is cut to a whole number first.
                             return std::string(info.param.wave) +
                                    std::to_string(static_cast<int>(info.param.frequency));
                         });

TEST(SynthesizerTest, FrequencyEndSlidesThePitchDown) {
    const AudioClip clip = Render(R"({"layers": [{"frequency": 800, "frequencyEnd": 400, "duration": 0.998,
                                                  "envelope": {"release": 0.002}}]})");
    // Exponential slide over the layer's full second: 800 * 2^-t.
    EXPECT_NEAR(MeasuredFrequency(clip, 0.0f, 0.1f), 800 * std::exp2(-0.05f), 15);
    // Tells an exponential slide from a straight one: half way it is at 800 * 2^-0.5 = 566 Hz,
    // where a straight line would be at 600, outside the tolerance of 15.
    EXPECT_NEAR(MeasuredFrequency(clip, 0.45f, 0.55f), 800 * std::exp2(-0.5f), 15);
    EXPECT_NEAR(MeasuredFrequency(clip, 0.88f, 0.98f), 800 * std::exp2(-0.93f), 15);
}

TEST(SynthesizerTest, EnvelopeRisesToPeakHoldsSustainAndReleasesToSilence) {
    const AudioClip clip = Render(R"({"layers": [{"frequency": 1000, "duration": 0.4, "volume": 0.8,
        "envelope": {"attack": 0.05, "decay": 0.05, "sustain": 0.5, "release": 0.1}}]})");

    ASSERT_NEAR(clip.length(), 0.5f, 0.001f);
    EXPECT_EQ(Sample(clip, 0), 0.0f);
    EXPECT_LT(PeakBetween(clip, 0.0f, 0.005f), 0.1f);
    // The attack ends at 0.05 s with the envelope at 1, so the peak there is the layer's volume of
    // 0.8. The sustain then holds 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(PeakBetween(clip, 0.045f, 0.055f), 0.8f, 0.02f);
    EXPECT_NEAR(PeakBetween(clip, 0.15f, 0.35f), 0.4f, 0.02f);
    // The release runs from 0.4 to 0.5 s. A straight fall would still be at 0.24 when this window
    // opens, so staying below 0.2 requires a curve that drops faster at first.
    EXPECT_LT(PeakBetween(clip, 0.44f, 0.46f), 0.4f * 0.5f);
    EXPECT_LT(PeakBetween(clip, 0.495f, 0.5f), 0.001f);
}

TEST(SynthesizerTest, EnvelopeNeverJumps) {
    // Released during its attack, during its decay, and held: the level moves by small steps
    // from 0 back to 0 in every case.
    for (float held : {0.02f, 0.08f, 0.3f}) {
        // With 0.05 s each for attack and decay, a hold of 0.02 ends in the attack, 0.08 in the
        // decay and 0.3 in the sustain.
        const Envelope envelope{0.05f, 0.05f, 0.5f, 0.1f};
        const float end = held + envelope.release;
        float previous = Synthesizer::EnvelopeLevel(envelope, held, 0);
        EXPECT_EQ(previous, 0.0f);
        // The attack spans 100 of these steps, about 0.01 each, which leaves room below the limit
        // of 0.02. The extra 0.01 s after the end checks that the level does not come back.
        for (float t = 0.0005f; t <= end + 0.01f; t += 0.0005f) {
            const float level = Synthesizer::EnvelopeLevel(envelope, held, t);
            EXPECT_LE(std::fabs(level - previous), 0.02f) << "held " << held << " at " << t;
            EXPECT_LE(level, 1.0f);
            // Rising is allowed until the release begins; after that only a rounding error of 1e-6
            // is.
            if (t > held) {
                EXPECT_LE(level, previous + 1e-6f) << "release rises at " << t;
            }
            previous = level;
        }
        EXPECT_NEAR(Synthesizer::EnvelopeLevel(envelope, held, end), 0.0f, 1e-6f);
    }
}

TEST(SynthesizerTest, ZeroAttackStillFadesIn) {
    const AudioClip clip =
        Render(R"({"layers": [{"wave": "square", "frequency": 100, "envelope": {"attack": 0}}]})");
    // A square wave is at full height right from its start, so without a shortest fade the second
    // sample would already be loud and click.
    EXPECT_LT(std::fabs(Sample(clip, 1)), 0.05f);
}

TEST(SynthesizerTest, SameRecipeGivesSameSamples) {
    // Combines noise, a filter, vibrato and an echo, so state left over from an earlier render in
    // one of them would change the second clip. The comparison is exact, sample by sample.
    const char* noisy =
        R"({"layers": [{"wave": "noise", "duration": 0.2, "filter": {"type": "lowpass", "cutoff": 3000}},
                                       {"wave": "saw", "frequency": 300, "vibrato": {"rate": 6, "depth": 0.5}}],
                           "effects": {"echo": {"delay": 0.05, "feedback": 0.4, "mix": 0.3}}})";
    const AudioClip first = Render(noisy, "Storm");
    const AudioClip second = Render(noisy, "Storm");
    EXPECT_EQ(first.samples(), second.samples());
    // The noise is keyed by the recipe's name: another name is another noise.
    EXPECT_NE(Render(noisy, "Rain").samples(), first.samples());
}

TEST(SynthesizerTest, LayersOfOneRecipeGetTheirOwnNoise) {
    const AudioClip clip =
        Render(R"({"stereo": true, "layers": [{"wave": "noise", "pan": -1}, {"wave": "noise", "pan": 1}]})");
    int equal = 0;
    // Counts the frames in which both sides hold the same value. Each layer is panned fully to its
    // own side, so noise drawn from one shared seed would match in every frame; the 50 allowed
    // leave room for silent edges and chance.
    for (std::size_t f = 0; f < clip.frameCount(); ++f) equal += Sample(clip, f, 0) == Sample(clip, f, 1);
    EXPECT_LT(equal, 50);
}

TEST(SynthesizerTest, PanSendsALayerToOneSide) {
    const AudioClip clip = Render(R"({"stereo": true, "layers": [{"frequency": 300, "pan": -1}]})");
    ASSERT_EQ(clip.channels(), 2);
    // The last argument picks the side, 0 for left and 1 for right. The right one must be exactly
    // 0, not merely quiet.
    EXPECT_GT(PeakBetween(clip, 0.0f, 0.2f, 0), 0.9f);
    EXPECT_EQ(PeakBetween(clip, 0.0f, 0.2f, 1), 0.0f);
}

TEST(SynthesizerTest, NotesStartOnTheirBeats) {
    const AudioClip clip = Render(R"({"tempo": 120, "instruments": {"keys": {}},
                                      "tracks": [{"instrument": "keys", "notes": [[2, "A4", 1]]}]})");
    // Beat 2 at 120 per minute is one second in; the note is held half a second.
    EXPECT_EQ(PeakBetween(clip, 0.0f, 0.999f), 0.0f);
    EXPECT_GT(PeakBetween(clip, 1.01f, 1.5f), 0.9f);
    EXPECT_NEAR(MeasuredFrequency(clip, 1.05f, 1.45f), 440, 3);
}

TEST(SynthesizerTest, LoopCarriesATailOverItsEndIntoItsStart) {
    // The placeholder takes true or false, so the two clips differ in the loop flag alone. The
    // tone is held from 0.9 to 1.2 s in a sound of 1 s; looped, the part past the end is heard at
    // the start.
    const char* tail =
        R"({"loop": %s, "duration": 1, "layers": [{"frequency": 500, "delay": 0.9, "duration": 0.3}]})";
    char looped[256], once[256];
    std::snprintf(looped, sizeof looped, tail, "true");
    std::snprintf(once, sizeof once, tail, "false");

    const AudioClip loop = Render(looped);
    EXPECT_NEAR(loop.length(), 1.0f, 0.001f);
    EXPECT_GT(PeakBetween(loop, 0.0f, 0.15f), 0.9f);
    EXPECT_EQ(PeakBetween(loop, 0.3f, 0.85f), 0.0f);
    // The wrapped samples continue the tone: no seam where the loop repeats.
    const float step = std::fabs(Sample(loop, 0) - Sample(loop, loop.frameCount() - 1));
    // The steepest step of a 500 Hz sine at full level is 2 * pi * 500 / 44100 = 0.071 per sample;
    // 0.01 is slack.
    EXPECT_LT(step, 2 * 3.1416f * 500 / AudioClip::SAMPLE_RATE + 0.01f);

    const AudioClip cut = Render(once);
    EXPECT_EQ(PeakBetween(cut, 0.0f, 0.85f), 0.0f);
    // Without a loop the note is still held when the clip ends at 1 s, so it has to be faded out
    // to avoid a click.
    EXPECT_LT(std::fabs(Sample(cut, cut.frameCount() - 1)), 0.01f);
}

TEST(SynthesizerTest, EchoRepeatsTheSoundAfterItsDelay) {
    const AudioClip clip =
        Render(R"({"layers": [{"frequency": 1000, "duration": 0.02, "envelope": {"release": 0.01}}],
                                      "effects": {"echo": {"delay": 0.2, "feedback": 0, "mix": 0.5}}})");
    const float dry = PeakBetween(clip, 0.0f, 0.03f);
    EXPECT_GE(clip.length(), 0.23f);
    EXPECT_EQ(PeakBetween(clip, 0.04f, 0.19f), 0.0f);
    // The tone lasts 0.02 + 0.01 = 0.03 s, so its repeat fills 0.2 to 0.23 s. A feedback of 0
    // leaves a single repeat, at the mix level of 0.5.
    EXPECT_NEAR(PeakBetween(clip, 0.2f, 0.23f), 0.5f * dry, 0.02f);
}

TEST(SynthesizerTest, BitcrushQuantisesToItsBits) {
    const AudioClip clip =
        Render(R"({"layers": [{"frequency": 300, "duration": 0.3}], "effects": {"bitcrush": {"bits": 2}}})");
    std::set<float> levels(clip.samples().begin(), clip.samples().end());
    // Two bits give 2^2 = 4 steps between -1 and 1, which have 5 edges; the set keeps each
    // distinct value once.
    EXPECT_LE(levels.size(), 5u);
}

TEST(SynthesizerTest, DistortionSquaresOffASine) {
    // Root mean square divided by peak, which does not depend on volume: about 0.707 for a sine
    // and 1 for a square wave.
    const auto crest = [](const AudioClip& clip) {
        double energy = 0;
        for (float s : clip.samples()) energy += s * s;
        return std::sqrt(energy / clip.samples().size()) / PeakBetween(clip, 0, clip.length());
    };
    const AudioClip clean = Render(R"({"layers": [{"frequency": 200, "duration": 0.5, "volume": 0.5}]})");
    const AudioClip driven = Render(
        R"({"layers": [{"frequency": 200, "duration": 0.5, "volume": 0.5}], "effects": {"distortion": 1}})");
    EXPECT_NEAR(crest(clean), 0.7, 0.05);
    EXPECT_GT(crest(driven), 0.85);
}

TEST(SynthesizerTest, LoudMixIsScaledDownNotClipped) {
    // Two equal sines at double volume would add up to about 4, far beyond the limit.
    const AudioClip clip = Render(R"({"volume": 2, "layers": [{"frequency": 200}, {"frequency": 200}]})");
    EXPECT_NEAR(PeakBetween(clip, 0, clip.length()), Synthesizer::PEAK_LIMIT, 1e-4);
    // Still a sine, not a clipped one: only the crests come near the peak.
    const float peak = PeakBetween(clip, 0, clip.length());
    const auto nearPeak = std::count_if(clip.samples().begin(), clip.samples().end(),
                                        [&](float s) { return std::fabs(s) > 0.999f * peak; });
    // A pure sine spends about 3% of its time above 0.999 of its peak, while one cut off flat
    // would stay there for much longer.
    EXPECT_LT(static_cast<double>(nearPeak) / clip.samples().size(), 0.05);
}

}  // namespace
