/*
 * Pins down the battle's arithmetic: the clock text, the drawing order and scale that follow from
 * height, the places of formation rows, and the camera's range and movement. The first groups call
 * plain functions and need no battle. The camera tests build a BattleFixture first, because the
 * position and width they read through Game's static functions belong to the running battle. A
 * camera position is the centre of the view, so its limits lie half a screen inside the field's
 * ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "platform/scene/CameraComponent.h"
#include "platform/ui/RectTransform.h"
#include "battle/Formation.h"

namespace {

struct TimeCase {
    int seconds;
    const char* text;
};

class FormatTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(FormatTimeTest, PadsMinutesBelowTenAndSecondsBelowTen) {
    EXPECT_EQ(Game::FormatTime(GetParam().seconds), GetParam().text);
}

// The cases sit on each side of a change in padding or width: 9 and 10 seconds, 599 and 600, 5999
// and 6000. Minutes are not turned into hours, so 3600 gives 60:00.
INSTANTIATE_TEST_SUITE_P(Cases, FormatTimeTest,
                         testing::Values(TimeCase{0, "00:00"}, TimeCase{9, "00:09"}, TimeCase{10, "00:10"},
                                         TimeCase{75, "01:15"}, TimeCase{599, "09:59"}, TimeCase{600, "10:00"},
                                         TimeCase{3600, "60:00"}, TimeCase{5999, "99:59"}, TimeCase{6000, "100:00"}),
                         [](const auto& info) { return casenames::CaseName(info.param.seconds, "Seconds"); });

TEST(LayerOrder, RoundsHalvesToTheEvenNeighbour) {
    // -2.125 and -2.375 are exact in binary, so times -100 they are true halves: 212.5 goes down
    // to 212 and 237.5 up to 238. Rounding halves up would give 213 for the first.
    EXPECT_EQ(Game::layerOrder(-2.125f), 212);
    EXPECT_EQ(Game::layerOrder(-2.375f), 238);
    EXPECT_EQ(Game::layerOrder(-3.0f), 300);
    EXPECT_EQ(Game::layerOrder(-4.006f), 401);
}

TEST(BattlefieldScale, RunsFromTopToBottomScaleAndExtrapolates) {
    EXPECT_NEAR(Game::BattlefieldScale(Game::BATTLEFIELD_TOP), 0.76f, 1e-6f);
    EXPECT_NEAR(Game::BattlefieldScale(Game::BATTLEFIELD_BOTTOM), 1.14f, 1e-6f);
    const float middle = (Game::BATTLEFIELD_TOP + Game::BATTLEFIELD_BOTTOM) / 2;
    EXPECT_NEAR(Game::BattlefieldScale(middle), 0.95f, 1e-6f);
    // One whole band beyond the top takes off the full span once more: 0.76 - (1.14 - 0.76) =
    // 0.38. A clamped scale would stay at 0.76.
    const float band = Game::BATTLEFIELD_TOP - Game::BATTLEFIELD_BOTTOM;
    EXPECT_NEAR(Game::BattlefieldScale(Game::BATTLEFIELD_TOP + band), 0.38f, 1e-5f);
}

TEST(FormationGeometry, SlantIsZeroAtTheBottomAndOneForwardAtTheTop) {
    Level::TeamVariables variables;
    Team friendly(nullptr, nullptr, 1, nullptr, variables);
    Team enemy(nullptr, nullptr, -1, nullptr, variables);
    EXPECT_NEAR(friendly.GetXOffsetFromY(0, Game::BATTLEFIELD_BOTTOM), 0, 1e-6f);
    EXPECT_NEAR(friendly.GetXOffsetFromY(0, Game::BATTLEFIELD_TOP), 1, 1e-6f);
    EXPECT_NEAR(enemy.GetXOffsetFromY(0, Game::BATTLEFIELD_TOP), -1, 1e-6f);
    // The first argument makes no difference here: 123 gives the same slant of 1 as 0 did.
    EXPECT_NEAR(friendly.GetXOffsetFromY(123, Game::BATTLEFIELD_TOP), 1, 1e-6f);
}

TEST(FormationGeometry, RowsSplitTheBandEvenlyWithEachUnitInTheMiddleOfItsShare) {
    const float t = Game::BATTLEFIELD_TOP, b = Game::BATTLEFIELD_BOTTOM;
    // With 4 rows the middles lie at 1/8, 3/8, 5/8 and 7/8 of the way from top to bottom; a single
    // row lies halfway and the last of three at 5/6.
    const float share4 = (b - t) / 4;
    for (int row = 0; row < 4; ++row)
        EXPECT_NEAR(Team::GetYPositionFromRow(row, 4), t + share4 * (static_cast<float>(row) + 0.5f), 1e-5f);
    EXPECT_NEAR(Team::GetYPositionFromRow(0, 1), (t + b) / 2, 1e-5f);
    EXPECT_NEAR(Team::GetYPositionFromRow(2, 3), t + (b - t) * 5 / 6, 1e-5f);
}

TEST(Camera, ScrollStaysInsideTheFieldAndTracksItsNormalisedPosition) {
    BattleFixture battle("Plain");
    Game& game = *battle.game;
    const float half = Game::ScreenWidth() / 2;
    EXPECT_NEAR(game.CameraBounds().min().x, game.LeftFieldEdge() + half, 1e-4f);
    EXPECT_NEAR(game.CameraBounds().max().x, game.RightFieldEdge() - half, 1e-4f);
    EXPECT_NEAR(Game::CameraPosition().x, game.CameraBounds().min().x, 1e-4f) << "opens at the friendly end";

    // The blend comes before the limit: halfway from the left end to 1000 is still beyond the
    // right end, so the camera stops at max. Limiting the target first would leave it in the
    // middle.
    game.SetCameraPosition(1000, 0.5f);
    EXPECT_NEAR(Game::CameraPosition().x, game.CameraBounds().max().x, 1e-4f);
    EXPECT_NEAR(game.scrollNormalizedPosition, 1, 1e-5f);

    const float middle = game.CameraBounds().center.x;
    game.SetCameraPosition(middle, 1);
    EXPECT_NEAR(game.scrollNormalizedPosition, 0.5f, 1e-5f);
    game.SetCameraPosition(game.CameraBounds().max().x, 0.5f);
    EXPECT_NEAR(Game::CameraPosition().x, (middle + game.CameraBounds().max().x) / 2, 1e-4f);

    game.ScrollRectMove({0.25f, 0});
    EXPECT_NEAR(Game::CameraPosition().x, game.CameraBounds().min().x + 0.25f * game.CameraBounds().size.x, 1e-4f);
}

struct ShapeCase {
    std::string name;
    engine::ScreenSize screen;
};

class ScreenShape : public testing::TestWithParam<ShapeCase> {};

// The camera keeps its height; a screen of another shape shows more or less of the field, and
// the camera's range, the on-screen test and the drag follow what is really seen.
TEST_P(ScreenShape, TheViewAndTheCamerasRangeFollowTheScreen) {
    BattleFixture battle("Plain");
    Game& game = *battle.game;
    battle.engine.SetScreen(GetParam().screen);
    battle.engine.RunFrames(1);
    const engine::ScreenSize screen = GetParam().screen;
    // Width follows the aspect: 960 by 720 shows 4/3 of the height, 1680 by 720 shows 7/3.
    const float width = 2 * game.mainCamera->orthographicSize * screen.width / screen.height;
    EXPECT_NEAR(Game::ScreenWidth(), width, 1e-4f);
    EXPECT_NEAR(game.CameraBounds().min().x, game.LeftFieldEdge() + width / 2, 1e-4f);
    EXPECT_NEAR(game.CameraBounds().max().x, game.RightFieldEdge() - width / 2, 1e-4f);
    EXPECT_NEAR(Game::CameraPosition().x, game.CameraBounds().min().x, 1e-4f) << "still at the friendly end";
    const float x = Game::CameraPosition().x;
    EXPECT_TRUE(Game::IsOnScreen({x + width / 2 - 0.01f, 0, 0}));
    EXPECT_FALSE(Game::IsOnScreen({x + width / 2 + 0.01f, 0, 0}));
    EXPECT_NEAR(game.pixelsToUnits, width / static_cast<float>(screen.width), 1e-5f);
    // The scroll content must be as wide in pixels as the whole field at the current scale, or the
    // field would slide faster or slower than the finger.
    EXPECT_NEAR(game.backgroundContent->sizeDelta.x,
                (game.RightFieldEdge() - game.LeftFieldEdge()) * static_cast<float>(screen.width) / width, 0.5f)
        << "a drag moves the field with the finger";

    game.SetCameraPosition(1000, 1);
    EXPECT_NEAR(Game::CameraPosition().x + width / 2, game.RightFieldEdge(), 1e-3f) << "the view ends at the field's end";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape,
                         testing::Values(ShapeCase{"FourByThree", {960, 720}}, ShapeCase{"SixteenByTen", {1152, 720}},
                                         ShapeCase{"UltraWide", {1680, 720}}, ShapeCase{"Phone", {2340, 1080}}),
                         [](const auto& info) { return info.param.name; });

TEST(Camera, AScreenChangingShapeMidBattleKeepsTheCameraInsideTheNewRange) {
    BattleFixture battle("Plain");
    Game& game = *battle.game;
    // Puts the camera at the old right limit. A wider view moves that limit inwards, so the resize
    // has to pull the camera along or the view would run past the field.
    game.SetCameraPosition(1000, 1);
    battle.engine.SetScreen({1680, 720});
    battle.engine.RunFrames(1);
    EXPECT_NEAR(Game::CameraPosition().x, game.CameraBounds().max().x, 1e-4f);
    EXPECT_NEAR(game.scrollNormalizedPosition, 1, 1e-5f);
}

// The scroll view pulls elastically past its ends; the view stays on the field.
TEST(Camera, ADragPastAnEndStopsTheViewAtTheFieldsEnd) {
    BattleFixture battle("Plain");
    Game& game = *battle.game;
    game.ScrollRectMove({1.2f, 0});
    EXPECT_NEAR(Game::CameraPosition().x + Game::ScreenWidth() / 2, game.RightFieldEdge(), 1e-3f);
    game.ScrollRectMove({-0.3f, 0});
    EXPECT_NEAR(Game::CameraPosition().x - Game::ScreenWidth() / 2, game.LeftFieldEdge(), 1e-3f);
}

TEST(Camera, IsOnScreenIsStrictAtBothEdges) {
    BattleFixture battle("Plain");
    const float x = Game::CameraPosition().x;
    const float half = Game::ScreenWidth() / 2;
    // The height of 100 does not matter, as only x is tested. A point exactly on either edge
    // counts as off screen.
    EXPECT_TRUE(Game::IsOnScreen({x + half - 0.01f, 100, 0}));
    EXPECT_FALSE(Game::IsOnScreen({x + half, 0, 0}));
    EXPECT_FALSE(Game::IsOnScreen({x - half, 0, 0}));
}

}  // namespace
