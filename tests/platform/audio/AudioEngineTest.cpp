/*
 * Checks an audio engine from the outside: sounds and music are requested by name, time is
 * advanced by hand through Update, and the results are read back from the device. The shared
 * fixture gives the engine a silent device and keeps a raw pointer to it, so a test can see which
 * channel a sound took and at what gain. Handles returned by Play tie the two views together
 * through their channel number. One music test swaps in a mock device instead, because it has to
 * count calls rather than inspect state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../CaseNames.h"
#include "AudioTestSupport.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioDevice.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

// An engine on a silent device with a few channels and the fixture sounds: "Beep" (0.12 s),
// "Long" (5 s) and the loop "Theme" (2 s); the fixture mixer has DUCK3 at 0.4, music at 0.5.
class AudioEngineTest : public testing::Test {
protected:
    // Kept small so that a test can fill every channel with two or three sounds and then watch
    // what a further one does.
    static constexpr int CHANNELS = 3;

    AudioEngineTest() {
        auto device = std::make_unique<SilentAudioDevice>(CHANNELS);
        // The raw pointer has to be taken before the move, which leaves `device` empty. The engine
        // owns the device from then on, so `silent` is valid only as long as `audio` lives.
        silent = device.get();
        audio = std::make_unique<AudioEngine>(std::move(device));
        audio->LoadRecipes(FixturePath("sounds"));
    }

    SilentAudioDevice* silent;
    std::unique_ptr<AudioEngine> audio;
};

TEST_F(AudioEngineTest, LoadsEveryRecipeOfTheFolderAndItsMixer) {
    EXPECT_EQ(audio->ClipNames(), (std::vector<std::string>{"Beep", "Long", "Theme"}));
    EXPECT_NEAR(audio->Clip("Theme")->length(), 2.0f, 1e-4);
    EXPECT_EQ(audio->Clip("Theme")->name(), "Theme");
    // The mixer's JSON lies under the same sounds folder, but it must configure the mixer and not
    // turn up as a clip. A name without a clip yields null.
    EXPECT_EQ(audio->Clip("Mixer"), nullptr);
    EXPECT_TRUE(audio->mixer().HasSnapshot("Quiet"));
}

TEST_F(AudioEngineTest, ABadRecipeStopsTheLoadNamingFileAndField) {
    try {
        audio->LoadRecipes(FixturePath("broken"));
        // Reached only if the load accepts the broken folder. Without it, a load that throws
        // nothing would pass the test.
        FAIL();
    } catch (const ContentError& error) {
        // The reported file keeps its folder name but not the path in front of it, and the field
        // is the full route to the misspelled key, including the layer's index.
        EXPECT_EQ(error.file(), "broken/Typo.json");
        EXPECT_EQ(error.field(), "layers[0].envelope.atack");
    }
    // A missing folder raises the same exception type as a malformed recipe, rather than counting
    // as an empty set of sounds.
    EXPECT_THROW(audio->LoadRecipes(FixturePath("no-such-folder")), ContentError);
}

// A lower number means a more important sound. The new sound takes a free channel if there is one.
// Otherwise it replaces the least important sound, provided its own number is strictly lower: with
// {50, 200, 150} playing, a new 100 takes channel 1 from the 200, while a new 128 against three
// 128s is dropped.
struct StealCase {
    std::vector<int> playing;  // priorities of the sounds already on the channels, in order
    int priority;
    int expectedChannel;  // -1: the new sound is dropped
};

// GoogleTest prints the parameter of a failing case through this operator; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const StealCase& steal) {
    out << "playing {";
    for (int priority : steal.playing) out << ' ' << priority;
    return out << " }, new " << steal.priority << " -> channel " << steal.expectedChannel;
}

// WithParamInterface adds the parameter to the existing fixture, so each case starts with a fresh
// engine whose channels are all free.
class ChannelStealingTest : public AudioEngineTest, public testing::WithParamInterface<StealCase> {};

TEST_P(ChannelStealingTest, NewSoundTakesAFreeOrLessImportantChannel) {
    const StealCase& steal = GetParam();
    std::vector<SoundHandle> held;
    // "Long" lasts 5 s and no time passes in this test, so channels are given up only by stealing.
    // Sounds fill the channels from 0 upward, which lets an index in `held` stand for a channel
    // number.
    for (int priority : steal.playing)
        held.push_back(audio->Play("Long", 1, 1, MixerGroup::DEFAULT, priority));
    const SoundHandle beep = audio->Play("Beep", 1, 1, MixerGroup::DEFAULT, steal.priority);

    EXPECT_EQ(beep.channel, steal.expectedChannel);
    if (steal.expectedChannel < 0) {
        // A dropped sound must not reach the device at all, so the number of starts equals the
        // number of sounds held before, and none of those may have been cut off.
        EXPECT_EQ(silent->Started().size(), steal.playing.size());
        for (const SoundHandle& handle : held) EXPECT_TRUE(audio->IsPlaying(handle));
        return;
    }
    ASSERT_NE(silent->ChannelVoice(beep.channel), nullptr);
    EXPECT_EQ(silent->ChannelVoice(beep.channel)->clip->name(), "Beep");
    EXPECT_EQ(silent->ChannelVoice(beep.channel)->priority, steal.priority);
    // Only the sound on the stolen channel may have ended. When a free channel was used, as with
    // {10, 20} and channel 2, no index matches and both held sounds must still play.
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(audio->IsPlaying(held[i]), static_cast<int>(i) != steal.expectedChannel) << "channel " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelStealingTest,
                         testing::Values(StealCase{{128, 128, 128}, 200, -1}, StealCase{{128, 128, 128}, 128, -1},
                                         StealCase{{128, 128, 128}, 100, 0}, StealCase{{50, 200, 150}, 100, 1},
                                         StealCase{{50, 150, 150}, 100, 1}, StealCase{{0, 0, 0}, 0, -1},
                                         StealCase{{10, 20}, 255, 2}, StealCase{{}, 255, 0}),
                         [](const auto& info) {
                             // The index is part of the name because two cases share priority 100
                             // and channel 1, and GoogleTest requires distinct names within a
                             // suite.
                             return casenames::CaseName(info.index, "Priority", info.param.priority, "Channel",
                                                        info.param.expectedChannel);
                         });

TEST_F(AudioEngineTest, AStaleHandleNeitherStopsNorReportsTheSoundThatReplacedIt) {
    // Priority 200 makes this the least important of the three sounds, so the later priority 100
    // steals its channel and not one of the 10s.
    const SoundHandle first = audio->Play("Long", 1, 1, MixerGroup::DEFAULT, 200);
    audio->Play("Long", 1, 1, MixerGroup::DEFAULT, 10);
    audio->Play("Long", 1, 1, MixerGroup::DEFAULT, 10);
    const SoundHandle thief = audio->Play("Beep", 1, 1, MixerGroup::DEFAULT, 100);
    ASSERT_EQ(thief.channel, first.channel);

    // Both handles now name the same channel. Stopping the old one must do nothing, so a handle
    // has to identify the particular sound and not just the channel it was on.
    audio->Stop(first);
    EXPECT_FALSE(audio->IsPlaying(first));
    EXPECT_TRUE(audio->IsPlaying(thief));
}

TEST_F(AudioEngineTest, AFinishedSoundFreesItsChannel) {
    // Leaves one channel for "Beep". With all three sounds at priority 0, nothing can steal, so
    // the refused 255 shows that the channels are full.
    for (int i = 0; i < CHANNELS - 1; ++i) audio->Play("Long", 1, 1, MixerGroup::DEFAULT, 0);
    const SoundHandle beep = audio->Play("Beep", 1, 1, MixerGroup::DEFAULT, 0);
    EXPECT_FALSE(audio->Play("Beep", 1, 1, MixerGroup::DEFAULT, 255));
    audio->Update(0.1f);
    EXPECT_TRUE(audio->IsPlaying(beep));
    EXPECT_NEAR(audio->PlaybackTime(beep), 0.1f, 1e-5);
    // Total time is now 0.2 s, past the 0.12 s of "Beep". The 255 that was refused before is
    // accepted, and on that very channel, because a free channel needs no comparison of
    // priorities.
    audio->Update(0.1f);
    EXPECT_FALSE(audio->IsPlaying(beep));
    EXPECT_EQ(audio->Play("Beep", 1, 1, MixerGroup::DEFAULT, 255).channel, beep.channel);
}

TEST_F(AudioEngineTest, GainIsTheSourceVolumeTimesItsGroupVolume) {
    // DUCK3 has the fixture level 0.4, so a source at 0.5 comes out at 0.2. DEFAULT has no lowered
    // level, and NONE bypasses the mixer, so both leave 0.5.
    const std::pair<MixerGroup, float> cases[] = {
        {MixerGroup::DUCK3, 0.5f * 0.4f}, {MixerGroup::DEFAULT, 0.5f}, {MixerGroup::NONE, 0.5f}};
    for (const auto& [group, gain] : cases) {
        const SoundHandle handle = audio->Play("Beep", 0.5f, 1, group, 128);
        ASSERT_TRUE(handle);
        EXPECT_FLOAT_EQ(silent->Started().back().gain, gain) << MixerGroupName(group);
        EXPECT_EQ(silent->Started().back().voice.group, group);
        // The voice keeps the source's own volume, while the product with the group level is
        // passed beside it as the gain. Keeping them apart lets the gain be worked out again when
        // the mixer's levels move.
        EXPECT_EQ(silent->Started().back().voice.volume, 0.5f);
        audio->Stop(handle);
    }
}

TEST_F(AudioEngineTest, ASnapshotBlendReachesSoundsAlreadyPlaying) {
    const SoundHandle handle = audio->Play("Long", 0.8f, 1, MixerGroup::DEFAULT, 128);
    audio->PlayMusic("Theme");
    ASSERT_TRUE(audio->TransitionToSnapshot("NoMusicNoEffects", 1));
    // Halfway through a one-second blend to silence, the group level is 0.5 and the sound's gain
    // is 0.8 * 0.5 = 0.4. Music starts from the fixture's 0.5 and so stands at 0.25.
    audio->Update(0.5f);
    EXPECT_NEAR(silent->ChannelGain(handle.channel), 0.4f, 1e-5);
    EXPECT_NEAR(silent->MusicGain(), 0.25f, 1e-5);
    EXPECT_NEAR(audio->GroupVolume(MixerGroup::DEFAULT), 0.5f, 1e-5);
    audio->Update(0.5f);
    // Compared exactly: a completed blend must land on zero and not on a small remainder.
    EXPECT_EQ(silent->ChannelGain(handle.channel), 0.0f);
    EXPECT_EQ(silent->MusicGain(), 0.0f);
    EXPECT_FALSE(audio->TransitionToSnapshot("NoSuchSnapshot", 1));
}

TEST_F(AudioEngineTest, APlayingSoundsVolumeChangesAtOnceAndKeepsTheMixersLevels) {
    AudioSource ticking(*audio);
    ticking.clip = audio->Clip("Theme");
    ticking.loop = true;
    ticking.group = MixerGroup::DUCK3;
    ticking.volume = 0;
    ticking.Play();
    // A source at volume 0 still occupies a channel, which is what allows it to be faded in later
    // without being started again.
    const int channel = silent->Started().back().channel;
    EXPECT_EQ(silent->ChannelGain(channel), 0.0f);
    // No Update comes between SetVolume and the check, so the new gain must reach the device
    // within the call itself.
    ticking.SetVolume(0.5f);
    EXPECT_NEAR(silent->ChannelGain(channel), 0.5f * 0.4f, 1e-5) << "the group's level still applies";
    ticking.SetVolume(-3);
    EXPECT_EQ(silent->ChannelGain(channel), 0.0f) << "silence, never below";
    ticking.Stop();
    // The channel may belong to another sound once this one has stopped, so a volume change must
    // not be sent to it.
    ticking.SetVolume(1);
    EXPECT_EQ(silent->ChannelGain(channel), 0.0f) << "a stopped sound's channel is left alone";
}

TEST_F(AudioEngineTest, DuckedGroupsDipWhileTheirDuckingGroupPlays) {
    const SoundHandle steps = audio->Play("Long", 1, 1, MixerGroup::DUCK3, 200);
    const SoundHandle death = audio->Play("Beep", 1, 1, MixerGroup::DUCK1, 100);
    audio->Update(0.1f);
    // DUCK3 rests at 0.4 and is halved while DUCK1 plays. Its attack is 0.1 s, so one update of
    // that length reaches the full dip, 0.2. DUCK1 is not ducked and stays at 1.
    EXPECT_NEAR(silent->ChannelGain(steps.channel), 0.4f * 0.5f, 1e-5);
    EXPECT_EQ(silent->ChannelGain(death.channel), 1.0f);
    audio->Update(0.1f);  // the ducking sound has ended
    // A further step as long as the 0.2 s release brings the level all the way back, whether or
    // not the step in which "Beep" ended counted towards it.
    audio->Update(0.2f);
    EXPECT_NEAR(silent->ChannelGain(steps.channel), 0.4f, 1e-5);
}

TEST_F(AudioEngineTest, MusicLoopsOrEndsAndPausingHoldsIt) {
    ASSERT_TRUE(audio->PlayMusic("Theme"));
    EXPECT_EQ(silent->MusicClip()->name(), "Theme");
    EXPECT_TRUE(silent->IsMusicLooping());
    EXPECT_EQ(silent->MusicGain(), 0.5f);
    // Five times the 2 s length of "Theme", so the track could still be current only by looping.
    audio->Update(10);
    EXPECT_EQ(audio->MusicName(), "Theme");

    ASSERT_TRUE(audio->PlayMusic("Beep", false));
    audio->SetMusicPaused(true);
    // Much longer than the 0.12 s of "Beep". While paused, the track must not advance, and it
    // still counts as playing; the same second after the pause is lifted ends it and clears the
    // name.
    audio->Update(1);
    EXPECT_TRUE(audio->IsMusicPlaying());
    EXPECT_TRUE(silent->IsMusicPaused());
    audio->SetMusicPaused(false);
    audio->Update(1);
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->MusicName(), "");

    audio->PlayMusic("Theme");
    audio->StopMusic();
    EXPECT_EQ(silent->MusicClip(), nullptr);
}

// Stands in where the number of StartMusic calls matters, since a restart of the same track would
// leave the same final state as no restart.
class MockAudioDevice : public AudioDevice {
public:
    MOCK_METHOD(std::string_view, Name, (), (const, override));
    MOCK_METHOD(int, ChannelCount, (), (const, override));
    MOCK_METHOD(void, StartChannel, (int, const Voice&, float), (override));
    MOCK_METHOD(void, StopChannel, (int), (override));
    MOCK_METHOD(bool, IsChannelPlaying, (int), (const, override));
    MOCK_METHOD(void, SetChannelGain, (int, float), (override));
    MOCK_METHOD(void, StartMusic, (const std::shared_ptr<const AudioClip>&, bool, float), (override));
    MOCK_METHOD(void, StopMusic, (), (override));
    MOCK_METHOD(void, SetMusicPaused, (bool), (override));
    MOCK_METHOD(void, SetMusicGain, (float), (override));
    MOCK_METHOD(bool, IsMusicPlaying, (), (const, override));
    MOCK_METHOD(void, Update, (float), (override));
};

TEST(AudioEngineMusicTest, AskingForTheTrackAlreadyPlayingDoesNotRestartIt) {
    // Defaults and expectations must be set before the device is moved into the engine, as the
    // pointer is empty afterwards. NiceMock keeps calls without an expectation from producing
    // warnings.
    auto device = std::make_unique<testing::NiceMock<MockAudioDevice>>();
    ON_CALL(*device, ChannelCount()).WillByDefault(testing::Return(2));
    ON_CALL(*device, IsMusicPlaying()).WillByDefault(testing::Return(true));
    // Three requests but two starts: "Menu" once, then "Battle". The default above makes the
    // device report music as playing throughout, so the second "Menu" finds its track still
    // running. The count is verified when the mock is destroyed along with the engine.
    EXPECT_CALL(*device, StartMusic(testing::_, true, testing::_)).Times(2);
    AudioEngine audio(std::move(device));
    audio.AddClip(std::make_shared<AudioClip>(Render(R"({"layers": [{}]})", "Menu")));
    audio.AddClip(std::make_shared<AudioClip>(Render(R"({"layers": [{}]})", "Battle")));

    audio.PlayMusic("Menu");
    audio.PlayMusic("Menu");
    audio.PlayMusic("Battle");
}

TEST_F(AudioEngineTest, UnknownNamesAreDroppedAndLoggedOnce) {
    LogCapture log;
    EXPECT_FALSE(audio->Play("Trumpet"));
    EXPECT_FALSE(audio->Play("Trumpet"));
    EXPECT_FALSE(audio->PlayMusic("Trumpet"));
    // Three failed requests leave a single line, so the message is kept to once per name even when
    // the name is asked for both as a sound and as music.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[Audio] No sound named \"Trumpet\""});
    EXPECT_TRUE(silent->Started().empty());
}

TEST_F(AudioEngineTest, RequestsAreKeptInRange) {
    audio->Play("Beep", 3.0f, 0.0f, MixerGroup::DEFAULT, 128, -7.0f);
    const Voice& voice = silent->Started().back().voice;
    // Out-of-range requests are clamped, not refused: volume 3 becomes 1, pitch 0 becomes the
    // lowest allowed pitch, and pan -7 becomes -1.
    EXPECT_EQ(voice.volume, 1.0f);
    EXPECT_EQ(voice.pitch, AudioEngine::MIN_PITCH);
    EXPECT_EQ(voice.pan, -1.0f);
}

TEST_F(AudioEngineTest, SourcePlaysItsSettingsAndPansByPosition) {
    // The view is centred on x = 100 and reaches 10 to either side. The source at x = 105 is
    // therefore halfway to the right edge and gets half of MAX_PAN.
    audio->SetListener(100, 10);
    AudioSource source(*audio);
    source.clip = audio->Clip("Long");
    source.volume = 0.7f;
    source.pitch = 2;
    source.loop = true;
    source.priority = 10;
    source.group = MixerGroup::DUCK2;
    source.position = {105, 3, -10};
    source.Play();

    ASSERT_TRUE(source.isPlaying());
    const Voice& voice = silent->Started().back().voice;
    EXPECT_EQ(voice.volume, 0.7f);
    EXPECT_EQ(voice.pitch, 2.0f);
    EXPECT_TRUE(voice.loop);
    EXPECT_EQ(voice.priority, 10);
    EXPECT_EQ(voice.group, MixerGroup::DUCK2);
    EXPECT_FLOAT_EQ(voice.pan, AudioEngine::MAX_PAN * 0.5f);

    // Twice as fast: 3 s of real time is 6 s of the 5 s clip, wrapped by the loop.
    audio->Update(3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.0f, 1e-3);

    source.Play();  // a restart, not a second sound
    EXPECT_EQ(silent->Started().size(), 2u);
    // Two starts have been recorded, yet channel 1 is still empty: the restart gave up the first
    // sound's channel and took it again.
    EXPECT_EQ(silent->ChannelVoice(1), nullptr);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioEngineTest, PanningLeansTowardTheSideOfTheView) {
    audio->SetListener(0, 10);
    // Pan grows linearly from the centre to the edge of the view, so -5 of 10 gives half of
    // MAX_PAN to the left. Beyond the edge it is held, so 40 gives no more than 10 does.
    const std::pair<float, float> cases[] = {
        {0, 0}, {10, AudioEngine::MAX_PAN}, {-5, -AudioEngine::MAX_PAN / 2}, {40, AudioEngine::MAX_PAN}};
    for (const auto& [x, pan] : cases) EXPECT_FLOAT_EQ(audio->PanAt(x), pan) << x;
}

}  // namespace
