/*
 * Checks the strip that shows the battlefield in miniature: first the plain mapping from a world
 * point to fractions of the track, then a running battle's unit marks, statue gauges and camera
 * frame. The battle tests change a unit, a statue or the camera, run a frame so the strip catches
 * up, and compare what it shows. Expected places are worked out from the game's own field edges,
 * so they hold whatever the fixture field's length is.
 */
#include <gtest/gtest.h>

#include <string>

#include "../CaseNames.h"
#include "HudFixture.h"
#include "battle/Statue.h"
#include "battle_ui/HudFieldStrip.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A point in world units and the fractions of the track it must land on: x from 0 at the friendly
// end to 1 at the enemy end, y from 0 at the bottom of the walking band to 1 at its top.
struct PointCase {
    std::string name;
    engine::Vec2 world;
    engine::Vec2 onTrack;
};

class TrackPoints : public testing::TestWithParam<PointCase> {};

// A field from 10 to 50: its ends are the track's, the walking band fills the track's height.
TEST_P(TrackPoints, MapTheFieldOntoTheTrack) {
    const engine::Vec2 at = HudFieldStrip::TrackPoint(GetParam().world, 10, 50);
    EXPECT_NEAR(at.x, GetParam().onTrack.x, 1e-5f);
    EXPECT_NEAR(at.y, GetParam().onTrack.y, 1e-5f);
}

// With ends at 10 and 50, x is (world - 10) / 40: 20 gives 0.25. Unclamped, 60 would give 1.25 and
// -5 would give -0.375; both must stop at the track's ends, 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Points, TrackPoints,
    testing::Values(PointCase{"FriendlyEndNearEdge", {10, Game::BATTLEFIELD_BOTTOM}, {0, 0}},
                    PointCase{"EnemyEndFarEdge", {50, Game::BATTLEFIELD_TOP}, {1, 1}},
                    PointCase{"AQuarterAlongMidBand",
                              {20, (Game::BATTLEFIELD_TOP + Game::BATTLEFIELD_BOTTOM) / 2},
                              {0.25f, 0.5f}},
                    PointCase{"PastTheEndsStaysOnTheTrack", {60, -9}, {1, 0}},
                    PointCase{"BehindTheFriendlyEnd", {-5, 3}, {0, 1}}),
    casenames::ByName);

class FieldStrip : public testing::Test {
protected:
    HudBattle battle;
    // Both references lead into the battle, so it has to be declared, and thereby built, before
    // them.
    HudFieldStrip& strip = *battle.Part("Field Strip").GetComponent<HudFieldStrip>();
    Game& game = *battle.game;

    // The reverse of the track's x: a fraction of the field back to world units. On a field from
    // 10 to 50, 0.25 gives 20.
    float Along(float fraction) const {
        return game.LeftFieldEdge() + fraction * (game.RightFieldEdge() - game.LeftFieldEdge());
    }
    // The shown mark at a point of the track (fractions of it), if any; units walk a little
    // within a frame, so a mark may be `tolerance` track units off.
    const engine::RectTransform* MarkAt(engine::Vec2 onTrack, engine::Color color, float tolerance = 1) const {
        const engine::Rect area = strip.track->rect();
        const float inset = HudFieldStrip::MARK_SIZE.y / 2;
        // Marks are placed by their centres, so the height loses half a mark at either edge. On a
        // track 400 by 30 with marks 10 high, {0.25, 0} is expected at (100, 5) and {0.25, 1} at
        // (100, 25).
        const engine::Vec2 expected{onTrack.x * area.width, inset + onTrack.y * (area.height - 2 * inset)};
        for (int i = 0; i < strip.ShownMarks(); ++i) {
            const engine::RectTransform* mark = strip.Marks()[static_cast<size_t>(i)];
            const engine::Color shown = mark->GetComponent<engine::Image>()->color;
            // The colour must match exactly as well, so a mark of the other team at the same spot
            // doesn't count.
            if (engine::Vec2::Distance(mark->anchoredPosition, expected) < tolerance && shown == color) return mark;
        }
        return nullptr;
    }
};

TEST_F(FieldStrip, MarksEveryUnitWhereItStandsInItsTeamsColour) {
    // Later counts are relative to this one, so marks the battle opens with don't matter.
    const int before = strip.ShownMarks();
    Unit& ours = battle.Place(battle.Friendly(), UnitType::BERSERKER, {Along(0.25f), Game::BATTLEFIELD_BOTTOM});
    battle.Place(battle.Enemy(), UnitType::BERSERKER, {Along(0.75f), Game::BATTLEFIELD_TOP});
    battle.Frame();
    EXPECT_EQ(strip.ShownMarks(), before + 2) << "one mark a unit, none for the statues";
    EXPECT_NE(MarkAt({0.25f, 0}, strip.friendlyMark), nullptr);
    EXPECT_NE(MarkAt({0.75f, 1}, strip.enemyMark), nullptr);

    ours.SetPosition({Along(0.5f), Game::BATTLEFIELD_TOP, 0});
    battle.Frame();
    EXPECT_NE(MarkAt({0.5f, 1}, strip.friendlyMark), nullptr) << "the mark follows its unit";
    // The old spot must be empty too, or a second mark could have been added instead of the first
    // one moving.
    EXPECT_EQ(MarkAt({0.25f, 0}, strip.friendlyMark), nullptr);

    ours.health = 0;
    battle.Frame();
    EXPECT_EQ(strip.ShownMarks(), before + 1) << "the fallen leave the strip";
    EXPECT_EQ(MarkAt({0.5f, 1}, strip.friendlyMark), nullptr);
}

TEST_F(FieldStrip, ShowsBothStatuesHealthAndWhereTheyStand) {
    Statue& ours = *battle.Friendly().statue;
    Statue& theirs = *battle.Enemy().statue;
    ours.health = 0.4f * ours.maxHealth;
    // 5.5% must read 6%: cutting off the fraction would give 5%. The fill keeps the exact 0.055.
    theirs.health = 0.055f * theirs.maxHealth;
    battle.Frame();
    EXPECT_NEAR(strip.friendlyGauge.fill->fillAmount, 0.4f, 1e-5f);
    EXPECT_EQ(strip.friendlyGauge.value->text(), "40%");
    EXPECT_NEAR(strip.enemyGauge.fill->fillAmount, 0.055f, 1e-5f);
    EXPECT_EQ(strip.enemyGauge.value->text(), "6%") << "a statue still standing never reads 0%";
    const float ourX = HudFieldStrip::TrackPoint(ours.Position2D(), game.LeftFieldEdge(), game.RightFieldEdge()).x;
    // A statue's mark is placed by its anchor, which is already a fraction of the track, unlike
    // the unit marks' positions in track units.
    EXPECT_NEAR(strip.friendlyGauge.statueMark->anchorMin.x, ourX, 1e-5f);
    EXPECT_LT(strip.friendlyGauge.statueMark->anchorMin.x, strip.enemyGauge.statueMark->anchorMin.x);

    theirs.health = 0;
    battle.Frame();
    EXPECT_EQ(strip.enemyGauge.value->text(), "0%");
    EXPECT_FALSE(strip.enemyGauge.statueMark->gameObject().activeSelf()) << "a fallen statue leaves its end";
    EXPECT_TRUE(strip.enemyGauge.root->activeSelf()) << "its 0% stays readable";

    // This statue still has 40% of its health, so the gauge has to go because the statue is
    // inactive; zero health alone leaves the gauge up.
    ours.gameObject().SetActive(false);  // out of play, as in a last-man-standing battle
    battle.Frame();
    EXPECT_FALSE(strip.friendlyGauge.root->activeSelf());
    EXPECT_FALSE(strip.friendlyGauge.statueMark->gameObject().activeSelf());
}

TEST_F(FieldStrip, FramesThePartTheCameraShows) {
    // Reads the camera and screen width anew at each call, so it serves after either changes. With
    // a field from 10 to 50, a view 16 wide and the camera at 30, the frame runs from (30 - 8 -
    // 10) / 40 = 0.3 to (30 + 8 - 10) / 40 = 0.7.
    const auto frame = [this] {
        const float half = Game::ScreenWidth() / 2;
        const float x = Game::CameraPosition().x;
        const float length = game.RightFieldEdge() - game.LeftFieldEdge();
        EXPECT_NEAR(strip.view->anchorMin.x, (x - half - game.LeftFieldEdge()) / length, 1e-4f);
        EXPECT_NEAR(strip.view->anchorMax.x, (x + half - game.LeftFieldEdge()) / length, 1e-4f);
    };
    battle.Frame();
    EXPECT_NEAR(strip.view->anchorMin.x, 0, 1e-4f) << "the battle opens at the friendly end";
    frame();
    // Far beyond the enemy end: the camera has to stop where its right edge meets the field's, so
    // the frame ends at 1.
    game.SetCameraPosition(1000, 1);
    battle.Frame();
    EXPECT_NEAR(strip.view->anchorMax.x, 1, 1e-4f);
    frame();
    battle.engine.SetScreen({960, 720});
    battle.Frame();
    frame();
}

}  // namespace
