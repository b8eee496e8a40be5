#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle/HealthTick.h"
#include "battle/Statue.h"
#include "battle/TeamAi.h"
#include "units/Berserker.h"

namespace {

// Two small armies of the real content: four swordsmen and two miners a side, no mines and no
// computer opponent; the enemy attacks.
class Skirmish {
public:
    explicit Skirmish(uint64_t seed) : battle("Test/Skirmish", CONTENT_ROOT, seed) { battle.Start(); }

    // Runs the battle, noting every damage number that pops up.
    void Watch(float seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
            for (HealthTick* tick : battle.engine.world().FindObjectsOfType<HealthTick>()) numbers.insert(tick->text);
        }
    }
    static int Military(const Team& team) {
        int count = 0;
        for (const Unit* u : team.units) count += u->IsMilitaryUnit();
        return count;
    }
    // Units other than the statue, miners included.
    static int Fighters(const Team& team) {
        int count = 0;
        for (const Unit* u : team.units) count += u->type != UnitType::STATUE;
        return count;
    }

    BattleFixture battle;
    std::set<std::string> numbers;
};

// Which blows land where depends on the draw; a few seeds together show every kind.
TEST(SkirmishFights, TheArmiesMeetAndFightWithBlocksAndBackHits) {
    std::set<std::string> numbers;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        Skirmish skirmish(seed);
        ASSERT_EQ(Skirmish::Military(skirmish.battle.Friendly()), 4);
        ASSERT_EQ(Skirmish::Military(skirmish.battle.Enemy()), 4);
        skirmish.Watch(40);
        const int lost = skirmish.battle.Friendly().unitsLost + skirmish.battle.Enemy().unitsLost;
        EXPECT_GE(lost, 4) << "the fight takes its toll (seed " << seed << ")";
        numbers.insert(skirmish.numbers.begin(), skirmish.numbers.end());
    }
    // Swords hit for 20 and miners for 8: a shield leaves 0.3 of a hit, the back takes it twice.
    auto seen = [&numbers](std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            if (numbers.count(text)) return true;
        return false;
    };
    EXPECT_TRUE(seen({"20"})) << "plain front hits";
    EXPECT_TRUE(seen({"6", "12", "2", "4"})) << "hits on a raised shield";
    EXPECT_TRUE(seen({"40", "16", "12", "4"})) << "hits in the back";
    EXPECT_FALSE(seen({"10", "24"})) << "no other factor is in play";
}

// Seeds where survivors end a little ahead of their places, facing forward.
class SkirmishSeeds : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(SkirmishFights, SkirmishSeeds, ::testing::Values(1, 7, 11),
                         [](const auto& info) { return casenames::CaseName("Seed", info.param); });

TEST_P(SkirmishSeeds, SurvivorsGoBackToTheirFormationPlaces) {
    Skirmish skirmish(GetParam());
    BattleFixture& battle = skirmish.battle;
    for (int second = 0; second < 90; ++second) {
        if (Skirmish::Fighters(battle.Friendly()) == 0 || Skirmish::Fighters(battle.Enemy()) == 0) break;
        skirmish.Watch(1);
    }
    Team* winners = Skirmish::Fighters(battle.Friendly()) > 0 ? &battle.Friendly() : &battle.Enemy();
    ASSERT_GT(Skirmish::Military(*winners), 0);
    ASSERT_EQ(Skirmish::Fighters(*winners->enemyTeam), 0) << "one side has won the fight by now";
    ASSERT_EQ(battle.game->winningTeam, nullptr);
    // Attackers that win go on at the statue; defenders hold their line.
    winners->Defend();
    skirmish.Watch(25);
    for (const Unit* unit : winners->units) {
        if (unit->type == UnitType::STATUE) continue;
        const engine::Vec2 place = unit->ai->Waypoint();
        // Backing up onto a place is too gentle to turn the body; it must not stall the unit.
        EXPECT_NEAR(unit->X(), place.x, 0.3f) << unit->gameObject().name;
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

// ---- the sword infantry's leap ----

// A whole battle of the real content with the computer playing both sides, noting every jump
// attack a sword unit starts and when.
class LeapWatch {
public:
    LeapWatch(const std::string& level, uint64_t seed) : battle(level, CONTENT_ROOT, seed) {
        battle.Start();
        auto autopilot = std::make_unique<TeamAi>(battle.game->friendlyTeam);
        autopilot->playsEveryLevelType = true;
        battle.CurrentLevel().friendlyAi.reset(std::move(autopilot));
    }

    void WatchToTheEnd(float maxSeconds) {
        const int frames = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i < frames && !battle.game->HasEnded(); ++i) {
            battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
            for (const Team* team : {&battle.Friendly(), &battle.Enemy()})
                for (const Unit* unit : team->units) Note(unit);
        }
    }

    // A pooled unit keeps its jump clock across lives, so a new value is a new jump.
    void Note(const Unit* unit) {
        const auto* sword = dynamic_cast<const Berserker*>(unit);
        if (!sword) return;
        auto [seen, isNew] = lastJump.try_emplace(sword, sword->lastJumpAttack);
        if (isNew || seen->second == sword->lastJumpAttack) return;
        gaps.push_back(sword->lastJumpAttack - seen->second);
        seen->second = sword->lastJumpAttack;
        ++(sword->team == &battle.Friendly() ? friendlyJumps : enemyJumps);
    }

    BattleFixture battle;
    std::map<const Berserker*, float> lastJump;
    std::vector<float> gaps;
    int friendlyJumps = 0;
    int enemyJumps = 0;
};

class SwordLeaps : public testing::TestWithParam<const char*> {};

TEST_P(SwordLeaps, TheComputersSwordUnitsLeapAtTheirTargetsOncePerCoolDown) {
    LeapWatch watch(GetParam(), 3);
    watch.WatchToTheEnd(900);
    EXPECT_GT(watch.friendlyJumps, 0);
    EXPECT_GT(watch.enemyJumps, 0);
    for (float gap : watch.gaps) EXPECT_GT(gap, Berserker::JUMP_ATTACK_COOLDOWN) << "no leap before the cool-down ends";
}

INSTANTIATE_TEST_SUITE_P(Levels, SwordLeaps, testing::Values("Test/Standard", "Test/GoldRush", "Test/Limited"),
                         [](const auto& info) { return casenames::CaseName(info.param); });

}  // namespace
