#pragma once
// Runs one battle of a level headless, on the virtual clock, from the closed start-of-level
// scroll to its decision (or a game-time limit), and sums it up as one JSON object. With the
// autopilot a computer opponent plays the friendly side too, so nobody needs to touch it; it
// casts the items the player holds (none in a fresh store).
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

class Game;
class LevelAutopilot;
namespace engine {
class Engine;
class Input;
}
class Siege;
class Team;

class BattleRunner {
public:
    // A battle nobody wins is stopped after this much game time.
    static constexpr double DEFAULT_MAX_SECONDS = 3600;
    // Frames a run may take per second of its game-time limit (60 at normal speed).
    static constexpr double MAX_FRAMES_PER_GAME_SECOND = 600;

    struct Options {
        std::string level;  // "Test/Standard", "Level3", ...
        std::uint64_t seed = 0;
        bool autopilot = false;
        std::optional<double> maxSeconds;
    };

    explicit BattleRunner(Options options);

    // The summary: "level", "seed", "autopilot", "winner" ("friendly", "enemy" or null),
    // "gameSeconds", "fixedSteps", "frames", "wallSeconds", "stepsPerWallSecond",
    // "gameSecondsPerWallSecond", and per side ("friendly", "enemy") "built", "lost",
    // "goldMined", "finalPopulation", "finalGold", "statueHealth". Throws engine::ContentError
    // when the level or the content it needs cannot be loaded. A wave battle adds "waves":
    // "wavesReached" (waves sent), "kills" (enemy units killed), "score", and "scored" (the
    // statue fell, so the battle was scored and its best kept).
    nlohmann::json Run() const;
    // A computer opponent for the friendly side of a started battle, which also casts the
    // items the player holds from the item bar.
    static void InstallAutopilot(Game& game);
    // One frame of an autopiloted battle: the autopilot's hands act on the level's script, the
    // computer takes the friendly side once the script lets go, and the frame runs unless the
    // battle is paused with nothing for the hands to do (then false).
    static bool AutopilotFrame(engine::Engine& engine, Game& game, LevelAutopilot& hands);
    // The hands' part of it, for a window that runs its own frames.
    static void LendHands(engine::Input& input, Game& game, LevelAutopilot& hands);

private:
    static nlohmann::json TeamSummary(const Team& team);
    static nlohmann::json WavesSummary(const Siege& siege);

    Options options;
};
