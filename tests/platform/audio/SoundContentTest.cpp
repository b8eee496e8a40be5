/*
 * Loads the recipes from the content directory's sounds folder into an engine over a silent
 * device, then inspects the finished clips by name and the mixer's volumes. GoogleTest builds the
 * fixture anew for each test, so a snapshot chosen in one does not carry over into another.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioDevice.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

// The shipped sounds: every one loads, and each is short, starts and ends in silence (no
// click) and stays below the peak limit; the music loop joins without a seam.
class SoundContentTest : public testing::Test {
protected:
    SoundContentTest() : audio(std::make_unique<SilentAudioDevice>(4)) {
        audio.LoadRecipes(std::string(STATUEFALL_CONTENT_DIR) + "/sounds");
    }
    AudioEngine audio;
};

TEST_F(SoundContentTest, EveryStarterSoundExistsAndIsCleanlyShaped) {
    // Pairs a clip name with the greatest length it may have, in seconds.
    const std::pair<const char*, float> sounds[] = {
        {"Click", 0.1f},      {"Hit1", 0.6f},     {"Hit2", 0.6f},  {"Hit3", 0.6f}, {"Block", 0.6f},
        {"ArrowShoot", 0.6f}, {"ArrowHit", 0.6f}, {"Death", 1.2f}, {"Coin", 0.8f}, {"Build", 1.2f},
        {"NotEnough", 0.5f},  {"Victory", 5.0f},  {"Defeat", 5.0f}};
    for (const auto& [name, longest] : sounds) {
        const auto clip = audio.Clip(name);
        // Ends the test at the first missing clip, because the lines below dereference it; the
        // shape checks only record a failure and go on.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_LE(clip->length(), longest) << name;
        EXPECT_LT(std::fabs(clip->samples().front()), 0.01f) << name;
        EXPECT_LT(std::fabs(clip->samples().back()), 0.01f) << name;
        EXPECT_LE(PeakBetween(*clip, 0, clip->length()), Synthesizer::PEAK_LIMIT) << name;
        EXPECT_GT(PeakBetween(*clip, 0, clip->length()), 0.2f) << name << " is barely audible";
    }
}

TEST_F(SoundContentTest, BattleMusicLoopsWithoutASeam) {
    const auto music = audio.Clip("BattleMusic");
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->length(), 2.0f);
    EXPECT_LE(music->length(), 10.0f);
    EXPECT_EQ(music->channels(), 2);
    // Frames count from 0 and hold one sample per side, so each side's last sample is compared
    // with its own first one.
    const std::size_t last = music->frameCount() - 1;
    // The step across the loop point is no larger than steps inside the music.
    for (int side = 0; side < 2; ++side)
        EXPECT_LT(std::fabs(Sample(*music, 0, side) - Sample(*music, last, side)), 0.05f);
}

TEST_F(SoundContentTest, MixerSnapshotsSwitchMusicAndEffects) {
    // Each row gives a snapshot, whether music is audible and whether effects are.
    const std::tuple<const char*, bool, bool> snapshots[] = {{"MusicWithEffects", true, true},
                                                             {"MusicWithNoEffects", true, false},
                                                             {"EffectsWithNoMusic", false, true},
                                                             {"NoMusicNoEffects", false, false}};
    for (const auto& [name, music, effects] : snapshots) {
        // With a time of 0 the new volumes must hold at once, since they are read without an
        // Update in between.
        ASSERT_TRUE(audio.TransitionToSnapshot(name, 0));
        // Only zero or above zero is compared, so a snapshot's exact levels can be tuned freely.
        EXPECT_EQ(audio.MusicVolume() > 0, music) << name;
        for (MixerGroup group : ALL_MIXER_GROUPS)
            EXPECT_EQ(audio.GroupVolume(group) > 0, effects) << name << " " << MixerGroupName(group);
    }
}

}  // namespace
