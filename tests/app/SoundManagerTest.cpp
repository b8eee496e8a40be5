/*
 * Checks how SoundManager turns a request for a sound's name into a playing clip, and when it
 * drops the request. The fixture sets a real AudioEngine on a silent device and opens an
 * AudioService::Scope, through which SoundManager finds it. Results are seen from two sides: a
 * Recording keeps each request with the clip that played, empty if none did, and the device shows
 * what its channels hold. Time moves only by hand: NextFrame() begins a new frame, and
 * audio->Update() lets sounds run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/core/SoundManager.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/AudioService.h"
#include "platform/scene/CameraComponent.h"

namespace {

using Group = SoundManager::MIXER_GROUP;

// Must be at least SoundManager::NUM_AUDIO_SOURCES, since the pool tests fill every source and
// look at one channel for each.
constexpr int CHANNELS = 32;

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::SAMPLE_RATE);
    return std::make_shared<engine::AudioClip>(name, 1, std::vector<float>(frames, 0.1f));
}

// A silent audio engine with a few clips: "purchase" alone, "Hit" in three recordings,
// "Mine" in two, "Long" (5 s, so it stays busy) and "Click" for buttons.
std::unique_ptr<engine::AudioEngine> MakeAudio(engine::SilentAudioDevice*& silent) {
    auto device = std::make_unique<engine::SilentAudioDevice>(CHANNELS);
    // The address is taken before the device moves into the engine, which owns it from then on.
    // The pointer is good only while that engine lives.
    silent = device.get();
    auto audio = std::make_unique<engine::AudioEngine>(std::move(device));
    for (const char* name : {"purchase", "Hit_1", "Hit_2", "Hit_3", "Mine_1", "Mine_2", "Click"})
        audio->AddClip(Clip(name, 0.1f));
    audio->AddClip(Clip("Long", 5));
    return audio;
}

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() : audio(MakeAudio(silent)), scope(*audio) { engine::Random::InitState(3); }

    // A main camera looking at x.
    engine::CameraComponent& AddCamera(float x) {
        engine::GameObject& object = engine.world().Create("Main Camera");
        object.tag = engine::CameraComponent::MAIN_CAMERA_TAG;
        object.transform().localPosition = {x, 0, -10};
        return object.AddComponent<engine::CameraComponent>();
    }
    // Plays at full volume in the default group. A lower priority number means a more important
    // sound, so 128 gives way to 100 but not to 200.
    void Play(const char* sound, int priority = 128, float x = 0, bool onlyIfOnScreen = false) {
        SoundManager::PlayRandomSound(sound, {x, -3, -3}, 1, onlyIfOnScreen, priority, Group::DEFAULT);
    }
    // Requests of one frame are capped per name, so a test of anything else asks frame by frame.
    void NextFrame() { engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS); }
    // A channel without a voice is idle, so this is the number of sounds playing at the moment.
    int BusyChannels() const {
        int busy = 0;
        for (int c = 0; c < CHANNELS; ++c) busy += silent->ChannelVoice(c) != nullptr;
        return busy;
    }

    engine::Engine engine;
    // Owned by audio and set by MakeAudio() while audio is being constructed.
    engine::SilentAudioDevice* silent;
    std::unique_ptr<engine::AudioEngine> audio;
    // Declared after audio, so it is destroyed first and the service lets go of the engine before
    // the engine is gone.
    engine::AudioService::Scope scope;
    // Collects from the start of each test. A Recording made inside a test takes over from it
    // until that one ends.
    SoundManager::Recording recording;
};

struct NameCase {
    const char* clip;
    const char* sound;
};

TEST(SoundNames, AClipBelongsToItsNameUpToTheLastUnderscore) {
    // Only the last underscore cuts, so vorlash_attack_hit_3 keeps its first two. A hyphen or a
    // digit without an underscore cuts nothing, which leaves Hit1 a sound of its own.
    const NameCase cases[] = {{"purchase", "purchase"},
                              {"Mine_2", "Mine"},
                              {"UnitBuild-Cancel", "UnitBuild-Cancel"},
                              {"vorlash_attack_hit_3", "vorlash_attack_hit"},
                              {"Hit1", "Hit1"}};
    for (const NameCase& c : cases) EXPECT_EQ(SoundManager::SoundNameOf(c.clip), c.sound) << c.clip;
}

TEST_F(SoundManagerTest, TheTableGroupsTheEnginesClipsByName) {
    EXPECT_EQ(SoundManager::ClipsOf("purchase"), std::vector<std::string>{"purchase"});
    EXPECT_EQ(SoundManager::ClipsOf("Mine"), (std::vector<std::string>{"Mine_1", "Mine_2"}));
    EXPECT_TRUE(SoundManager::ClipsOf("Mine_1").empty()) << "a recording is not a name";
    EXPECT_TRUE(SoundManager::hasLoaded());
}

TEST_F(SoundManagerTest, ASoundGoesToItsMixerGroupWithItsVolumeAndPriority) {
    // The two enums are separate types, so the pairs are written out instead of relying on equal
    // numbers.
    const std::pair<Group, engine::MixerGroup> groups[] = {{Group::UI, engine::MixerGroup::UI},
                                                           {Group::DEFAULT, engine::MixerGroup::DEFAULT},
                                                           {Group::DUCK1, engine::MixerGroup::DUCK1},
                                                           {Group::DUCK2, engine::MixerGroup::DUCK2},
                                                           {Group::DUCK3, engine::MixerGroup::DUCK3}};
    // Rises from 10 to 50 over the five passes, so a priority left on a source from the pass
    // before would show.
    int priority = 10;
    for (const auto& [group, expected] : groups) {
        SoundManager::PlayRandomSound("purchase", {2, -3, -3}, 0.4f, false, priority, group);
        ASSERT_FALSE(silent->Started().empty());
        const engine::SilentPlayback& played = silent->Started().back();
        EXPECT_EQ(played.clip, "purchase");
        EXPECT_EQ(played.voice.group, expected) << engine::MixerGroupName(expected);
        EXPECT_EQ(played.voice.priority, priority);
        EXPECT_FLOAT_EQ(played.voice.volume, 0.4f);
        priority += 10;
        // The same name plays five times, more than one frame allows, so each request gets its own
        // frame.
        NextFrame();
    }
    // A number that is none of the five groups above gives NONE and not some neighbouring group.
    EXPECT_EQ(SoundManager::GetMixerGroup(static_cast<Group>(7)), engine::MixerGroup::NONE);
}

TEST_F(SoundManagerTest, EveryRequestIsRecordedWithWhatPlayed) {
    SoundManager::PlayRandomSound("purchase", {2, -3, -3}, 0.4f, true, 200, Group::DUCK3);
    // A name without clips is no error: the request is recorded with an empty clip, just like one
    // dropped for being off screen.
    Play("NoSuchSound");
    ASSERT_EQ(recording.Requests().size(), 2u);
    const SoundManager::Request& first = recording.Requests()[0];
    EXPECT_EQ(first.sound, "purchase");
    EXPECT_EQ(first.clip, "") << "asked for on screen, and there is no camera";
    EXPECT_TRUE(first.onlyIfOnScreen);
    EXPECT_EQ(first.priority, 200);
    EXPECT_EQ(first.mixerGroup, Group::DUCK3);
    EXPECT_FLOAT_EQ(first.volumeModifier, 0.4f);
    EXPECT_EQ(recording.Requests()[1].clip, "");
    EXPECT_EQ(recording.Names(), (std::vector<std::string>{"purchase", "NoSuchSound"}));
    EXPECT_TRUE(silent->Started().empty());
}

TEST_F(SoundManagerTest, EachPlayPicksOneOfTheNamesRecordings) {
    std::multiset<std::string> picked;
    // An even choice gives each of the three recordings about 20 of the 60 plays. Asking for at
    // least 8 leaves room for chance but still catches a recording that is hardly picked.
    for (int i = 0; i < 60; ++i) {
        Play("Hit");
        audio->Update(1);  // the sound ends, its source is free again
        NextFrame();
        picked.insert(recording.Requests().back().clip);
    }
    for (const std::string& clip : picked) EXPECT_TRUE(clip == "Hit_1" || clip == "Hit_2" || clip == "Hit_3") << clip;
    for (const char* clip : {"Hit_1", "Hit_2", "Hit_3"}) EXPECT_GE(picked.count(clip), 8u) << clip;
    const std::string clip = SoundManager::GetClip("Mine")->name();
    EXPECT_TRUE(clip == "Mine_1" || clip == "Mine_2") << clip;
    EXPECT_EQ(SoundManager::GetClip("Nothing"), nullptr);
}

// A battle with sound must draw the same random numbers as one without.
TEST_F(SoundManagerTest, ChoosingRecordingsLeavesTheGamesRandomSequenceAlone) {
    engine::Random::InitState(42);
    const float first = engine::Random::Value();
    const float second = engine::Random::Value();
    // The same seed again, this time with requests between the draws. If choosing a recording drew
    // from the game's generator, the next values would no longer match first and second.
    engine::Random::InitState(42);
    Play("Hit");
    SoundManager::GetClip("Mine");
    EXPECT_EQ(engine::Random::Value(), first);
    Play("Hit");
    EXPECT_EQ(engine::Random::Value(), second);
}

struct PoolCase {
    int priority;
    bool plays;
};

TEST_F(SoundManagerTest, AFullPoolGivesItsFirstSourceOnlyToAMoreImportantSound) {
    // The pool is full of sounds at 128. A request at 200 is less important and one at 128 only
    // equal, so both are dropped; 100 is more important and takes a source.
    for (const PoolCase& c : {PoolCase{200, false}, PoolCase{128, false}, PoolCase{100, true}}) {
        SoundManager::Recording pool;
        for (int s = 0; s < SoundManager::NUM_AUDIO_SOURCES; ++s) {
            Play("Long", 128);
            // More than three copies of a name would be dropped within one frame, so the pool is
            // filled one frame at a time. The clip is long enough that the first is still playing
            // when the last starts.
            NextFrame();
        }
        ASSERT_EQ(BusyChannels(), SoundManager::NUM_AUDIO_SOURCES);
        Play("purchase", c.priority);
        EXPECT_EQ(pool.Requests().back().clip == "purchase", c.plays) << "priority " << c.priority;
        EXPECT_EQ(BusyChannels(), SoundManager::NUM_AUDIO_SOURCES) << "the pool never grows";
        // The first source played the first sound on the first channel; only its sound gives way.
        EXPECT_EQ(silent->ChannelVoice(0)->clip->name(), c.plays ? "purchase" : "Long");
        for (int channel = 1; channel < SoundManager::NUM_AUDIO_SOURCES; ++channel)
            EXPECT_EQ(silent->ChannelVoice(channel)->clip->name(), "Long") << channel;
        // Longer than the 5 s clips, so the next case starts with an empty pool.
        audio->Update(10);
    }
}

// The requests are made in order, and plays says by position which of them start, so both lists
// need the same length.
struct CapCase {
    const char* name;
    std::vector<const char*> requests;  // in one frame
    std::vector<bool> plays;
};

// GoogleTest uses this to show the parameter; without it a failure would print the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const CapCase& cap) { return out << cap.name; }

class CopyCapTest : public SoundManagerTest, public testing::WithParamInterface<CapCase> {};

TEST_P(CopyCapTest, OnlyTheFirstCopiesOfANameStartInOneFrame) {
    const CapCase& cap = GetParam();
    ASSERT_EQ(SoundManager::MAX_COPIES_PER_FRAME, 3) << "the cases are written for three";
    for (const char* sound : cap.requests) Play(sound);
    ASSERT_EQ(recording.Requests().size(), cap.plays.size());
    for (std::size_t r = 0; r < cap.plays.size(); ++r)
        EXPECT_EQ(!recording.Requests()[r].clip.empty(), cap.plays[r]) << "request " << r << ", " << cap.requests[r];
    // The device has to agree with the recording: one busy channel for each request that was
    // reported as played.
    EXPECT_EQ(BusyChannels(), static_cast<int>(std::count(cap.plays.begin(), cap.plays.end(), true)));
}

// In the last case Hit is asked for at positions 0, 2, 4 and 6. The first three start and the
// fourth is dropped, yet purchase right after it plays, because it has a count of its own. Seven
// channels end up busy.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyCapTest,
    testing::Values(CapCase{"ThreeOfOneName", {"Hit", "Hit", "Hit"}, {true, true, true}},
                    CapCase{"TheFourthAndFifthAreDropped",
                            {"Hit", "Hit", "Hit", "Hit", "Hit"},
                            {true, true, true, false, false}},
                    CapCase{"EachNameHasItsOwnCount",
                            {"Hit", "Mine", "Hit", "Mine", "Hit", "Mine", "Hit", "purchase"},
                            {true, true, true, true, true, true, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, TheCapStartsAgainEachFrame) {
    for (int frame = 0; frame < 3; ++frame) {
        // A new Recording on each pass, so that only this frame's five requests are counted.
        SoundManager::Recording thisFrame;
        for (int r = 0; r < 5; ++r) Play("Hit");
        int played = 0;
        for (const SoundManager::Request& request : thisFrame.Requests()) played += !request.clip.empty();
        EXPECT_EQ(played, SoundManager::MAX_COPIES_PER_FRAME) << "frame " << frame;
        NextFrame();
    }
}

// Only what starts counts: copies a full pool turned away leave room for a later request.
TEST_F(SoundManagerTest, ACopyTheFullPoolDroppedDoesNotCount) {
    for (int s = 0; s < SoundManager::NUM_AUDIO_SOURCES; ++s) {
        Play("Long", 128);
        NextFrame();
    }
    SoundManager::Recording thisFrame;
    // At 200 none of these five can take a source from the sounds at 128. Had they counted towards
    // the cap of three, it would be used up and the three requests at 100 would be dropped too.
    for (int r = 0; r < 5; ++r) Play("purchase", 200);
    for (int r = 0; r < 3; ++r) Play("purchase", 100);
    ASSERT_EQ(thisFrame.Requests().size(), 8u);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(thisFrame.Requests()[r].clip, "") << r;
    for (int r = 5; r < 8; ++r) EXPECT_EQ(thisFrame.Requests()[r].clip, "purchase") << r;
}

// The position is given relative to the view's edge, so the cases hold whatever size the camera
// has: the sound is at the camera's x + halfViews * half + units.
struct ScreenCase {
    float halfViews;  // from the camera's x, in half view widths
    float units;      // and then in world units
    bool onlyIfOnScreen;
    bool plays;
};

TEST_F(SoundManagerTest, OnlyIfOnScreenDropsSoundsOutsideTheMainCamerasView) {
    const float cameraX = 10;
    const float half = AddCamera(cameraX).ViewBounds().width / 2;
    // {1, 1} lies one unit past the right edge and is dropped, {1, 0} lies exactly on the edge and
    // still counts as on screen. The second case has the flag off, so the same place outside the
    // view plays.
    const ScreenCase cases[] = {
        {1, 1, true, false}, {1, 1, false, true}, {-1, -1, true, false}, {1, 0, true, true},
        {-1, 0, true, true}, {0, 0, true, true},  {1, -0.5f, true, true},
    };
    for (const ScreenCase& c : cases) {
        const float x = cameraX + c.halfViews * half + c.units;
        Play("purchase", 128, x, c.onlyIfOnScreen);
        EXPECT_EQ(recording.Requests().back().clip == "purchase", c.plays) << "x " << x << " flag " << c.onlyIfOnScreen;
        // Lets the sound end and frees its source; the new frame then clears the count of copies,
        // so no case affects the next.
        audio->Update(1);
        NextFrame();
    }
}

// A wider screen shows more of the field, so more of it is heard as on screen.
TEST_F(SoundManagerTest, OnScreenMeansWhatTheScreensShapeShows) {
    AddCamera(0).orthographicSize = 5;  // 16:9 shows 8.9 units either side, 21:9 11.7
    // Half the width is the orthographic size times the screen's shape: 5 x 16/9 = 8.9 and 5 x
    // 21/9 = 11.7. A sound at 10 lies between the two, so only the wider screen shows it.
    Play("purchase", 128, 10, true);
    EXPECT_NE(recording.Requests().back().clip, "purchase") << "off a 16:9 screen";
    NextFrame();
    engine.SetScreen({1680, 720});
    Play("purchase", 128, 10, true);
    EXPECT_EQ(recording.Requests().back().clip, "purchase") << "on a 21:9 screen";
}

TEST_F(SoundManagerTest, AButtonClicksAtTheCameraOnTheInterfaceGroup) {
    // Without a camera there is no place to click at, and the call ends before a request is made.
    // That differs from an ordinary dropped sound, which is still recorded.
    SoundManager::PlayButtonSound();
    EXPECT_TRUE(recording.Requests().empty()) << "no camera, no click";
    AddCamera(4);
    SoundManager::PlayButtonSound();
    ASSERT_EQ(recording.Requests().size(), 1u);
    const SoundManager::Request& click = recording.Requests().back();
    EXPECT_EQ(click.clip, SoundManager::buttons);
    EXPECT_FLOAT_EQ(click.position.x, 4);
    EXPECT_FLOAT_EQ(click.volumeModifier, SoundManager::buttonsVolume);
    // Far more important than the 128 other sounds are played at here, so a click can take a
    // source even from a full pool.
    EXPECT_EQ(click.priority, 1);
    EXPECT_EQ(click.mixerGroup, Group::UI);
}

// A request goes to the innermost Recording alone. The outer one has a gap for that time and
// carries on when the inner one ends, so Mine is missing from it.
TEST_F(SoundManagerTest, RecordingsNestAndTheInnermostCollects) {
    Play("purchase");
    {
        SoundManager::Recording inner;
        Play("Mine");
        EXPECT_EQ(inner.Names(), std::vector<std::string>{"Mine"});
    }
    Play("Hit");
    EXPECT_EQ(recording.Names(), (std::vector<std::string>{"purchase", "Hit"}));
    EXPECT_TRUE(recording.Contains("Hit"));
    EXPECT_FALSE(recording.Contains("Mine"));
}

// No AudioService::Scope is open here, so there is no engine to ask for clips. Code can still be
// tested for the sounds it requests.
TEST(SoundManagerWithoutAudio, DropsEveryRequestButStillRecordsIt) {
    SoundManager::Recording recording;
    SoundManager::PlayRandomSound("Error", {}, 0.25f, false, 0, Group::UI);
    ASSERT_EQ(recording.Requests().size(), 1u);
    EXPECT_EQ(recording.Requests()[0].sound, "Error");
    EXPECT_EQ(recording.Requests()[0].clip, "");
    EXPECT_FALSE(SoundManager::hasLoaded());
    EXPECT_EQ(SoundManager::GetClip("Error"), nullptr);
}

// Guards the table of names, which belongs to one engine: if it were kept when the engine changes,
// First would still be found on the second pass.
TEST(SoundManagerEngines, ANewEngineIsMetWithItsOwnClips) {
    SoundManager::Recording recording;
    for (const char* clip : {"First", "Second"}) {
        // Engine and scope both end with the loop body, the scope first because it is declared
        // later, so the second pass meets an engine that knows only Second.
        auto audio = std::make_unique<engine::AudioEngine>(std::make_unique<engine::SilentAudioDevice>(CHANNELS));
        audio->AddClip(Clip(clip, 0.1f));
        engine::AudioService::Scope scope(*audio);
        SoundManager::PlayRandomSound("First", {}, 1, false, 128, Group::DEFAULT);
        SoundManager::PlayRandomSound("Second", {}, 1, false, 128, Group::DEFAULT);
    }
    // Requests 0 and 1 were made to the first engine, 2 and 3 to the second, and on each only its
    // own clip plays.
    ASSERT_EQ(recording.Requests().size(), 4u);
    EXPECT_EQ(recording.Requests()[0].clip, "First");
    EXPECT_EQ(recording.Requests()[1].clip, "");
    EXPECT_EQ(recording.Requests()[2].clip, "") << "the first engine's clips went with it";
    EXPECT_EQ(recording.Requests()[3].clip, "Second");
}

}  // namespace
