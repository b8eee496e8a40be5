#pragma once
// A headless battle: the engine, the battle scene of a level, a seeded random generator, and
// the steps to start and run it. Levels come from content/ or from the fixtures; the unit
// kinds and level classes the content names are registered as the game does.
#include <string>

#include "app/BattleScene.h"
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "campaign/CampaignLevels.h"
#include "siege/SiegeLevels.h"
#include "units/UnitKinds.h"

inline const std::string CONTENT_ROOT = STATUEFALL_CONTENT_DIR;
inline const std::string FIXTURE_ROOT = std::string(STATUEFALL_FIXTURES_DIR) + "/battle";

class BattleFixture {
public:
    explicit BattleFixture(const std::string& levelName, const std::string& root = FIXTURE_ROOT, uint64_t seed = 7) {
        UnitKinds::Register();
        CampaignLevels::Register();
        SiegeLevels::Register();
        engine::Resources::SetRoot(root);
        engine::Random::InitState(seed);
        game = &BattleScene::Build(engine.world(), levelName);
        engine.RunFrames(1);
    }

    // Closes the start-of-level scroll: time runs and the starting units are built.
    void Start() { game->DelayedStartGame(); }
    void RunSeconds(float seconds) { engine.RunSeconds(seconds); }
    void RunFixedSteps(int steps) {
        for (int i = 0; i < steps; ++i) engine.Frame(engine::TimeState::FIXED_DELTA_TIME);
    }

    Team& Friendly() const { return *game->friendlyTeam; }
    Team& Enemy() const { return *game->enemyTeam; }
    Level& CurrentLevel() const { return *Level::instance; }

    // A unit built instantly and put where the test wants it, at rest.
    Unit& Place(Team& team, UnitType type, engine::Vec2 at) {
        Unit& unit = *team.BuildUnit(type, true);
        unit.SetPosition({at, 0});
        return unit;
    }

    engine::Engine engine;
    Game* game = nullptr;
};
