/*
 * Exercises the mixer without an engine or a device. Levels come from two sources that multiply: a
 * snapshot, which is blended to over time, and ducking, which lowers a group while certain other
 * groups play. Tests advance both through Update, passing the elapsed seconds and a flag for each
 * group that is currently sounding, and then read the levels. The remaining tests load mixer
 * settings from JSON and check that a rejected document leaves the mixer as it was.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../CaseNames.h"
#include "AudioTestSupport.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

// Value-initialised, so every flag is false. Passing it keeps ducking out of tests that are about
// snapshots.
const AudioMixer::GroupFlags NOTHING_PLAYS{};

// The flags are indexed by the numeric value of the group, so exactly one group counts as
// sounding.
AudioMixer::GroupFlags Playing(MixerGroup group) {
    AudioMixer::GroupFlags busy{};
    busy[static_cast<int>(group)] = true;
    return busy;
}

// `group` is the level expected of every group in ALL_MIXER_GROUPS; music is separate because a
// snapshot may silence one and keep the other.
struct BlendCase {
    const char* snapshot;
    float elapsed;
    float group;
    float music;
};

std::ostream& operator<<(std::ostream& out, const BlendCase& blend) {
    return out << blend.snapshot << " after " << blend.elapsed << " s";
}

class SnapshotBlendTest : public testing::TestWithParam<BlendCase> {};

// A new mixer starts with all levels at 1, and each case blends for 2 s. The last step is
// shortened to end exactly at `elapsed`, and the small margin in the loop condition stops rounding
// from adding another step. With `elapsed` at 0 no update runs, so the starting levels are
// checked.
TEST_P(SnapshotBlendTest, LevelsMoveLinearlyOverTheBlendTime) {
    const BlendCase& blend = GetParam();
    AudioMixer mixer;
    ASSERT_TRUE(mixer.TransitionTo(blend.snapshot, 2.0f));
    // Small steps, as frames come: the blend must not depend on how time is cut up.
    for (float t = 0; t + 1e-4f < blend.elapsed; t += 0.1f)
        mixer.Update(std::min(0.1f, blend.elapsed - t), NOTHING_PLAYS);
    for (MixerGroup group : ALL_MIXER_GROUPS)
        EXPECT_NEAR(mixer.GroupVolume(group), blend.group, 1e-4) << MixerGroupName(group);
    EXPECT_NEAR(mixer.MusicVolume(), blend.music, 1e-4);
}

// At 1.5 s of 2 s, three quarters of the way is done, so a level going from 1 to 0 stands at 0.25.
// The 5 s case shows that the blend stops at its target instead of running on below zero.
INSTANTIATE_TEST_SUITE_P(
    FromMusicWithEffects, SnapshotBlendTest,
    testing::Values(BlendCase{"NoMusicNoEffects", 0, 1, 1}, BlendCase{"NoMusicNoEffects", 1, 0.5f, 0.5f},
                    BlendCase{"NoMusicNoEffects", 2, 0, 0}, BlendCase{"NoMusicNoEffects", 5, 0, 0},
                    BlendCase{"EffectsWithNoMusic", 0.5f, 1, 0.75f}, BlendCase{"MusicWithNoEffects", 1.5f, 0.25f, 1},
                    BlendCase{"MusicWithEffects", 1, 1, 1}),
    [](const auto& info) { return casenames::CaseName(info.param.snapshot, "After", info.param.elapsed); });

TEST(AudioMixerTest, ANewTransitionStartsFromTheLevelsHeardNow) {
    AudioMixer mixer;
    mixer.TransitionTo(AudioMixer::NO_MUSIC_NO_EFFECTS, 2);
    mixer.Update(1, NOTHING_PLAYS);
    mixer.TransitionTo(AudioMixer::MUSIC_WITH_EFFECTS, 1);
    // The first blend was cut off halfway, at 0.5. The new one has to begin there, since jumping
    // to either snapshot's own level would be heard as a click. Half of its one second later the
    // level is midway between 0.5 and 1, at 0.75.
    EXPECT_NEAR(mixer.MusicVolume(), 0.5f, 1e-5);
    mixer.Update(0.5f, NOTHING_PLAYS);
    EXPECT_NEAR(mixer.MusicVolume(), 0.75f, 1e-5);
    // The name is that of the target snapshot, although the blend towards it is only half done.
    EXPECT_EQ(mixer.snapshotName(), "MusicWithEffects");
}

TEST(AudioMixerTest, ZeroSecondsSwitchesAtOnce) {
    AudioMixer mixer;
    mixer.TransitionTo(AudioMixer::MUSIC_WITH_NO_EFFECTS, 0);
    // Read without an Update in between, so a zero duration must set the levels inside
    // TransitionTo and must not divide by the blend time.
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::UI), 0.0f);
    EXPECT_EQ(mixer.MusicVolume(), 1.0f);
}

TEST(AudioMixerTest, UnknownSnapshotIsLoggedAndChangesNothing) {
    AudioMixer mixer;
    LogCapture log;
    // Zero seconds makes any wrongly applied change visible at once in the checks below.
    EXPECT_FALSE(mixer.TransitionTo("Loud", 0));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[Audio] Unknown mixer snapshot \"Loud\""});
    EXPECT_EQ(mixer.snapshotName(), "MusicWithEffects");
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::DEFAULT), 1.0f);
}

TEST(AudioMixerTest, SoundsWithoutAGroupIgnoreTheMixer) {
    AudioMixer mixer;
    mixer.TransitionTo(AudioMixer::NO_MUSIC_NO_EFFECTS, 0);
    // The snapshot has just silenced the groups, so only a level fixed at 1 can pass here.
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::NONE), 1.0f);
}

TEST(AudioMixerTest, LoadReplacesNamedSnapshotsAndKeepsTheOthers) {
    AudioMixer mixer;
    mixer.Load(FixturePath("sounds/mixer/Mixer.json"), "sounds/mixer/Mixer.json");
    // The current snapshot's new levels apply at once; groups left out stay at full level.
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::DUCK3), 0.4f);
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::DUCK2), 1.0f);
    EXPECT_EQ(mixer.MusicVolume(), 0.5f);
    EXPECT_TRUE(mixer.HasSnapshot("Quiet"));
    // The loaded file does not replace this snapshot, so its built-in levels return: DUCK3 goes
    // back to 1 and music falls to 0.
    mixer.TransitionTo(AudioMixer::EFFECTS_WITH_NO_MUSIC, 0);
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::DUCK3), 1.0f);
    EXPECT_EQ(mixer.MusicVolume(), 0.0f);
}

TEST(AudioMixerTest, DuckingFollowsItsAttackAndRelease) {
    AudioMixer mixer;
    mixer.Load(FixturePath("sounds/mixer/Mixer.json"), "sounds/mixer/Mixer.json");
    // DUCK3 sits at 0.4 and ducks to half of that under DUCK1, 0.1 s down, 0.2 s back.
    mixer.Update(0.05f, Playing(MixerGroup::DUCK1));
    // Half of the 0.1 s attack takes the ducking factor half of the way from 1 to 0.5, which is
    // 0.75.
    EXPECT_NEAR(mixer.GroupVolume(MixerGroup::DUCK3), 0.4f * 0.75f, 1e-5);
    mixer.Update(0.1f, Playing(MixerGroup::DUCK1));
    // The attack has now run for 0.15 s, but the factor stops at 0.5.
    EXPECT_NEAR(mixer.GroupVolume(MixerGroup::DUCK3), 0.4f * 0.5f, 1e-5);
    // SnapshotVolume leaves the ducking out, so it still reads 0.4 during the dip.
    EXPECT_EQ(mixer.SnapshotVolume(MixerGroup::DUCK3), 0.4f);
    // Sounds of the ducked group itself, or of groups it does not duck under, change nothing.
    mixer.Update(0.1f, Playing(MixerGroup::DUCK3));
    // Half of the 0.2 s release has passed, which raises the factor from 0.5 to 0.75. The second
    // half, in the next step, completes it.
    EXPECT_NEAR(mixer.GroupVolume(MixerGroup::DUCK3), 0.4f * 0.75f, 1e-5);
    mixer.Update(0.1f, Playing(MixerGroup::DUCK2));
    EXPECT_NEAR(mixer.GroupVolume(MixerGroup::DUCK3), 0.4f, 1e-5);
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::DUCK1), 1.0f);
}

// A JSON document that must be refused and the path of the field to be blamed. The path also names
// the test case, so it has to differ between cases.
struct BadMixer {
    const char* json;
    const char* field;
};

std::ostream& operator<<(std::ostream& out, const BadMixer& bad) { return out << bad.json; }

class BadMixerTest : public testing::TestWithParam<BadMixer> {};

TEST_P(BadMixerTest, NamesTheFieldAndKeepsTheLevels) {
    AudioMixer mixer;
    try {
        mixer.LoadFromJson(nlohmann::json::parse(GetParam().json), "sounds/mixer/Mixer.json");
        FAIL() << "accepted " << GetParam().json;
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "sounds/mixer/Mixer.json");
        EXPECT_EQ(error.field(), GetParam().field);
    }
    EXPECT_EQ(mixer.GroupVolume(MixerGroup::UI), 1.0f);
    // In one case "Half" is valid and the mistake is in the ducking rules, so a snapshot must not
    // be stored until the whole document has been accepted.
    EXPECT_FALSE(mixer.HasSnapshot("Half"));
}

// Besides bad values, the cases cover structure: a missing key is reported by the path it would
// have had, a group may not duck under itself, an empty `under` list is refused, a second rule for
// one group is blamed on the later entry, and an unknown top-level key is an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMixerTest,
    testing::Values(
        BadMixer{R"({"snapshots": {"Half": {"groups": {"MUSIC": 0.5}}}})", "snapshots.Half.groups.MUSIC"},
        BadMixer{R"({"snapshots": {"Half": {"groups": {"UI": 1.5}}}})", "snapshots.Half.groups.UI"},
        BadMixer{R"({"snapshots": {"Half": {"music": "loud"}}})", "snapshots.Half.music"},
        BadMixer{R"({"snapshots": {"Half": {}}, "ducking": [{"under": ["DUCK1"]}]})", "ducking[0].group"},
        BadMixer{R"({"ducking": [{"group": "DUCK2", "under": ["DUCK2"]}]})", "ducking[0].under[0]"},
        BadMixer{R"({"ducking": [{"group": "DUCK2", "under": []}]})", "ducking[0].under"},
        BadMixer{R"({"ducking": [{"group": "DUCK2", "under": ["DUCK1"], "volume": 2}]})", "ducking[0].volume"},
        BadMixer{R"({"ducking": [{"group": "DUCK2", "under": ["DUCK1"]}, {"group": "DUCK2", "under": ["UI"]}]})",
                 "ducking[1].group"},
        BadMixer{R"({"snapshot": {}})", "snapshot"}),
    [](const auto& info) { return casenames::CaseName(info.param.field); });

}  // namespace
