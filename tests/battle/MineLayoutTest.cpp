/*
 * Checks where Game::InitMines lays the mines under several gold distributions, and how a gold
 * rush shifts the teams' defend lines. Expected layouts are tables of spots; the parameterized
 * test turns a spot into a world position and compares it with the mine at the same index, so
 * table order matters as much as the coordinates. The last suite loads levels without an enemy
 * statue, checks the same centring and lets the battle run.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Mine.h"
#include "battle/Statue.h"

namespace {

// One expected mine: x is an offset from the case's origin, fraction a height for BandHeight, and
// owner selects the team whose slant is added to x.
struct Spot {
    float x, fraction;
    int owner;  // +1 friendly slant, -1 enemy slant
};

struct LayoutCase {
    const char* name;
    Level::LEVEL_TYPE levelType;
    Level::GOLD_DISTRIBUTION_TYPE distribution;
    std::vector<Spot> spots;  // x relative to the friendly castle (or, for the gold rush, to the middle)
    bool fromMiddle;
};

// Maps 0 to the top of the battlefield and 1 to its bottom, linearly, so 0.5 is the middle height.
float BandHeight(float f) { return Game::BATTLEFIELD_TOP + (Game::BATTLEFIELD_BOTTOM - Game::BATTLEFIELD_TOP) * f; }

class MineLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(MineLayout, PlacesTheMinesOfTheDistributionInOrder) {
    const LayoutCase& c = GetParam();
    BattleFixture battle("Plain");
    Game& game = *battle.game;
    // Starting from an empty list, the count below covers only what this InitMines call lays under
    // the settings changed here.
    game.mines.clear();
    battle.CurrentLevel().levelType = c.levelType;
    battle.CurrentLevel().goldDistrubtionType = c.distribution;
    game.InitMines();
    // Stops the test on a wrong count, because the loop indexes game.mines by the table's size.
    ASSERT_EQ(game.mines.size(), c.spots.size());
    const float origin = c.fromMiddle ? (game.friendlyStatue->X() + game.enemyStatue->X()) / 2
                                      : battle.Friendly().castle->transform().position().x;
    for (size_t i = 0; i < c.spots.size(); ++i) {
        const Spot& spot = c.spots[i];
        const float y = BandHeight(spot.fraction);
        const Team& owner = spot.owner > 0 ? battle.Friendly() : battle.Enemy();
        const engine::Vec3 at = game.mines[i]->transform().position();
        // The slant is taken at the mine's own height, so y has to be worked out first; the first
        // gold rush spot is expected at middle − 10.5 plus the friendly offset at fraction 0.2.
        EXPECT_NEAR(at.x, origin + spot.x + owner.GetXOffsetFromY(0, y), 1e-4f) << "mine " << i;
        EXPECT_NEAR(at.y, y, 1e-5f) << "mine " << i;
    }
}

using L = Level::LEVEL_TYPE;
using G = Level::GOLD_DISTRIBUTION_TYPE;
// The enemy castle stands 49 right of the friendly one in the fixture scene.
const std::vector<Spot> FRIENDLY_STANDARD = {{10.5f, 0.8f, 1}, {10.75f, 0.2f, 1}, {14, 0.5f, 1}, {17.5f, 0.8f, 1}};
// The friendly mines come before the enemy's because the test compares by index; 14 from the
// friendly castle becomes 49 − 14 = 35 on the enemy side.
const std::vector<Spot> BOTH_STANDARD = {{10.5f, 0.8f, 1}, {10.75f, 0.2f, 1}, {14, 0.5f, 1},  {17.5f, 0.8f, 1},
                                         {38.5f, 0.8f, -1}, {38.75f, 0.2f, -1}, {35, 0.5f, -1}, {31.5f, 0.8f, -1}};
// The second limited mine is 22.5 in front of each castle, the enemy's mirrored.
const std::vector<Spot> BOTH_LIMITED = {{12, 0.6f, 1}, {22.5f, 0.4f, 1}, {37, 0.6f, -1}, {26.5f, 0.4f, -1}};
// Every spot left of the middle is friendly and has an enemy spot equally far to the right, eight
// a side; the heights of a pair may differ, as 0.4 and 0.7 at 5.5 from the middle do.
const std::vector<Spot> GOLD_RUSH = {
    {-10.5f, 0.2f, 1}, {-10.5f, 0.8f, 1}, {10.5f, 0.2f, -1}, {10.5f, 0.8f, -1}, {-1.5f, 0.5f, 1}, {1.5f, 0.5f, -1},
    {-1.5f, 0.2f, 1},  {1.5f, 0.8f, -1},  {-3.5f, 0.8f, 1},  {3.5f, 0.2f, -1},  {-3.5f, 0.2f, 1}, {3.5f, 0.8f, -1},
    {-5.5f, 0.4f, 1},  {5.5f, 0.7f, -1},  {-4.8f, 0.7f, 1},  {4.8f, 0.4f, -1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, MineLayout,
    testing::Values(LayoutCase{"StandardLevel", L::STANDARD, G::STANDARD, BOTH_STANDARD, false},
                    LayoutCase{"DefenceGetsOnlyFriendlyMines", L::DEFENCE, G::STANDARD, FRIENDLY_STANDARD, false},
                    LayoutCase{"NoneMeansNoMines", L::STANDARD, G::NONE, {}, false},
                    LayoutCase{"Limited", L::STANDARD, G::LIMITED, BOTH_LIMITED, false},
                    LayoutCase{"GoldRushSharesSixteenAroundTheMiddle", L::STANDARD, G::GOLD_RUSH, GOLD_RUSH, true}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(MineLayout, GoldRushMovesTheDefendLineToTheMiddle) {
    BattleFixture battle("Plain");
    battle.CurrentLevel().goldDistrubtionType = Level::GOLD_DISTRIBUTION_TYPE::GOLD_RUSH;
    const float middle = (battle.game->friendlyStatue->X() + battle.game->enemyStatue->X()) / 2;
    EXPECT_FLOAT_EQ(battle.Friendly().GetDefendPositionX(), middle - 10);
    EXPECT_FLOAT_EQ(battle.Enemy().GetDefendPositionX(), middle + 10);
}

// A gold rush without an enemy statue (a defence level takes its statue away at load, other
// content may leave it out) lays the mines and the defend lines around where it would stand,
// and the battle goes on around them.
class GoldRushWithoutEnemyStatue : public testing::TestWithParam<const char*> {};

TEST_P(GoldRushWithoutEnemyStatue, CentresOnWhereTheStatueWouldStandAndPlaysOn) {
    BattleFixture battle(GetParam());
    Game& game = *battle.game;
    EXPECT_EQ(game.enemyStatue, nullptr);
    EXPECT_EQ(battle.Enemy().statue, nullptr);
    // The missing statue's place is taken as 7 left of the right field edge, and the middle lies
    // halfway between there and the friendly statue.
    const float middle = (game.friendlyStatue->X() + game.RightFieldEdge() - 7) / 2;
    ASSERT_EQ(game.mines.size(), GOLD_RUSH.size());
    const float y = BandHeight(GOLD_RUSH[0].fraction);
    EXPECT_NEAR(game.mines[0]->transform().position().x, middle - 10.5f + battle.Friendly().GetXOffsetFromY(0, y), 1e-4f);
    EXPECT_FLOAT_EQ(battle.Friendly().GetDefendPositionX(), middle - 10);
    EXPECT_FLOAT_EQ(battle.Enemy().GetDefendPositionX(), middle + 10);

    battle.Start();
    battle.Friendly().Defend();
    battle.RunSeconds(40);
    EXPECT_GT(battle.Friendly().goldMined, 0) << "the miner worked the shared mines";
    EXPECT_GE(battle.Enemy().unitsBuilt, 1) << "the opponent played";
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldRushWithoutEnemyStatue,
                         testing::Values("GoldRushDefence", "GoldRushWithoutEnemyStatue"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
