#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "app/BattleRunner.h"
#include "app/core/SoundManager.h"
#include "platform/Resources.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/AudioService.h"

namespace {

constexpr double BATTLE_SECONDS = 120;

// Nobody advances a headless battle's audio clock, so every sound here ends as it starts:
// the pool is always free and every request that finds its sound plays. Keeps the names of
// the sounds started.
class InstantDevice : public engine::SilentAudioDevice {
public:
    InstantDevice() : SilentAudioDevice(engine::AudioEngine::DEFAULT_CHANNELS) {}
    bool IsChannelPlaying(int) const override { return false; }
    void StartChannel(int channel, const engine::Voice& voice, float gain) override {
        played.insert(SoundManager::SoundNameOf(voice.clip->name()));
        SilentAudioDevice::StartChannel(channel, voice, gain);
    }
    std::set<std::string> played;
};

nlohmann::json Battle(std::uint64_t seed) {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    nlohmann::json summary = BattleRunner({"Test/Standard", seed, true, BATTLE_SECONDS}).Run();
    // Wall-clock figures differ from run to run.
    for (const char* key : {"wallSeconds", "stepsPerWallSecond", "gameSecondsPerWallSecond"}) summary.erase(key);
    return summary;
}

// The same battle with every sound of the game on a silent device, and with no audio at all.
TEST(SoundManagerBattleTest, SoundNeverChangesTheBattle) {
    const nlohmann::json silent = Battle(11);

    auto device = std::make_unique<InstantDevice>();
    const InstantDevice& heardOn = *device;
    engine::AudioEngine audio(std::move(device));
    audio.LoadRecipes(std::string(STATUEFALL_CONTENT_DIR) + "/sounds");
    engine::AudioService::Scope scope(audio);
    SoundManager::Recording recording;
    const nlohmann::json heard = Battle(11);

    EXPECT_EQ(heard, silent);
    std::set<std::string> requested;
    for (const SoundManager::Request& request : recording.Requests()) requested.insert(request.sound);
    EXPECT_GE(requested.size(), 12u) << "the battle asked for its sounds";
    EXPECT_GE(heardOn.played.size(), 12u) << "and they played";
    // The names a real battle asks for all exist (the content test checks the names in the code).
    for (const std::string& sound : requested) EXPECT_FALSE(SoundManager::ClipsOf(sound).empty()) << sound;
}

}  // namespace
