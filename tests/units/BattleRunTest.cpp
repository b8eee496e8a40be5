/*
 * Runs whole battles without a display and checks that they finish and that arrows do real harm.
 * The first test lines up one unit of each listed type per side and advances the clock until the
 * game names a winner; the second follows single arrows between two rows of archers. Each field
 * gets a fixed seed, so different seeds give different battles.
 */
#include <gtest/gtest.h>

#include <set>

#include "../CaseNames.h"
#include "UnitField.h"
#include "units/Arrow.h"

namespace {

const std::vector<UnitType> MILITARY = {
    UnitType::MINION,       UnitType::BERSERKER,     UnitType::ARCHER,      UnitType::VALKYRIE,
    UnitType::DRUID,        UnitType::GIANT,         UnitType::VORLASH_GENERAL, UnitType::GIANT_LEADER,
    UnitType::QUENRIK_GOLD, UnitType::QUENRIK_ELITE, UnitType::ARCHER_ELITE, UnitType::ILVANE,
    UnitType::QUENRIK_DRAVOS, UnitType::THOR,        UnitType::JOTUN};

// Whole battles of the game's own content, run headless to their end.
class BattleRunTest : public testing::TestWithParam<uint64_t> {};

TEST_P(BattleRunTest, MixedArmiesOfEveryKindFightToAWinner) {
    UnitField field("Test/Skirmish", GAME_CONTENT, GetParam());
    for (Team* team : {&field.Friendly(), &field.Enemy()}) {
        const float x = field.WallX(*team) + 4.0f * static_cast<float>(team->direction);
        // Depth runs from -4.5 in steps of 0.15, so the 15 types fill the lane up to -2.4, all 4
        // units in front of their own wall.
        for (size_t i = 0; i < MILITARY.size(); ++i)
            field.Place(*team, MILITARY[i], {x, -4.5f + 0.15f * static_cast<float>(i)});
        team->Attack();
    }
    // Time advances in one-second slices so that the attack order can be renewed between them and
    // the loop can end as soon as there is a winner.
    for (int second = 0; second < 900 && !field.game->winningTeam; ++second) {
        field.RunSeconds(1);
        // Neither side may sit behind its wall: the computer's stance would stall the test.
        field.Friendly().Attack();
        field.Enemy().Attack();
    }
    ASSERT_NE(field.game->winningTeam, nullptr) << "no winner after 15 minutes";
    const Team& loser = *field.game->winningTeam->enemyTeam;
    EXPECT_GT(loser.unitsLost, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BattleRunTest, testing::Values(3u, 19u),
                         [](const auto& info) { return casenames::CaseName("Seed", info.param); });

TEST(ArcherDuel, ArrowsFlyAcrossAndLandInBothArmies) {
    UnitField field("Test/Skirmish", GAME_CONTENT, 5);
    std::vector<Unit*> archers;
    for (int i = 0; i < 3; ++i) {
        const float y = -4.2f + 0.6f * static_cast<float>(i);
        archers.push_back(&field.Place(field.Friendly(), UnitType::ARCHER, {18, y}));
        archers.push_back(&field.Place(field.Enemy(), UnitType::ARCHER, {30, y}));
    }
    std::set<Arrow*> launched;
    int landedInUnits = 0;
    int landedOnGround = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        field.RunFrames(1);
        // An arrow joins the set while it flies and leaves it when it lands, so an object that is
        // shot again counts as a new arrow.
        for (Arrow* arrow : field.engine.world().FindObjectsOfType<Arrow>()) {
            if (!arrow->hasStopped && arrow->inflictor) launched.insert(arrow);
        }
        for (auto it = launched.begin(); it != launched.end();) {
            Arrow* arrow = *it;
            if (!arrow->hasStopped && arrow->gameObject().activeInHierarchy()) {
                ++it;
                continue;
            }
            // An arrow in a unit has that unit as its parent, but only for about 0.3 s, or 18
            // frames. Checking after each frame catches it in time.
            if (arrow->gameObject().parent()) ++landedInUnits;
            else ++landedOnGround;
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = launched.erase(it);
        }
    }
    float friendlyLoss = 0, enemyLoss = 0;
    for (const Unit* archer : archers) {
        // Health below zero is cut to 0, so a killing blow adds no more than the archer's maximum.
        const float loss = archer->maxHealth - std::max(archer->health, 0.0f);
        (archer->team == &field.Friendly() ? friendlyLoss : enemyLoss) += loss;
    }
    EXPECT_GT(landedInUnits, 0) << "no arrow struck an archer";
    EXPECT_GT(friendlyLoss, 0);
    EXPECT_GT(enemyLoss, 0);
    EXPECT_GE(landedInUnits + landedOnGround, 6);
}

}  // namespace
