/*
 * Presses and drags a slider at known pixels and checks its value, the anchors of its fill and
 * handle, and the changes it reports. The pointer's place along the handle area becomes a share of
 * the range, which is then written back to the anchors, so the value and the picture are tested
 * together. Later tests cover rounding, other directions, a disabled slider and one inside a
 * scrolling view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace engine {
namespace {

// A slider from 0 to 10 whose handle area spans x 100..300 (at y 100..120).
class SliderTest : public uitest::UiTest {
protected:
    void SetUp() override {
        GameObject& object = Element(root(), "Volume", {100, 100, 200, 20}).gameObject();
        object.AddComponent<Image>();
        GameObject& fillArea = Element(object, "FillArea", {0, 0, 200, 20}).gameObject();
        fill = &fillArea.CreateChild("Fill").AddComponent<RectTransform>();
        // With no size of its own, the fill covers just the span between its anchors, which the
        // slider moves. The handle below keeps a width of 20 around its anchor.
        fill->sizeDelta = {};
        GameObject& handleArea = Element(object, "HandleArea", {0, 0, 200, 20}).gameObject();
        handle = &handleArea.CreateChild("Handle").AddComponent<RectTransform>();
        handle->sizeDelta = {20, 0};
        handle->gameObject().AddComponent<Image>();
        slider = &object.AddComponent<Slider>();
        slider->maxValue = 10;
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { reported.push_back(v); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> reported;
};

TEST_F(SliderTest, PressAndDragSetTheValue) {
    // 50 of the 200 pixels are a quarter, so the value is 2.5 of 10. Four pixels more add 0.2.
    Press({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    MoveTo({154, 110});  // follows from the first pixel, no drag threshold
    EXPECT_FLOAT_EQ(slider->value(), 2.7f);
    MoveTo({250, 110});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.75f);
    EXPECT_NEAR(handle->CanvasBounds().Center().x, 250, 1e-3f);
    // Far past the right end and well above the slider: the value stops at 10, and the finger
    // keeps hold of it.
    MoveTo({900, 400});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Release({900, 400});
    // One report for each change, in order; the release changes nothing and so adds none.
    EXPECT_EQ(reported, (std::vector<float>{2.5f, 2.7f, 7.5f, 10}));
}

TEST_F(SliderTest, WholeNumbersRound) {
    slider->wholeNumbers = true;
    Press({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 2.5 rounds away from zero
    // (237 - 100) / 200 * 10 = 6.85, which rounds to 7.
    MoveTo({237, 110});
    EXPECT_FLOAT_EQ(slider->value(), 7);
    slider->SetValue(4.4f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.4f);
}

TEST_F(SliderTest, ReversedAndVerticalDirections) {
    // Counted from the right, a quarter of the way from the left is 0.75 of the range. The fill
    // grows from the right edge, from 0.25 to 1.
    slider->direction = SliderDirection::RIGHT_TO_LEFT;
    Press({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
    Release({150, 110});
    slider->direction = SliderDirection::BOTTOM_TO_TOP;
    // Now the height counts: 5 of the 20 pixels give a quarter. The x of 150 is the same as before
    // and must not matter.
    Press({150, 105});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
}

TEST_F(SliderTest, NonInteractableSlidersIgnoreThePointer) {
    slider->interactable = false;
    // A full press, drag and release; neither the value nor the list of reports may change.
    Drag({150, 110}, {250, 110}, 4);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(SliderTest, ASliderInAScrollViewTakesTheDrag) {
    GameObject& view = Element(root(), "View", {0, 0, 1280, 720}).gameObject();
    view.AddComponent<Image>();
    auto& content = Element(view, "Content", {0, 0, 2000, 720});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content;
    // Keeps the slider's local placement. The content starts at the screen's corner, so the slider
    // still spans x 100..300.
    slider->gameObject().SetParent(&content.gameObject(), false);
    Drag({150, 110}, {250, 110}, 5);
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // The content is 2000 wide in a view of 1280 and could have scrolled, so staying at 0 shows
    // that the slider alone took the drag.
    EXPECT_EQ(content.anchoredPosition, (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine
