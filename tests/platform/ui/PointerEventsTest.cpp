/*
 * Feeds mouse and touch input to buttons and checks which control, if any, receives the click. The
 * fixture's button counts its clicks, and tests place other controls, canvases, groups or masks
 * over or under it before tapping. Where controls overlap, the counters show both who took the
 * pointer and who was kept from it. Input set directly, rather than through helpers such as Tap,
 * is processed when the test next runs a frame.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

class PointerEventsTest : public uitest::UiTest {
protected:
    int clicks = 0;
    // Covers (100..300, 100..200), so `inside` is its centre and `outside` is well clear of it.
    // The counter is handed over by reference and must live as long as the button can be clicked.
    Button& button = MakeButton(root(), "Button", {100, 100, 200, 100}, clicks);
    const Vec2 inside{200, 150};
    const Vec2 outside{600, 500};
};

TEST_F(PointerEventsTest, PressAndReleaseInsideClicksOnce) {
    Tap(inside);
    EXPECT_EQ(clicks, 1);
    engine.RunFrames(5);
    EXPECT_EQ(clicks, 1);
}

// Both changes arrive before the frame runs. Looking just at whether the button is down at that
// moment would miss the click.
TEST_F(PointerEventsTest, PressAndReleaseWithinOneFrameStillClicks) {
    input().SetMousePosition(inside);
    input().SetMouseButton(0, true);
    input().SetMouseButton(0, false);
    engine.RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ReleasingAnywhereElseDoesNotClick) {
    Press(inside);
    Release(outside);
    EXPECT_EQ(clicks, 0);
    Press(outside);
    Release(inside);
    EXPECT_EQ(clicks, 0);
    // Leaving and coming back before the release is still a click, as on any button.
    Press(inside);
    MoveTo({150, 120});
    Release({190, 160});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, NonInteractableControlsCatchThePressWithoutClicking) {
    int behind = 0;
    Button& under = MakeButton(root(), "Under", {0, 0, 400, 400}, behind);
    // Passing false keeps the local placement, and since `under` starts at (0, 0) the button stays
    // where it was on screen.
    button.gameObject().SetParent(&under.gameObject(), false);  // now drawn over `under`
    button.interactable = false;
    Tap(inside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0) << "a disabled button still covers what is behind it";
    button.interactable = true;
    Tap(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, CanvasGroupsStopOrPassThePointer) {
    int behind = 0;
    MakeButton(root(), "Behind", {0, 0, 400, 400}, behind);
    GameObject& panel = Element(root(), "Panel", {0, 0, 1280, 720}).gameObject();
    // The panel is a later sibling than Behind, so moving the button into it puts the button in
    // front. The panel has no image and catches nothing itself.
    button.gameObject().SetParent(&panel, false);
    auto& group = panel.AddComponent<CanvasGroup>();

    // Not interactable still blocks: the press ends at the button and neither counter moves.
    // Turning off blocksRaycasts is what lets it reach the button behind.
    group.interactable = false;
    Tap(inside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0);

    group.interactable = true;
    group.blocksRaycasts = false;
    Tap(inside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 1) << "the pointer goes through to the button behind";
}

TEST_F(PointerEventsTest, HidingTheButtonDuringThePressCancelsTheClick) {
    Press(inside);
    button.gameObject().SetActive(false);
    // The frame has to run while the button is hidden for the press to be dropped. By the release
    // the button is back under the pointer, so its position alone would allow a click.
    engine.RunFrames(1);
    button.gameObject().SetActive(true);
    Release(inside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEventsTest, TheTopMostControlTakesThePress) {
    int front = 0, laterCanvas = 0;
    MakeButton(root(), "Front", {150, 120, 100, 60}, front);  // a later sibling draws on top
    UiCanvas& below = MakeCanvas("Below", -1);               // joins later but sorts under
    MakeButton(below.gameObject(), "Hidden", {0, 0, 1280, 720}, laterCanvas);
    Tap(inside);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(laterCanvas, 0);
    // Front covers (150..250, 120..180), which leaves this corner to the first button.
    Tap({110, 110});  // only the first button is there
    EXPECT_EQ(clicks, 1);
    Tap(outside);
    EXPECT_EQ(laterCanvas, 1);
}

TEST_F(PointerEventsTest, OverlayCanvasesCoverWorldCanvases) {
    Camera camera(1280, 720);
    GameObject& worldObject = engine.world().Create("WorldCanvas");
    worldObject.AddComponent<RectTransform>().sizeDelta = {1000, 1000};  // covers the whole view
    auto& worldCanvas = worldObject.AddComponent<UiCanvas>();
    worldCanvas.renderMode = CanvasRenderMode::WORLD;
    worldCanvas.worldCamera = &camera;
    // Sorting order doesn't lift a world canvas over an overlay one: even at 100 it gets the tap
    // just where the overlay has no control.
    worldCanvas.sortingOrder = 100;
    int inWorld = 0;
    auto& worldButton = worldObject.CreateChild("Button").AddComponent<RectTransform>();
    // Anchors on opposite corners with no extra size make the button fill the whole canvas.
    worldButton.SetAnchors({0, 0}, {1, 1});
    worldButton.sizeDelta = {};
    worldButton.gameObject().AddComponent<Image>();
    worldButton.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++inWorld; });

    Tap(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(inWorld, 0);
    Tap(outside);
    EXPECT_EQ(inWorld, 1);
}

TEST_F(PointerEventsTest, EveryFingerIsItsOwnPointer) {
    input().SetTouchSupported(true);
    int other = 0;
    MakeButton(root(), "Other", {500, 100, 200, 100}, other);
    // Finger ids are arbitrary numbers, not positions in a list. Finger 7 goes down and up while 3
    // is held, so a press kept in one shared place would be lost or given to the wrong button.
    input().TouchDown(3, inside);
    engine.RunFrames(1);
    input().TouchDown(7, {600, 150});
    engine.RunFrames(1);
    input().TouchUp(7, {600, 150});
    engine.RunFrames(1);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(clicks, 0) << "finger 3 is still down";
    input().TouchUp(3, inside);
    engine.RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, PressedButtonsShowThePressedTint) {
    // Without a fade the tint jumps to its target, so exact comparison works.
    button.colors.fadeDuration = 0;
    button.colors.pressed = {0.5f, 0.5f, 0.5f, 1};
    auto* image = button.GetComponent<Image>();
    MoveTo(inside);
    EXPECT_EQ(button.CurrentState(), SelectionState::HIGHLIGHTED);
    Press(inside);
    EXPECT_EQ(button.CurrentState(), SelectionState::PRESSED);
    EXPECT_EQ(image->tint, button.colors.pressed);
    Release(inside);
    // After the release the mouse still hovers and the button would be highlighted; it has to
    // leave before NORMAL can be expected.
    MoveTo(outside);
    EXPECT_EQ(button.CurrentState(), SelectionState::NORMAL);
    EXPECT_EQ(image->tint, button.colors.normal);
    button.interactable = false;
    engine.RunFrames(1);
    EXPECT_EQ(image->tint, button.colors.disabled);
}

TEST_F(PointerEventsTest, ReportsWhetherAFingerIsOverAControl) {
    EventSystem& events = *EventSystem::current();
    auto& label = Element(root(), "Label", {700, 100, 200, 100}).gameObject().AddComponent<Text>();
    label.SetText("Gold");
    input().SetTouchSupported(true);
    input().TouchDown(0, inside);
    input().TouchDown(1, outside);
    input().TouchDown(2, {800, 150});
    // No frame has run since the touches, so these answers come from the current input and not
    // from the last processed frame.
    EXPECT_TRUE(events.IsPointerOverControl(0));
    EXPECT_FALSE(events.IsPointerOverControl(1));
    EXPECT_FALSE(events.IsPointerOverControl(2)) << "labels let the pointer through";
    EXPECT_FALSE(events.IsPointerOverControl(9)) << "no such finger";
    EXPECT_TRUE(events.IsPointerOverGameObject());

    // Drops the fingers, so the remaining answers can come from the mouse alone.
    input().Clear();
    input().SetMousePosition(inside);
    EXPECT_TRUE(events.IsPointerOverGameObject());
    EXPECT_TRUE(events.IsPointerOverControl(Input::MOUSE_FINGER_ID));
    input().SetMousePosition(outside);
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(PointerEventsTest, MasksHideTheirContentFromThePointer) {
    GameObject& viewport = Element(root(), "Viewport", {100, 100, 100, 100}).gameObject();
    viewport.AddComponent<RectMask>();
    button.gameObject().SetParent(&viewport, false);  // spans (200..400, 200..300), outside the mask
    // The button now spans (150..350, 150..250), and the mask leaves just the square from (150,
    // 150) to (200, 200) open to the pointer.
    button.GetComponent<RectTransform>()->anchoredPosition = {50, 50};
    EXPECT_TRUE(EventSystem::current()->RaycastAll({300, 250}).empty());
    Tap({300, 250});
    EXPECT_EQ(clicks, 0);
    Tap({180, 180});  // inside both the button and the mask
    EXPECT_EQ(clicks, 1);
}

// At scale 0 the whole button collapses onto its corner at (100, 100), and screen points have no
// way back into its local space. The second tap hits that very point and must still find nothing.
TEST_F(PointerEventsTest, ElementsScaledToNothingCatchNothing) {
    button.transform().localScale = {0, 0, 1};
    Tap(inside);
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
