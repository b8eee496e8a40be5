/*
 * Drags, flicks and wheels a scrolling view through simulated input, then checks where its content
 * lies, how fast it moves and what it reports. The content's anchored x is the measure throughout:
 * 0 shows the start, and the end is the view's width minus the content's, so -800 for the
 * 1200-unit strip and -5600 once a test widens it to 6000. Input helpers and frames advance the
 * view; direct setters are checked straight away or after a few frames. Tests that need a glide to
 * finish wait for a frame without movement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
namespace {

// A 400 x 300 viewport at (100, 100) with a 1200 x 300 strip of content that scrolls sideways.
class ScrollRectTest : public uitest::UiTest {
protected:
    // Turning vertical off makes this a sideways view; tests of the other axis turn it back on and
    // resize the content. The listener stores each reported position, so a test that counts
    // reports clears the list first.
    void SetUp() override {
        GameObject& view = Element(root(), "View", {100, 100, 400, 300}).gameObject();
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        content = &Element(view, "Content", {0, 0, 1200, 300});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        scroll->onValueChanged.AddListener([this](Vec2 p) { reported.push_back(p); });
        engine.RunFrames(1);
    }
    float X() const { return content->anchoredPosition.x; }
    // Runs until a frame leaves the content where it was, for at most ten seconds.
    void RunUntilStill() {
        // Compares positions exactly, so a view that kept creeping by tiny amounts would run out
        // of frames. The failure at the end only leaves this helper; the calling test carries on
        // with its own checks.
        for (int i = 0; i < 600; ++i) {
            const Vec2 before = content->anchoredPosition;
            engine.RunFrames(1);
            if (content->anchoredPosition == before) return;
        }
        FAIL() << "the content never came to rest";
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vec2> reported;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
    Press({400, 250});
    // Ten steps of 20 pixels take the finger from 400 to 200. The first step only starts the drag,
    // so the content moves by the remaining nine: -180.
    for (int i = 1; i <= 10; ++i) MoveTo({400.0f - 20.0f * static_cast<float>(i), 250});
    // The drag starts at the first step past the threshold; from there the content follows exactly.
    EXPECT_FLOAT_EQ(X(), -180);
    // Another 50 pixels to the left gives -230. The 10 pixels upwards must have no effect.
    MoveTo({150, 260});
    EXPECT_FLOAT_EQ(X(), -230);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "a horizontal view never moves up or down";
    EXPECT_TRUE(scroll->IsDragging());
    Release({150, 260});
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterReleaseAndDiesAway) {
    // Moves the end out to -5600, so the glide can slow down by itself instead of being cut short
    // at the end of the strip.
    content->sizeDelta = {6000, 300};
    Drag({480, 250}, {180, 250}, 3);
    const float released = X();
    float previousSpeed = std::fabs(scroll->velocity().x);
    // Without a real speed at release, the comparisons in the loop would say nothing about
    // inertia.
    ASSERT_GT(previousSpeed, 100);
    float previousX = released;
    for (int i = 0; i < 30; ++i) {
        engine.RunFrames(1);
        // Still moving left, but slower in each frame: position and speed are both compared with
        // the frame before.
        EXPECT_LT(X(), previousX) << "frame " << i;
        EXPECT_LT(std::fabs(scroll->velocity().x), previousSpeed) << "frame " << i;
        previousX = X();
        previousSpeed = std::fabs(scroll->velocity().x);
    }
    RunUntilStill();
    // The velocity must reach exactly zero, not just a small value, or the content would drift on
    // in the ten frames below.
    EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
    const float rest = X();
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(X(), rest);
}

TEST_F(ScrollRectTest, StopMovementAndAPressHaltTheGlide) {
    content->sizeDelta = {6000, 300};
    Drag({480, 250}, {180, 250}, 3);
    engine.RunFrames(2);
    // The position is read after the call, so the five frames that follow would show any speed
    // left over.
    scroll->StopMovement();
    const float stopped = X();
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(X(), stopped);

    Drag({480, 250}, {180, 250}, 3);
    engine.RunFrames(2);
    // The finger comes down inside the view and does not move, so the press alone has to end the
    // glide.
    Press({300, 250});
    const float held = X();
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(X(), held) << "a finger on a moving view stops it";
    Release({300, 250});
}

TEST_F(ScrollRectTest, ElasticEndsStretchAndSpringBack) {
    Press({200, 250});
    // Twenty steps of 10 pixels to the right, away from the content. One of them starts the drag,
    // which leaves the 190 units of pull.
    for (int i = 1; i <= 20; ++i) MoveTo({200.0f + 10.0f * static_cast<float>(i), 250});
    // 190 units past the end give way to about 83: the rubber band of a 400-unit view.
    EXPECT_NEAR(X(), 82.83f, 0.05f);
    Release({400, 250});
    // One second brings the content within half a unit of its start; only when it has come to rest
    // is the tighter tolerance due.
    engine.RunSeconds(1);
    EXPECT_NEAR(X(), 0, 0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-3f);
    RunUntilStill();
    EXPECT_NEAR(X(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedEndsDoNotGive) {
    scroll->movementType = MovementType::CLAMPED;
    Drag({200, 250}, {400, 250}, 20);
    EXPECT_FLOAT_EQ(X(), 0);
    content->sizeDelta = {6000, 300};
    scroll->movementType = MovementType::CLAMPED;
    // 0.999 of the 5600 units puts the content at -5594.4, a mere 5.6 from the end. The flick
    // would carry it far past, so resting at exactly -5600 shows that both drag and glide stop
    // there.
    scroll->SetHorizontalNormalizedPosition(0.999f);
    Drag({480, 250}, {180, 250}, 3);
    RunUntilStill();
    EXPECT_FLOAT_EQ(X(), -5600);
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTrips) {
    // The strip can move 1200 - 400 = 800 units, so 0.25 is x = -200 and 1 is x = -800.
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(X(), -200);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_FLOAT_EQ(X(), -800);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1);

    // Vertically 1 shows the top of the content.
    content->sizeDelta = {400, 900};
    // With content 900 high in a view of 300, 600 units are hidden. Showing the top means moving
    // the content down by all of them, hence -600, and half way is -300.
    scroll->vertical = true;
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -600);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ReportsEachFrameThatMovesItOnce) {
    // Drops whatever was reported during set-up, so that the count below belongs to this test.
    reported.clear();
    scroll->SetHorizontalNormalizedPosition(0.5f);
    engine.RunFrames(3);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0].x, 0.5f);
    Drag({400, 250}, {200, 250}, 4);
    engine.RunFrames(3);
    // A lower bound, since the glide after release adds reports of its own.
    EXPECT_GE(reported.size(), 4u);
    RunUntilStill();
    engine.RunFrames(3);
    const size_t still = reported.size();
    engine.RunFrames(10);
    EXPECT_EQ(reported.size(), still) << "no reports while nothing moves";
    // The last report has to match the resting place; otherwise a listener would be left with an
    // outdated position.
    EXPECT_NEAR(reported.back().x, scroll->horizontalNormalizedPosition(), 1e-5f);
}

TEST_F(ScrollRectTest, AFastDragAcrossAButtonScrollsWithoutClicking) {
    int clicks = 0;
    MakeButton(content->gameObject(), "Card", {50, 50, 200, 100}, clicks);  // on screen at 150..350, 150..250
    Drag({300, 200}, {200, 200}, 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(X(), -50);
    RunUntilStill();
    // Brings the card back under the point that is tapped next.
    scroll->SetHorizontalNormalizedPosition(0);
    engine.RunFrames(1);
    Tap({200, 200});
    EXPECT_EQ(clicks, 1) << "a plain tap on the same card clicks";
    // Moving less than the drag threshold is still a tap.
    Drag({200, 200}, {206, 204}, 3);
    // The finger moved by (6, 4), about 7.2 pixels, and the click still counts as the second one.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewRestsAtItsStart) {
    // The content is now 100 units narrower than the view, so there is no distance to scroll and
    // the normalized position has to be 0 instead of a division by a negative range.
    content->sizeDelta = {300, 300};
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    Drag({300, 250}, {100, 250}, 10);
    // The content still gives way under the finger, then springs back to the start rather than to
    // the far side.
    EXPECT_LT(X(), 0);
    RunUntilStill();
    EXPECT_NEAR(X(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, TheMouseWheelScrolls) {
    content->sizeDelta = {400, 900};
    scroll->vertical = true;
    scroll->horizontal = false;
    scroll->movementType = MovementType::CLAMPED;
    scroll->scrollSensitivity = 30;
    scroll->SetVerticalNormalizedPosition(1);
    // The wheel acts on what is under the mouse, so it is first placed within the view.
    input().SetMousePosition({300, 250});
    input().AddScroll(-2);  // towards the user: shows what lies below
    engine.RunFrames(1);
    // Two notches at 30 units each move the content up by 60, from -600 to -540.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, -540);
}

}  // namespace
}  // namespace engine
