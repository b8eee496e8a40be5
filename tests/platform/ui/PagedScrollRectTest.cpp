/*
 * Drags and steps a horizontal strip of three pages and checks where it comes to rest and which
 * page changes are reported. A test starts a movement, lets Settle run frames until dragging and
 * snapping end, then compares the page, the strip's x and the list of changes. Page n rests at x =
 * -400 * n, so moving forward makes x more negative.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/PagedScrollRect.h"

namespace engine {
namespace {

// Three 400-wide pages in a 400-wide view at (100, 100).
class PagedScrollRectTest : public uitest::UiTest {
protected:
    void SetUp() override {
        GameObject& view = Element(root(), "Tabs", {100, 100, 400, 300}).gameObject();
        view.AddComponent<Image>();
        content = &Element(view, "Strip", {0, 0, 1200, 300});
        for (int i = 0; i < 3; ++i) Element(content->gameObject(), "Page" + std::to_string(i), {400.0f * i, 0, 400, 300});
        pages = &view.AddComponent<PagedScrollRect>();
        pages->content = content;
        pages->vertical = false;
        pages->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
        engine.RunFrames(1);
    }
    // The limit of 300 frames turns a snap that never ends into failed checks instead of a hung
    // test.
    void Settle() {
        for (int i = 0; i < 300 && (pages->IsSnapping() || pages->IsDragging()); ++i) engine.RunFrames(1);
    }
    float X() const { return content->anchoredPosition.x; }

    RectTransform* content = nullptr;
    PagedScrollRect* pages = nullptr;
    std::vector<int> changes;
};

TEST_F(PagedScrollRectTest, ASlowShortDragFallsBack) {
    // At most 130 units, less than half a page of 400, and too slow for a flick, so page 0 stays
    // the nearest.
    Drag({400, 250}, {270, 250}, 40);
    Settle();
    EXPECT_EQ(pages->CurrentPage(), 0);
    EXPECT_NEAR(X(), 0, 1e-3f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(PagedScrollRectTest, ASlowLongDragMovesToTheNearestPage) {
    Drag({450, 250}, {150, 250}, 60);  // 290 units after the drag starts
    Settle();
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_NEAR(X(), -400, 1e-3f);
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(PagedScrollRectTest, AFlickTurnsOnePage) {
    // Starting on the middle page leaves room to flick both ways. Each flick moves less than half
    // a page, so its speed must be what turns it.
    pages->GoToPage(1, false);
    Drag({320, 250}, {140, 250}, 3);  // 120 units, at 3600 units per second
    Settle();
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_NEAR(X(), -800, 1e-3f);
    Drag({140, 250}, {320, 250}, 3);
    Settle();
    EXPECT_EQ(pages->CurrentPage(), 1);
}

TEST_F(PagedScrollRectTest, NextAndPreviousSlideToWholePagesWithinTheStrip) {
    pages->NextPage();
    EXPECT_TRUE(pages->IsSnapping());
    engine.RunFrames(3);
    EXPECT_LT(X(), 0);
    EXPECT_GT(X(), -400) << "it slides rather than jumps";
    Settle();
    EXPECT_NEAR(X(), -400, 1e-3f);
    pages->NextPage();
    // The second call comes before the first slide ends and asks for a page past the last. It is
    // held at page 2 and adds no entry to the changes.
    pages->NextPage();
    Settle();
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_NEAR(X(), -800, 1e-3f);
    pages->PreviousPage();
    Settle();
    EXPECT_NEAR(X(), -400, 1e-3f);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(PagedScrollRectTest, HiddenPagesDoNotCount) {
    content->gameObject().FindChild("Page2")->SetActive(false);
    content->sizeDelta = {800, 300};
    EXPECT_EQ(pages->PageCount(), 2);
    // Page 5 is held to the last visible page, index 1. Passing false skips the slide, so x is
    // right without running a frame.
    pages->GoToPage(5, false);
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_NEAR(X(), -400, 1e-3f);
}

}  // namespace
}  // namespace engine
