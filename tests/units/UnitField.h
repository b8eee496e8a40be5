#pragma once
// A headless battle on the unit kinds' fixture field (tests/fixtures/units): both statues,
// no mines, no gold, every kind with small round numbers, a power for every item. Units are
// built instantly and put where a test wants them.
#include <stdexcept>
#include <string>

#include "app/BattleScene.h"
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle/UnitsConfig.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "units/Spell.h"
#include "units/UnitKinds.h"

inline const std::string UNIT_FIXTURES = std::string(STATUEFALL_FIXTURES_DIR) + "/units";
inline const std::string GAME_CONTENT = STATUEFALL_CONTENT_DIR;

class UnitField {
public:
    explicit UnitField(const std::string& levelName = "Field", const std::string& root = UNIT_FIXTURES,
                       uint64_t seed = 11) {
        UnitKinds::Register();
        Units::Config::Unload();
        engine::Resources::SetRoot(root);
        engine::Random::InitState(seed);
        game = &BattleScene::Build(engine.world(), levelName);
        engine.RunFrames(1);
        game->DelayedStartGame();
        // The fixture battles are about units, not about the computer's stance.
        Enemy().Defend();
        Friendly().Defend();
    }

    void RunSeconds(float seconds) { engine.RunSeconds(seconds); }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(engine::TimeState::FIXED_DELTA_TIME);
    }

    Team& Friendly() const { return *game->friendlyTeam; }
    Team& Enemy() const { return *game->enemyTeam; }
    static float Now() { return static_cast<float>(engine::Time::time()); }
    float WallX(const Team& team) const { return team.wall->transform().position().x; }

    template <class Kind = Unit>
    Kind& Place(Team& team, UnitType type, engine::Vec2 at) {
        Unit* unit = team.BuildUnit(type, true);
        unit->SetPosition({at, 0});
        if (unit->rigidbody2d) unit->rigidbody2d->SetVelocity({0, 0});
        return dynamic_cast<Kind&>(*unit);
    }

    // The item's power from the fixture's Spells, cast for the team as the item bar casts it.
    Spell& Cast(Team& team, ShopData::Item item) {
        Spell* power = Spell::Create(item, engine.world());
        if (!power) throw std::runtime_error("the fixture has no power for " + ShopData::ItemName(item));
        power->Init(team);
        return *power;
    }

    engine::Engine engine;
    Game* game = nullptr;
};
