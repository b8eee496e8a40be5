/*
 * Checks which device AudioDevice::Open returns for a given SDL_AUDIODRIVER value and headless
 * flag, and how many log lines starting with [Audio] it leaves. Each test sets the variable before
 * opening, because SDL reads it when its audio starts. PlayEverything runs the same sounds, music
 * and snapshot change over the real device and over the silent fallback, so both must accept every
 * call in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "AudioTestSupport.h"
#include "platform/Log.h"
#include "platform/audio/AudioEngine.h"

using namespace engine;
using namespace engine::audio_test;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Keeps the name pointer without copying it, so the string must outlive the object; the tests
    // pass literals.
    ScopedEnvironment(const char* name_, const char* value) : name(name_) {
        // Copied at once, because setenv may invalidate the pointer from getenv. A variable that
        // was unset leaves this empty, and the destructor then unsets it again.
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

long AudioLines(const LogCapture& log) {
    // rfind with position 0 can match only at the start of a line, which makes it a prefix test.
    return std::count_if(log.Lines().begin(), log.Lines().end(),
                         [](const std::string& line) { return line.rfind("[Audio]", 0) == 0; });
}

void PlayEverything(AudioEngine& audio) {
    audio.AddClip(std::make_shared<AudioClip>(Render(R"({"layers": [{"duration": 0.05}]})", "Blip")));
    audio.AddClip(std::make_shared<AudioClip>(
        Render(R"({"stereo": true, "loop": true, "duration": 0.5, "layers": [{}]})", "Tune")));
    const SoundHandle plain = audio.Play("Blip", 0.5f, 1, MixerGroup::UI, 1, -0.5f);
    const SoundHandle pitched = audio.Play("Blip", 1, 1.5f, MixerGroup::DUCK2, 200, 0.3f);
    EXPECT_TRUE(audio.IsPlaying(plain));
    EXPECT_TRUE(audio.IsPlaying(pitched));
    EXPECT_TRUE(audio.PlayMusic("Tune"));
    audio.SetMusicPaused(true);
    audio.TransitionToSnapshot("EffectsWithNoMusic", 0.5f);
    audio.Update(0.25f);
    audio.SetMusicPaused(false);
    EXPECT_EQ(audio.MusicName(), "Tune");
    audio.Stop(plain);
    EXPECT_FALSE(audio.IsPlaying(plain));
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST(SdlAudioDeviceTest, OpensOnTheDummyDriverAndPlays) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    std::unique_ptr<AudioDevice> device;
    ASSERT_NO_THROW(device = AudioDevice::Open(false, 8));
    EXPECT_EQ(device->Name(), "sdl");
    EXPECT_EQ(device->ChannelCount(), 8);
    EXPECT_EQ(AudioLines(log), 0);
    AudioEngine audio(std::move(device));
    EXPECT_NO_THROW(PlayEverything(audio));
}

TEST(SdlAudioDeviceTest, OnlyOneDeviceOpensAtATime) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    // Both devices stay in local variables, so the first is still open when the second is
    // requested.
    auto first = AudioDevice::Open(false, 4);
    auto second = AudioDevice::Open(false, 4);
    EXPECT_EQ(first->Name(), "sdl");
    EXPECT_EQ(second->Name(), "silent");
    EXPECT_EQ(AudioLines(log), 1);
}

TEST(SdlAudioDeviceTest, AFailedOpenLogsOnceAndFallsBackToSilence) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    std::unique_ptr<AudioDevice> device;
    ASSERT_NO_THROW(device = AudioDevice::Open(false, 8));
    EXPECT_EQ(device->Name(), "silent");
    // Stops the test here if nothing was logged, since Lines()[0] is read next.
    ASSERT_EQ(AudioLines(log), 1);
    EXPECT_NE(log.Lines()[0].find("Could not open the audio device"), std::string::npos) << log.Lines()[0];
    AudioEngine audio(std::move(device));
    EXPECT_NO_THROW(PlayEverything(audio));
    EXPECT_EQ(AudioLines(log), 1);
}

TEST(SdlAudioDeviceTest, HeadlessNeverTriesARealDevice) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    // This driver name makes a real open fail with a log line, as the test above shows, so an
    // empty log proves that none was tried.
    EXPECT_EQ(AudioDevice::Open(true, 8)->Name(), "silent");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
