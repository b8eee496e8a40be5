/*
 * Plays one battle in an engine of its own: Run registers the content, builds the scene, steps
 * frames of one fixed length until the battle is decided or a limit is met, and reads the outcome
 * from Game and its two teams. With the autopilot, each step goes through AutopilotFrame, which
 * lets LendHands act before the frame runs. These two are static and keep no state here, so other
 * runners can drive a battle with the same rules.
 */
#include "app/BattleRunner.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "app/BattleScene.h"
#include "app/VisualKinds.h"
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle/TeamAi.h"
#include "battle_ui/HudInventory.h"
#include "campaign/AutopilotArmory.h"
#include "campaign/core/CampaignData.h"
#include "campaign/CampaignLevels.h"
#include "campaign/LevelAutopilot.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "siege/Siege.h"
#include "siege/SiegeLevels.h"
#include "units/UnitKinds.h"

namespace {
using Clock = std::chrono::steady_clock;
}  // namespace

BattleRunner::BattleRunner(Options options_) : options(std::move(options_)) {}

nlohmann::json BattleRunner::Run() const {
    const auto wallStart = Clock::now();
    UnitKinds::Register();
    VisualKinds::Register();
    CampaignLevels::Register();
    SiegeLevels::Register();
    // Seeded before the engine and the scene exist, so that random draws made while they are built
    // and the level loads follow from the seed too.
    engine::Random::InitState(options.seed);
    engine::Engine engine;
    // Given before the scene is built, so the upgrades are in place when the first frame loads the
    // level.
    if (options.autopilot) AutopilotArmory::GiveEarnedUpgrades(CampaignData::LevelNumber(options.level));
    Game& game = BattleScene::Build(engine.world(), options.level);
    // The first frame loads the level; then the start-of-level scroll is closed.
    engine.RunFrames(1);
    // A wave battle has started itself by now.
    if (!game.hasStarted) game.DelayedStartGame();

    const double limit = options.maxSeconds.value_or(DEFAULT_MAX_SECONDS);
    engine::TimeState& time = engine.time();
    LevelAutopilot hands;
    // A paused battle would never get anywhere, unless a script waits on the autopilot's hands;
    // and a script that slows time to a crawl still meets a limit of frames.
    const auto frameLimit = static_cast<std::int64_t>(limit * MAX_FRAMES_PER_GAME_SECOND);
    // The tolerance keeps a clock that rounding left a hair below the limit from costing one more
    // frame. By default the limits are 3600 s and 3600 * 600 = 2160000 frames; at normal speed
    // 3600 s takes only 216000 frames, so the frame limit matters just when time is slowed.
    while (!game.HasEnded() && time.time < limit - 1e-9 && time.frameCount < frameLimit) {
        if (options.autopilot) {
            if (!AutopilotFrame(engine, game, hands)) break;
            continue;
        }
        if (time.timeScale == 0) break;
        engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    }

    // Counted from the top of Run, so registration and level loading are part of it and lower the
    // two per-second rates.
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    const Team* winner = game.winningTeam;
    nlohmann::json summary = {
        {"level", options.level},
        {"seed", options.seed},
        {"autopilot", options.autopilot},
        {"winner", winner == game.friendlyTeam ? nlohmann::json("friendly")
                   : winner == game.enemyTeam  ? nlohmann::json("enemy")
                                               : nlohmann::json(nullptr)},
        {"gameSeconds", time.time},
        {"fixedSteps", time.fixedStepCount},
        {"frames", time.frameCount},
        {"wallSeconds", wall},
        {"stepsPerWallSecond", wall > 0 ? static_cast<double>(time.fixedStepCount) / wall : 0.0},
        {"gameSecondsPerWallSecond", wall > 0 ? time.time / wall : 0.0},
        {"friendly", TeamSummary(*game.friendlyTeam)},
        {"enemy", TeamSummary(*game.enemyTeam)},
    };
    if (const Siege* siege = Siege::GetInstance()) summary["waves"] = WavesSummary(*siege);
    return summary;
}

void BattleRunner::LendHands(engine::Input& input, Game& game, LevelAutopilot& hands) {
    hands.BeforeFrame(input);
    // The empty friendlyAi makes this happen once per level: after the install the test fails. The
    // hands have acted by now, so whether the battle is free is judged after their move.
    if (game.hasStarted && Level::instance && !Level::instance->friendlyAi && LevelAutopilot::IsBattleFree())
        InstallAutopilot(game);
}

bool BattleRunner::AutopilotFrame(engine::Engine& engine, Game& game, LevelAutopilot& hands) {
    LendHands(engine.input(), game, hands);
    // Tested after the hands have acted, so a pause counts as they left it. On false no frame has
    // run, and the caller decides whether to stop or to step on.
    if (engine.time().timeScale == 0 && !LevelAutopilot::KeepsPausedBattleGoing()) return false;
    engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    return true;
}

nlohmann::json BattleRunner::WavesSummary(const Siege& siege) {
    const Siege::Score score = siege.CurrentScore();
    return {{"wavesReached", score.waves}, {"kills", score.killed}, {"score", score.Total()}, {"scored", siege.HasBeenScored()}};
}

void BattleRunner::InstallAutopilot(Game& game) {
    auto autopilot = std::make_unique<TeamAi>(game.friendlyTeam);
    autopilot->playsEveryLevelType = true;
    // The item bar is looked up at each cast, not captured, so a battle without one simply casts
    // nothing.
    autopilot->castItems = [] {
        if (HudInventory::instance) HudInventory::instance->UseItemsAsTheAiWould();
    };
    // The level takes ownership. Level::instance must exist here; LendHands checks it before
    // calling.
    Level::instance->friendlyAi.reset(std::move(autopilot));
}

nlohmann::json BattleRunner::TeamSummary(const Team& team) {
    // A statue's health is cut off at zero, so -12.5 is reported as 0, while a team without a
    // statue gets null.
    return {
        {"built", team.unitsBuilt},
        {"lost", team.unitsLost},
        {"goldMined", team.goldMined},
        {"finalPopulation", team.population},
        {"finalGold", team.gold},
        {"statueHealth", team.statue ? nlohmann::json(std::max(0.0f, team.statue->health)) : nlohmann::json(nullptr)},
    };
}
