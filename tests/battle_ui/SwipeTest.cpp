/*
 * Checks a paged carousel: Swipe sits on the content of a horizontal ScrollRect, treats the
 * content's children as pages, and highlights the marker of the current one. The fixture builds
 * the scene by hand and runs one frame, after which tests move the view by a marker click or by
 * scrolling with the mouse held. Settling takes many frames, so the final position, sizes and
 * colors are checked only after a longer run.
 */
#include <gtest/gtest.h>

#include "battle_ui/Swipe.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiCanvas.h"

namespace {

constexpr engine::Color DIM{0.3f, 0.3f, 0.3f, 1};
constexpr engine::Color LIT{1, 0.8f, 0.2f, 1};
constexpr int PAGES = 3;

// Anchors and pivot all lie in the lower left corner, so "at" is the offset from the parent's
// lower left corner. Because the two anchors coincide, sizeDelta is the actual size.
engine::RectTransform& Box(engine::GameObject& object, engine::Vec2 at, engine::Vec2 size) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.pivot = {0, 0};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

// A 400-wide window onto three 400-wide pages, with a row of three markers under it.
class SwipeTest : public testing::Test {
protected:
    SwipeTest() {
        engine.world().Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& screen = engine.world().Create("Screen");
        screen.AddComponent<engine::RectTransform>().pivot = {0, 0};
        // Keeps one canvas unit equal to one pixel, so mouse positions can be read directly
        // against the boxes below.
        screen.AddComponent<engine::UiCanvas>().scaleMode = engine::CanvasScaleMode::CONSTANT_PIXEL_SIZE;
        engine::GameObject& view = screen.CreateChild("View");
        Box(view, {100, 200}, {400, 300});
        view.AddComponent<engine::Image>();
        engine::GameObject& content = view.CreateChild("Content");
        // The content is 1200 wide in a 400-wide window, which leaves 800 to scroll. Pages at 0,
        // 400 and 800 thus have the normalized positions 0, 0.5 and 1.
        Box(content, {0, 0}, {400.0f * PAGES, 300});
        for (int i = 0; i < PAGES; ++i) Box(content.CreateChild("Page"), {400.0f * static_cast<float>(i), 0}, {400, 300});
        markers = &screen.CreateChild("Markers");
        Box(*markers, {100, 100}, {400, 40});
        for (int i = 0; i < PAGES; ++i) {
            engine::GameObject& marker = markers->CreateChild("Marker");
            Box(marker, {40.0f * static_cast<float>(i), 0}, {30, 30});
            marker.AddComponent<engine::Image>();
        }
        scroll = &view.AddComponent<engine::ScrollRect>();
        scroll->content = content.GetComponent<engine::RectTransform>();
        scroll->vertical = false;
        swipe = &content.AddComponent<Swipe>();
        swipe->scrollbar = scroll;
        swipe->imageContent = markers;
        // The dim color comes first and the highlight second; ExpectCurrent() relies on this
        // order.
        swipe->colors = {DIM, LIT};
        // The references are all set before this first frame, in which Swipe starts to work with
        // them.
        engine.RunFrames(1);
    }

    engine::GameObject& Marker(int i) const { return *markers->Children()[static_cast<size_t>(i)]; }
    engine::GameObject& Page(int i) const { return *swipe->gameObject().Children()[static_cast<size_t>(i)]; }
    // Exactly one page may be current. Its marker is lit and enlarged to 1.2 and the page stands
    // at full size, while the other markers and pages shrink to 0.8.
    void ExpectCurrent(int page) const {
        for (int i = 0; i < PAGES; ++i) {
            const bool current = i == page;
            EXPECT_EQ(Marker(i).GetComponent<engine::Image>()->color, current ? LIT : DIM) << "marker " << i;
            EXPECT_NEAR(Marker(i).transform().localScale.x, current ? 1.2f : 0.8f, 0.01f) << "marker " << i;
            EXPECT_NEAR(Page(i).transform().localScale.x, current ? 1.0f : 0.8f, 0.01f) << "page " << i;
        }
    }

    engine::Engine engine;
    // These point to objects owned by the engine's world and are valid only as long as it lives.
    engine::GameObject* markers = nullptr;
    engine::ScrollRect* scroll = nullptr;
    Swipe* swipe = nullptr;
};

TEST_F(SwipeTest, PagesSitAtEvenStepsAndTheFirstIsCurrent) {
    engine.RunFrames(60);
    ASSERT_EQ(swipe->pos.size(), 3u);
    EXPECT_FLOAT_EQ(swipe->pos[1], 0.5f);
    EXPECT_FLOAT_EQ(swipe->pos[2], 1);
    ExpectCurrent(0);
}

TEST_F(SwipeTest, AMarkerButtonJumpsToItsPage) {
    swipe->WhichBtnClicked(Marker(2));
    EXPECT_EQ(Marker(2).name, "clicked");
    EXPECT_TRUE(swipe->runIt);
    engine.RunFrames(1);
    // The name serves as a signal for a single frame: the click writes "clicked", and the next
    // frame replaces it with ".".
    EXPECT_EQ(Marker(2).name, ".");
    engine.RunFrames(90);
    EXPECT_FALSE(swipe->runIt) << "the jump ends after a second";
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 0.01f);
    ExpectCurrent(2);
}

// The copy's references must lead into the copy. If they still led to the original, swiping one
// carousel would move the other.
TEST_F(SwipeTest, ACopiedCarouselWatchesItsOwnScrollViewAndMarkers) {
    engine::GameObject& copy = engine.world().Instantiate(*markers->parent());
    const Swipe& copied = *copy.FindChild("View/Content")->GetComponent<Swipe>();
    EXPECT_EQ(copied.scrollbar, copy.FindChild("View")->GetComponent<engine::ScrollRect>());
    EXPECT_EQ(copied.imageContent, copy.FindChild("Markers"));
}

TEST_F(SwipeTest, LetGoBetweenPagesItSettlesOnTheNearest) {
    // This point lies inside the view, which covers x 100 to 500 and y 200 to 500.
    engine.input().SetMousePosition({400, 300});
    engine.input().SetMouseButton(0, true);
    engine.RunFrames(1);
    // While the button is held the carousel must not pull towards a page. After release, 0.6 is
    // 0.1 away from the middle page and 0.4 from the last, so it settles at 0.5.
    scroll->SetHorizontalNormalizedPosition(0.6f);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(swipe->scroll_pos, 0.6f) << "held, it follows the finger";
    engine.input().SetMouseButton(0, false);
    engine.RunFrames(90);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 0.01f);
    ExpectCurrent(1);
}

}  // namespace
