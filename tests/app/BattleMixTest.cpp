#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/BattleScene.h"
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle/TeamAi.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/scene/AudioService.h"
#include "platform/scene/CameraComponent.h"
#include "units/UnitKinds.h"

namespace {

constexpr float FRAME = engine::Engine::HEADLESS_FRAME_SECONDS;
constexpr std::size_t FRAMES_PER_SECOND = engine::AudioClip::SAMPLE_RATE;
// The opening, when every starting unit makes its sound at once, and the fight after it.
constexpr double OPENING_SECONDS = 0.5;
constexpr float RECORDED_SECONDS = 12;

struct Recorded {
    std::vector<float> mix;
    float deepestGainDb = 0;  // the most the limiter pulled the mix down, at a frame's end
    std::uint64_t heldSamples = 0;
};

// An autopiloted battle from its start with its sound on, mixed offline as the sound card
// would mix it, while the listener follows the camera as in the window.
Recorded RecordBattle(const char* level, std::uint64_t seed, float seconds) {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    auto device = std::make_unique<engine::RecordingAudioDevice>(engine::AudioEngine::DEFAULT_CHANNELS);
    const engine::RecordingAudioDevice& recorder = *device;
    engine::AudioEngine audio(std::move(device));
    audio.LoadRecipes(engine::Resources::Root() / "sounds");
    engine::AudioService::Scope scope(audio);

    UnitKinds::Register();
    engine::Random::InitState(seed);
    engine::Engine engine;
    Game& game = BattleScene::Build(engine.world(), level);
    engine.RunFrames(1);
    game.DelayedStartGame();
    auto autopilot = std::make_unique<TeamAi>(game.friendlyTeam);
    autopilot->playsEveryLevelType = true;
    Level::instance->friendlyAi.reset(std::move(autopilot));
    Recorded recorded;
    while (recorder.Mix().size() < static_cast<std::size_t>(seconds * FRAMES_PER_SECOND) * 2) {
        engine.Frame(FRAME);
        if (const engine::CameraComponent* camera = engine::CameraComponent::Main())
            audio.SetListener(camera->ViewBounds().Center().x, camera->ViewBounds().width / 2);
        audio.Update(FRAME);
        recorded.deepestGainDb = std::min(recorded.deepestGainDb, 20 * std::log10(recorder.limiter().gain()));
    }
    recorded.mix = recorder.Mix();
    recorded.heldSamples = recorder.limiter().heldSamples();
    return recorded;
}

struct Stretch {
    float peak = 0;
    double rmsDb = -200;
};

Stretch Measure(const std::vector<float>& mix, double from, double to) {
    Stretch stretch;
    const std::size_t first = static_cast<std::size_t>(from * FRAMES_PER_SECOND) * 2;
    const std::size_t end = std::min(mix.size(), static_cast<std::size_t>(to * FRAMES_PER_SECOND) * 2);
    double energy = 0;
    for (std::size_t i = first; i < end; ++i) {
        stretch.peak = std::max(stretch.peak, std::fabs(mix[i]));
        energy += static_cast<double>(mix[i]) * mix[i];
    }
    if (end > first && energy > 0) stretch.rmsDb = 10 * std::log10(energy / static_cast<double>(end - first));
    return stretch;
}

// The loudest second after the opening, in quarter-second steps.
double LoudestSecondDb(const std::vector<float>& mix, double from, double to) {
    double loudest = -200;
    for (double t = from; t + 1 <= to; t += 0.25) loudest = std::max(loudest, Measure(mix, t, t + 1).rmsDb);
    return loudest;
}

TEST(BattleMixTest, ABusyBattleNeverClipsAndItsOpeningIsNoLouderThanItsFight) {
    const Recorded recorded = RecordBattle("Test/Parade", 1, RECORDED_SECONDS);
    const std::vector<float>& mix = recorded.mix;
    ASSERT_GE(mix.size(), static_cast<std::size_t>(RECORDED_SECONDS * FRAMES_PER_SECOND) * 2);

    EXPECT_LT(Measure(mix, 0, RECORDED_SECONDS).peak, 1.0f) << "a sample reached full scale";
    const double opening = Measure(mix, 0, OPENING_SECONDS).rmsDb;
    const double fight = LoudestSecondDb(mix, 1, RECORDED_SECONDS);
    EXPECT_GT(fight, -16) << "forty a side make a busy fight";
    EXPECT_LT(opening, fight + 6) << "the opening " << opening << " dB, the loudest second after it " << fight << " dB";
    // The copy cap keeps the opening a crowd of sounds rather than one sound twenty times
    // over; without it the limiter had to duck everything by over 20 dB.
    EXPECT_GT(recorded.deepestGainDb, -12.0f);
    // The gain does the limiting; the ceiling only catches the odd attack.
    EXPECT_LT(recorded.heldSamples, mix.size() / 2000);
}

}  // namespace
