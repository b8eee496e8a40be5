/*
 * Checks the order in which a formation keeps its units as they join, leave and overtake. The
 * units vector is filled column by column with 4 rows, so neighbours in a row are 4 places apart:
 * slots 0, 4 and 8 are row 0 of the first three columns. Add and Remove shift units along such a
 * row, and Update lets a unit swap with the one in front of it. Kind decides the slot on joining;
 * x decides overtaking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Formation.h"
#include "battle/Team.h"
#include "battle/Unit.h"

namespace {

// Units as plain objects: the formation only reads their type, team and x.
class FormationTest : public testing::Test {
protected:
    // objects owns the unit, so the returned pointer is good until the test ends. Without a team
    // it joins the friendly one, whose forward is to the right.
    Unit* Make(UnitType type, float x = 0, Team* team = nullptr) {
        objects.push_back(engine::GameObject::CreateTemplate("unit" + std::to_string(objects.size())));
        Unit& unit = objects.back()->AddComponent<Unit>();
        unit.type = type;
        unit.team = team ? team : &friendly;
        objects.back()->transform().localPosition = {x, -3, 0};
        return &unit;
    }
    std::vector<Unit*> Swords(int count) {
        std::vector<Unit*> made;
        for (int i = 0; i < count; ++i) made.push_back(Make(UnitType::BERSERKER));
        return made;
    }

    Level::TeamVariables variables;
    Team friendly{nullptr, nullptr, 1, nullptr, variables};
    Team enemy{nullptr, nullptr, -1, nullptr, variables};
    Formation formation;
    std::vector<std::unique_ptr<engine::GameObject>> objects;
};

TEST_F(FormationTest, AddingToAnEmptyFormationGivesOneUnit) {
    Unit* sword = Make(UnitType::BERSERKER);
    formation.Add(sword);
    EXPECT_EQ(formation.units, std::vector<Unit*>{sword});
    EXPECT_EQ(formation.FormationCols(), 1);
}

TEST_F(FormationTest, AnEarlierKindTakesTheFirstLaterSlotAndTheCarriedUnitEndsLast) {
    Unit* a = Make(UnitType::BERSERKER);
    Unit* b = Make(UnitType::BERSERKER);
    Unit* archer = Make(UnitType::ARCHER);
    for (Unit* u : {a, b, archer}) formation.Add(u);
    Unit* spear = Make(UnitType::VALKYRIE);
    // The valkyrie takes slot 0 from a. The next slot in that row would be 4, past the end of the
    // four units, so a goes to the last place.
    formation.Add(spear);
    EXPECT_EQ(formation.units, (std::vector<Unit*>{spear, b, archer, a}));
}

TEST_F(FormationTest, TheCascadeMovesEachDisplacedUnitOneColumnBackInItsRow) {
    std::vector<Unit*> swords = Swords(9);
    for (Unit* u : swords) formation.Add(u);
    Unit* giant = Make(UnitType::GIANT);
    // The giant takes slot 0 and pushes swords[0] to 4, swords[4] to 8 and swords[8] out of 8;
    // slot 12 does not exist yet, so it ends at 9. The other rows stay put.
    formation.Add(giant);
    ASSERT_EQ(formation.units.size(), 10u);
    EXPECT_EQ(formation.units[0], giant);
    EXPECT_EQ(formation.units[4], swords[0]);
    EXPECT_EQ(formation.units[8], swords[4]);
    EXPECT_EQ(formation.units[9], swords[8]);
    EXPECT_EQ(formation.units[1], swords[1]);
    EXPECT_EQ(formation.units[5], swords[5]);
}

TEST_F(FormationTest, UnlistedKindsGoBeforeAllListedOnes) {
    std::vector<Unit*> swords = Swords(2);
    for (Unit* u : swords) formation.Add(u);
    Unit* jotun = Make(UnitType::JOTUN);
    formation.Add(jotun);
    EXPECT_EQ(formation.units, (std::vector<Unit*>{jotun, swords[1], swords[0]}));
    Unit* miner = Make(UnitType::MINER);
    formation.Add(miner);
    EXPECT_EQ(formation.units.back(), miner) << "a later kind stays at the end";
}

TEST_F(FormationTest, RemovingClosesTheRowTowardsTheFront) {
    std::vector<Unit*> swords = Swords(9);
    for (Unit* u : swords) formation.Add(u);
    // swords[5] steps from slot 5 to 1. Row 1 has no slot 9 to refill 5 from, so the units after
    // it close up by one and change rows: swords[6] goes from 6 to 5.
    formation.Remove(swords[1]);
    EXPECT_EQ(formation.units, (std::vector<Unit*>{swords[0], swords[5], swords[2], swords[3], swords[4], swords[6],
                                                   swords[7], swords[8]}));
}

TEST_F(FormationTest, RemovingAUnitThatIsNotThereChangesNothing) {
    std::vector<Unit*> swords = Swords(3);
    for (Unit* u : swords) formation.Add(u);
    formation.Remove(Make(UnitType::BERSERKER));
    EXPECT_EQ(formation.units, swords);
}

TEST_F(FormationTest, AUnitAheadOfTheOneInFrontOfItInItsRowOvertakesOnePlacePerStep) {
    std::vector<Unit*> swords = Swords(9);
    for (Unit* u : swords) formation.Add(u);
    swords[8]->transform().localPosition.x = 5;  // row 0, third column, far ahead
    formation.Update();
    EXPECT_EQ(formation.units[4], swords[8]);
    EXPECT_EQ(formation.units[8], swords[4]);
    EXPECT_EQ(formation.units[0], swords[0]);
    formation.Update();
    EXPECT_EQ(formation.units[0], swords[8]);
}

TEST_F(FormationTest, UnitsAtTheSameXAreNotSwapped) {
    std::vector<Unit*> swords = Swords(5);
    for (Unit* u : swords) formation.Add(u);
    // All five stand at x 0. Only a unit strictly ahead overtakes, which keeps level units from
    // trading places on each update.
    formation.Update();
    EXPECT_EQ(formation.units, swords);
}

TEST_F(FormationTest, ForTheEnemyForwardIsToTheLeft) {
    Unit* front = Make(UnitType::BERSERKER, 10, &enemy);
    std::vector<Unit*> others;
    for (int i = 0; i < 3; ++i) others.push_back(Make(UnitType::BERSERKER, 10, &enemy));
    // Three fillers make this the fifth unit, slot 4, right behind front in row 0.
    Unit* behind = Make(UnitType::BERSERKER, 12, &enemy);
    for (Unit* u : {front, others[0], others[1], others[2], behind}) formation.Add(u);
    formation.Update();
    EXPECT_EQ(formation.units[0], front) << "x 12 is further back for the enemy";
    behind->transform().localPosition.x = 8;
    formation.Update();
    EXPECT_EQ(formation.units[0], behind);
}

}  // namespace
