/*
 * Checks the four archers that guard a castle: how many step up for a given garrison, where they
 * stand, what they shoot and how they are removed. Most tests build their own CastleArchers for
 * the friendly team, apart from the guard the team already has, so they can call Update and Remove
 * themselves. Update is the step that turns the number of garrisoned units into activated archers
 * and waypoints, so a change in the garrison shows only after it.
 */
#include <gtest/gtest.h>

#include "../CaseNames.h"
#include "UnitField.h"
#include "units/Archer.h"
#include "units/Arrow.h"
#include "units/BattleEffect.h"
#include "units/CastleArchers.h"

namespace {

struct CountCase {
    int garrisoned;
    int active;
};

class CastleArcherCounts : public testing::TestWithParam<CountCase> {};

TEST_P(CastleArcherCounts, OneStepsUpForEachThreeGarrisonedUnits) {
    // The count is the garrison divided by three, rounded up: 3 units give 1 archer, 4 give 2 and
    // 10 give 4.
    EXPECT_EQ(CastleArchers::ActiveCount(GetParam().garrisoned), GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Garrisons, CastleArcherCounts,
                         testing::Values(CountCase{0, 0}, CountCase{1, 1}, CountCase{3, 1}, CountCase{4, 2},
                                         CountCase{6, 2}, CountCase{7, 3}, CountCase{10, 4}, CountCase{12, 4}),
                         [](const auto& info) { return casenames::CaseName(info.param.garrisoned, "Garrisoned"); });

class CastleArchersTest : public testing::Test {
protected:
    // Units inside the castle; the formation layout would take the mark off, so it is set last.
    void Garrison(int count) {
        const float wall = field.WallX(field.Friendly());
        for (int i = 0; i < count; ++i)
            field.Place(field.Friendly(), UnitType::MINION, {wall - 1.5f, -3.5f + 0.1f * static_cast<float>(i)});
        // Goes over every minion of the team, not just the new ones, so units garrisoned by an
        // earlier call get their mark back as well.
        for (Unit* unit : field.Friendly().units)
            if (unit->type == UnitType::MINION) unit->Garrison();
    }
    int Activated(const CastleArchers& castle) const {
        int active = 0;
        for (const Archer* archer : castle.archers) active += archer->isCastleArcherActivated;
        return active;
    }

    UnitField field;
};

TEST_F(CastleArchersTest, EveryTeamsCastleIsGuardedByItsOwnFour) {
    for (Team* team : {&field.Friendly(), &field.Enemy()}) {
        // The team holds its guard as a more general type; the cast gives null if something else
        // was registered.
        const auto* castle = dynamic_cast<const CastleArchers*>(team->castleGuard.get());
        ASSERT_NE(castle, nullptr) << "the unit kinds register the castle archers as the guard";
        EXPECT_EQ(castle->team, team);
        EXPECT_EQ(castle->archers.size(), 4u);
    }
}

TEST_F(CastleArchersTest, FourWaitBehindTheWallOutsideTheTeamsList) {
    CastleArchers castle(&field.Friendly());
    ASSERT_EQ(castle.archers.size(), 4u);
    const float wall = field.WallX(field.Friendly());
    for (const Archer* archer : castle.archers) {
        EXPECT_TRUE(archer->isCastleArcher);
        // The friendly castle lies to the left of its wall, so waiting inside means a smaller x.
        EXPECT_FLOAT_EQ(archer->X(), wall - 3);
        EXPECT_EQ(std::count(field.Friendly().units.begin(), field.Friendly().units.end(), archer), 0);
    }
    EXPECT_LT(castle.archers[0]->Y(), castle.archers[3]->Y()) << "row 0 is nearest the viewer";
    castle.Update();
    EXPECT_EQ(Activated(castle), 0);
}

TEST_F(CastleArchersTest, ThreeGarrisonedUnitsBringOneForwardAndFourBringTwo) {
    CastleArchers castle(&field.Friendly());
    Garrison(3);
    castle.Update();
    EXPECT_EQ(Activated(castle), 1);
    EXPECT_TRUE(castle.archers[0]->isCastleArcherActivated);
    const float wall = field.WallX(field.Friendly());
    // The tolerance of 1.01 allows for the slant yet ends at wall - 2.01, so the waiting place at
    // wall - 3 could not pass.
    EXPECT_NEAR(castle.archers[0]->ai->Waypoint().x, wall - 1, 1.01f) << "up at the wall, along its slant";
    EXPECT_FLOAT_EQ(castle.archers[3]->ai->Waypoint().x, wall - 3);
    // Adds to the three already inside, which makes four, the first number that calls a second
    // archer.
    Garrison(1);
    castle.Update();
    EXPECT_EQ(Activated(castle), 2);
}

TEST_F(CastleArchersTest, ACastleArchersArrowBurnsUntilItStops) {
    CastleArchers castle(&field.Friendly());
    Archer& archer = *castle.archers[0];
    // A full draw is set by hand and the arrow spawned at once, without the draw, the release or
    // the Hit event.
    archer.drawPower = 1;
    archer.SpawnArrow();
    Arrow* burning = nullptr;
    // The arrow is found by its inflictor, which also rules out arrows of other archers.
    for (Arrow* arrow : field.engine.world().FindObjectsOfType<Arrow>())
        if (arrow->inflictor == &archer) burning = arrow;
    ASSERT_NE(burning, nullptr);
    EXPECT_FLOAT_EQ(burning->damage, 12);
    ASSERT_TRUE(burning->hasEffect);
    // Kept apart from the arrow, because the fire is followed on after the arrow has let go of it.
    engine::GameObject* fire = burning->ArrowEffect;
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->parent(), &burning->gameObject());
    field.RunSeconds(2);
    ASSERT_TRUE(burning->hasStopped);
    EXPECT_FALSE(burning->hasEffect);
    EXPECT_EQ(fire->parent(), nullptr) << "the fire is left to fade on its own";
    field.RunSeconds(1);
    EXPECT_FALSE(fire->activeSelf());
}

TEST_F(CastleArchersTest, RemovingThemTakesThemOffWithoutTouchingTheTeam) {
    CastleArchers castle(&field.Friendly());
    const int population = field.Friendly().population;
    const int lost = field.Friendly().unitsLost;
    // Taken before Remove empties the list, so the archer can still be checked. Population and
    // losses must not move: leaving the castle is not a death.
    Archer* first = castle.archers[0];
    castle.Remove();
    EXPECT_TRUE(castle.archers.empty());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(field.Friendly().population, population);
    EXPECT_EQ(field.Friendly().unitsLost, lost);
}

}  // namespace
