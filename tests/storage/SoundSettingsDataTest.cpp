/*
 * Checks how the stored music and effects switches turn into the name of an audio mixer snapshot,
 * and that the setters keep them across runs. Values are put into Save::provider() either raw or
 * through the setters, then read back through SoundSettingsData. The provider is shared state, so
 * each fixture swaps in fresh saves around every test; without that, a switch stored by one test
 * would decide the snapshot in the next.
 */
#include "storage/SoundSettingsData.h"

#include <gtest/gtest.h>

#include "../FreshSaves.h"
#include "storage/Save.h"

namespace {

class SoundSettingsDataTest : public testing::Test {
protected:
    void SetUp() override { fresh_saves::Use(); }
    void TearDown() override { fresh_saves::Use(); }
};

TEST_F(SoundSettingsDataTest, AFreshInstallPlaysMusicAndEffects) {
    EXPECT_TRUE(SoundSettingsData::IsMusicEnabled());
    EXPECT_TRUE(SoundSettingsData::IsSoundEnabled());
    EXPECT_EQ(SoundSettingsData::GetAudioMixerSnapshotName(), "MusicWithEffects");
}

struct StoredSwitches {
    const char* name;
    int music, effects;  // as stored; -1 leaves the key out
    const char* snapshot;
};

class StoredSoundSettings : public testing::TestWithParam<StoredSwitches> {
protected:
    // This fixture derives from TestWithParam and not from the one above, so it has to put in the
    // fresh saves itself.
    void SetUp() override { fresh_saves::Use(); }
    void TearDown() override { fresh_saves::Use(); }
};

TEST_P(StoredSoundSettings, ReadAsTheirSnapshot) {
    const StoredSwitches& stored = GetParam();
    // Written straight to the provider, because the table needs raw values such as 2 that are
    // neither on nor off.
    if (stored.music >= 0) Save::provider().SetInt(SoundSettingsData::MUSIC_KEY, stored.music);
    if (stored.effects >= 0) Save::provider().SetInt(SoundSettingsData::EFFECTS_KEY, stored.effects);
    EXPECT_EQ(SoundSettingsData::GetAudioMixerSnapshotName(), stored.snapshot);
}

// Only 1 is on: a damaged value never turns back on what the player turned off.
INSTANTIATE_TEST_SUITE_P(Switches, StoredSoundSettings,
                         testing::Values(StoredSwitches{"BothOn", 1, 1, "MusicWithEffects"},
                                         StoredSwitches{"MusicOnly", 1, 0, "MusicWithNoEffects"},
                                         StoredSwitches{"EffectsOnly", 0, 1, "EffectsWithNoMusic"},
                                         StoredSwitches{"BothOff", 0, 0, "NoMusicNoEffects"},
                                         StoredSwitches{"MusicTwoIsOff", 2, 1, "EffectsWithNoMusic"},
                                         StoredSwitches{"NegativeIsOff", 1, -7, "MusicWithEffects"},
                                         StoredSwitches{"AbsentIsOn", -1, -1, "MusicWithEffects"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundSettingsDataTest, EachSwitchIsStoredAndReadInTheNextRun) {
    const std::filesystem::path folder = fresh_saves::EmptyFolder("SoundSettingsDataTest");
    fresh_saves::Use(folder);
    // Both switches start as on, so only turning them off can show that something was stored.
    SoundSettingsData::SetEffectsEnabled(false);
    SoundSettingsData::SetMusicEnabled(false);
    fresh_saves::Use(folder);  // a new run on the same folder
    // The fallback 9 is no value a setter stores here, so a missing key cannot pass for a stored
    // 0.
    EXPECT_EQ(Save::provider().GetInt(SoundSettingsData::MUSIC_KEY, 9), 0);
    EXPECT_EQ(Save::provider().GetInt(SoundSettingsData::EFFECTS_KEY, 9), 0);
    EXPECT_EQ(SoundSettingsData::GetAudioMixerSnapshotName(), "NoMusicNoEffects");
    std::filesystem::remove_all(folder);
}

// A setter that ran before anything was read would store the other switch's default over the
// player's choice.
TEST_F(SoundSettingsDataTest, ASetterKeepsTheOtherStoredSwitch) {
    // The music switch goes in past SoundSettingsData, which leaves the effects setter as the
    // first call this test makes to the class.
    Save::provider().SetInt(SoundSettingsData::MUSIC_KEY, 0);
    SoundSettingsData::SetEffectsEnabled(false);
    EXPECT_EQ(Save::provider().GetInt(SoundSettingsData::MUSIC_KEY, 9), 0);
    EXPECT_EQ(SoundSettingsData::GetAudioMixerSnapshotName(), "NoMusicNoEffects");
}

}  // namespace
