/*
 * Runs sound sources in a small world against an audio engine whose device records what was
 * started, so the tests can read the result. A source reaches the engine through AudioService
 * while a Scope is alive; a test that opens no Scope has no engine to play on. A Scope is a local
 * of the test body, so it ends before the fixture destroys the world and its sources.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/AudioService.h"
#include "platform/scene/AudioSourceComponent.h"

namespace engine {
namespace {

class AudioSourceComponentTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the move, which empties the unique_ptr. The device goes with
    // the audio engine, so it must not be read after audio.reset(). The clip is SAMPLE_RATE
    // samples long, which makes 1 s.
    AudioSourceComponentTest() {
        auto silent = std::make_unique<SilentAudioDevice>(4);
        device = silent.get();
        audio = std::make_unique<AudioEngine>(std::move(silent));
        audio->AddClip(std::make_shared<AudioClip>("Beep", 1, std::vector<float>(AudioClip::SAMPLE_RATE, 0.1f)));
    }
    // Adds the source while its object is inactive, so that enabling it at the end finds the clip,
    // group, volume and playOnAwake already set.
    AudioSourceComponent& Source(bool playOnAwake) {
        GameObject& object = engine.world().Create("Speaker");
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSourceComponent>();
        source.clipName = "Beep";
        source.group = MixerGroup::UI;
        source.volume = 0.5f;
        source.playOnAwake = playOnAwake;
        object.SetActive(true);
        return source;
    }

    SilentAudioDevice* device;
    std::unique_ptr<AudioEngine> audio;
    Engine engine;
};

TEST_F(AudioSourceComponentTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    AudioService::Scope scope(*audio);
    AudioSourceComponent& source = Source(true);
    ASSERT_EQ(device->Started().size(), 1u);
    EXPECT_EQ(device->Started()[0].clip, "Beep");
    EXPECT_EQ(device->Started()[0].voice.group, MixerGroup::UI);
    EXPECT_FLOAT_EQ(device->Started()[0].voice.volume, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device->ChannelVoice(device->Started()[0].channel), nullptr);
}

TEST_F(AudioSourceComponentTest, PlaysOnlyWhenAskedWithoutPlayOnAwake) {
    AudioService::Scope scope(*audio);
    AudioSourceComponent& source = Source(false);
    EXPECT_TRUE(device->Started().empty());
    source.Play();
    EXPECT_EQ(device->Started().size(), 1u);
}

TEST_F(AudioSourceComponentTest, WithoutAnAudioEngineNothingPlays) {
    AudioSourceComponent& source = Source(true);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device->Started().empty());
}

TEST_F(AudioSourceComponentTest, AnUnknownClipIsReportedAndSilent) {
    AudioService::Scope scope(*audio);
    LogCapture log;
    AudioSourceComponent& source = Source(false);
    source.clipName = "Kazoo";
    source.Play();
    EXPECT_TRUE(device->Started().empty());
    EXPECT_TRUE(log.Contains("Kazoo"));
}

// The window's audio engine goes before the scene's objects do.
TEST_F(AudioSourceComponentTest, ASourceOutlivingItsAudioEngineLeavesItAlone) {
    AudioSourceComponent* source = nullptr;
    {
        AudioService::Scope scope(*audio);
        source = &Source(true);
        ASSERT_TRUE(source->isPlaying());
    }
    audio.reset();
    EXPECT_FALSE(source->isPlaying());
    // The source was playing when its engine was destroyed, so disabling it must not try to stop a
    // voice there.
    source->gameObject().SetActive(false);
    source->Play();
}

TEST_F(AudioSourceComponentTest, AMusicSourcePlaysAsTheMusicTrackAndResumesWhereItWasPaused) {
    AudioService::Scope scope(*audio);
    AudioSourceComponent& source = Source(false);
    source.music = true;
    source.Play();
    EXPECT_TRUE(device->Started().empty()) << "no sound channel is taken";
    EXPECT_EQ(audio->MusicName(), "Beep");
    audio->Update(0.6f);

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device->IsMusicPaused());
    // Five seconds would end the 1 s track if the pause did not hold it. The position stays at 0.6
    // s, so the next 0.6 s brings it to 1.2 s, past the end; a restart from 0 would still be
    // playing.
    audio->Update(5);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    audio->Update(0.6f);
    EXPECT_FALSE(source.isPlaying()) << "the 1 s track went on from 0.6 s, so it has ended";
}

TEST_F(AudioSourceComponentTest, AMusicSourceStopsOnlyItsOwnTrack) {
    AudioService::Scope scope(*audio);
    audio->AddClip(std::make_shared<AudioClip>("Theme", 1, std::vector<float>(AudioClip::SAMPLE_RATE, 0.1f)));
    AudioSourceComponent& source = Source(false);
    source.music = true;
    source.Play();
    // Theme takes the place of Beep, so the source no longer owns the track and disabling it must
    // leave the music alone.
    audio->PlayMusic("Theme");
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_EQ(audio->MusicName(), "Theme") << "a menu's track outlives a battle's source";
}

}  // namespace
}  // namespace engine
