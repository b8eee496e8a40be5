#pragma once
// A campaign level from content, played headless on fresh saves with the autopilot's hands
// (taps through the input model, presses of the HUD's controls), as a player would meet it.
#include <functional>
#include <memory>
#include <vector>

#include "../FreshSaves.h"
#include "../battle/BattleFixture.h"
#include "app/BattleRunner.h"
#include "battle_ui/Hud.h"
#include "campaign/LevelAutopilot.h"

class ScriptedBattle : public BattleFixture {
public:
    explicit ScriptedBattle(const std::string& level, uint64_t seed = 1)
        : BattleFixture((fresh_saves::Use(), level), CONTENT_ROOT, seed) {
        Start();
    }
    ~ScriptedBattle() { fresh_saves::Use(); }

    // One frame: the hands act first, then (when asked) the computer takes the friendly side
    // once the script lets go of it.
    void Frame() {
        if (handsOn) hands.BeforeFrame(engine.input());
        if (computerPlays && !Level::instance->friendlyAi && hands.IsBattleFree()) BattleRunner::InstallAutopilot(*game);
        engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    }
    // Frames until the condition holds or the game-time limit passes; whether it held.
    bool RunUntil(const std::function<bool()>& condition, double maxGameSeconds, long maxFrames = 2000000) {
        for (long frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            if (engine.time().time > maxGameSeconds) return false;
            Frame();
        }
        return condition();
    }
    void TapOnce() {
        engine.input().SetMousePosition(LevelAutopilot::TAP_POINT);
        engine.input().SetMouseButton(0, true);
        engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
        engine.input().SetMouseButton(0, false);
        engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    }
    bool FriendlyWon() const { return game->winningTeam == game->friendlyTeam; }
    Hud& hud() const { return *Hud::instance; }

    LevelAutopilot hands;
    bool handsOn = true;
    bool computerPlays = true;
};

// The steps a script passes through, each once, in order of arrival.
template <class State>
class StepLog {
public:
    void Note(State state) {
        if (steps.empty() || steps.back() != state) steps.push_back(state);
    }
    std::vector<State> steps;
};
