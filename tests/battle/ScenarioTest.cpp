#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BattleFixture.h"
#include "battle/HealthTick.h"
#include "battle/Statue.h"

namespace {

// Two small armies of the real content: four swordsmen and two miners a side.
class Skirmish : public testing::Test {
protected:
    explicit Skirmish(uint64_t seed = 7) : battle("Test/Skirmish", CONTENT_ROOT, seed) { battle.Start(); }

    // Runs the battle, noting every damage number that pops up.
    void Watch(float seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
            for (HealthTick* tick : battle.engine.world().FindObjectsOfType<HealthTick>()) numbers.insert(tick->text);
        }
    }
    int Military(const Team& team) const {
        int count = 0;
        for (const Unit* u : team.units) count += u->IsMilitaryUnit();
        return count;
    }

    BattleFixture battle;
    std::set<std::string> numbers;
};

TEST_F(Skirmish, TheArmiesMeetAndFightWithBlocksAndBackHits) {
    ASSERT_EQ(Military(battle.Friendly()), 4);
    ASSERT_EQ(Military(battle.Enemy()), 4);
    Watch(40);
    const int lost = battle.Friendly().unitsLost + battle.Enemy().unitsLost;
    EXPECT_GE(lost, 4) << "the fight takes its toll";
    // Swords hit for 20 and miners for 8: a shield leaves 0.3 of a hit, the back takes it twice.
    auto seen = [this](std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            if (numbers.count(text)) return true;
        return false;
    };
    EXPECT_TRUE(seen({"20"})) << "plain front hits";
    EXPECT_TRUE(seen({"6", "12", "2", "4"})) << "hits on a raised shield";
    EXPECT_TRUE(seen({"40", "16", "12", "4"})) << "hits in the back";
    EXPECT_FALSE(seen({"10", "24"})) << "no other factor is in play";
    EXPECT_EQ(battle.game->winningTeam, nullptr) << "neither statue was reached";
}

TEST_F(Skirmish, SurvivorsGoBackToTheirFormationPlaces) {
    Watch(60);
    const Team* winners = Military(battle.Friendly()) > 0 ? &battle.Friendly() : &battle.Enemy();
    ASSERT_GT(Military(*winners), 0);
    ASSERT_EQ(Military(*winners->enemyTeam), 0) << "one side has won the fight by now";
    Watch(20);
    for (const Unit* unit : winners->units) {
        if (unit->type == UnitType::STATUE) continue;
        const engine::Vec2 place = unit->ai->Waypoint();
        EXPECT_NEAR(unit->X(), place.x, 0.6f) << unit->gameObject().name;
        EXPECT_NEAR(unit->Y(), place.y, 0.25f) << unit->gameObject().name;
        EXPECT_LT(unit->Velocity().Length(), 0.3f) << unit->gameObject().name;
    }
}

// The whole state that matters, as text, to compare two runs.
std::string Snapshot(const BattleFixture& battle) {
    std::string text;
    for (const Team* team : {battle.game->friendlyTeam, battle.game->enemyTeam}) {
        text += "team gold " + std::to_string(team->gold) + " lost " + std::to_string(team->unitsLost) + "\n";
        for (const Unit* u : team->units)
            text += u->gameObject().name + " " + std::to_string(u->X()) + " " + std::to_string(u->Y()) + " " +
                    std::to_string(u->health) + "\n";
    }
    return text;
}

TEST(SkirmishReplay, TheSameSeedReplaysTheSameBattle) {
    auto run = [](uint64_t seed) {
        BattleFixture battle("Test/Skirmish", CONTENT_ROOT, seed);
        battle.Start();
        battle.RunSeconds(25);
        return Snapshot(battle);
    };
    const std::string first = run(11);
    EXPECT_EQ(first, run(11));
    EXPECT_NE(first, run(12));
}

}  // namespace
