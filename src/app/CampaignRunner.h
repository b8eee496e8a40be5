#pragma once
// Plays the campaign headless as a player would, through the real buttons: the main menu's
// play, a new campaign on Normal (or the slot that holds one), the map's flag, each level
// with the autopilot's hands on its script, the end screen, the armory where the points are
// spent by the autopilot's rule, and back to the map; until the campaign is finished or a
// level is lost. Each level prints one JSON line. The store keeps the progress, so a run
// killed after a level goes on with the next one when started again.
#include <cstdint>
#include <iosfwd>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

class CampaignRunner {
public:
    // A screen that waits longer than this for nothing is a fault in the flow.
    static constexpr int MAX_IDLE_FRAMES = 60 * 60;
    static constexpr double MAX_BATTLE_SECONDS = 3600;

    // 0 when the campaign is finished, 1 when a level was lost or the flow got stuck.
    static int Run(std::ostream& out);

private:
    static bool Press(engine::Engine& engine, const char* path);
    static bool SpendPoints(engine::Engine& engine);
    static nlohmann::json PlayBattle(engine::Engine& engine);
    static bool LeaveEndScreen(engine::Engine& engine);
};
