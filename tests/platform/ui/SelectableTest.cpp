// The state tints of buttons and toggles as a mouse drives them (its left button is the first
// touch on a machine without a touch screen), and as fingers do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

// A button at x 100..300, y 100..200, with distinct tints that change at once.
class SelectableTest : public uitest::UiTest {
protected:
    // Runs after the member initializers below, so the button already exists when its tints are
    // set.
    SelectableTest() { Tints(button); }

    // Without a fade the tint reaches its new colour in a single frame, so tests can compare
    // colours exactly. The normal colour keeps its default, and the others differ from one another
    // so that a wrong state shows.
    static void Tints(Selectable& control) {
        control.colors.fadeDuration = 0;
        control.colors.highlighted = {0.9f, 0.9f, 0.9f, 1};
        control.colors.pressed = {0.5f, 0.5f, 0.5f, 1};
        control.colors.disabled = {0.3f, 0.3f, 0.3f, 0.5f};
    }
    Color Tint() const { return button.GetComponent<Image>()->tint; }

    // Must stay declared above the button: members are initialized in order of declaration, and
    // MakeButton receives this counter.
    int clicks = 0;
    Button& button = MakeButton(root(), "Button", {100, 100, 200, 100}, clicks);
    const Vec2 inside{200, 150};
    const Vec2 outside{600, 500};
};

TEST_F(SelectableTest, AMousePressShowsAtOnceWithoutHoveringFirst) {
    Press(inside);  // the mouse arrives and presses in the same frame
    EXPECT_EQ(button.CurrentState(), SelectionState::PRESSED);
    EXPECT_EQ(Tint(), button.colors.pressed);
    // The pointer stays where it was, so the release leads to the highlighted tint and not to the
    // normal one.
    Release(inside);
    EXPECT_EQ(Tint(), button.colors.highlighted) << "the mouse still hovers";
    MoveTo(outside);
    EXPECT_EQ(Tint(), button.colors.normal);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, TheTintDoesNotDependOnWhichJoinedTheWorldFirst) {
    // A screen built before its event system: the button updates before the events arrive.
    engine.world().Destroy(EventSystem::current()->gameObject());
    // A frame without an event system; the control has to get through it and then work with the
    // one added later.
    engine.RunFrames(1);
    engine.world().Create("LateEventSystem").AddComponent<EventSystem>();
    engine.RunFrames(1);
    // The button has been in the world longer than the new event system. If its tint were settled
    // before the event arrived, it would show the press a frame late.
    Press(inside);
    EXPECT_EQ(Tint(), button.colors.pressed) << "drawn pressed in the frame of the press";
    Release(outside);
    EXPECT_EQ(Tint(), button.colors.normal);
}

TEST_F(SelectableTest, DraggingOffAndBackOnFollowsThePointer) {
    Press(inside);
    // The press remains held by the button while the pointer is away, but the pressed tint needs
    // both the hold and the pointer over it.
    MoveTo(outside);
    EXPECT_EQ(Tint(), button.colors.normal) << "held, but not over it";
    MoveTo({250, 180});
    EXPECT_EQ(Tint(), button.colors.pressed) << "back over it while held";
    MoveTo(outside);
    // Letting go outside ends the hold without a click, so coming back merely highlights.
    Release(outside);
    EXPECT_EQ(Tint(), button.colors.normal);
    MoveTo(inside);
    EXPECT_EQ(Tint(), button.colors.highlighted) << "the press is over, hovering highlights again";
    EXPECT_EQ(clicks, 0);
}

TEST_F(SelectableTest, PressingElsewhereAndMovingOverOnlyHighlights) {
    // The press begins on nothing of the button's, so moving over it can neither press it nor, on
    // release, click it.
    Press(outside);
    MoveTo(inside);
    EXPECT_EQ(Tint(), button.colors.highlighted);
    Release(inside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SelectableTest, NonInteractableControlsShowTheDisabledTintWhateverThePointerDoes) {
    MoveTo(inside);
    // Changed while the mouse is already over the button, so the disabled tint has to replace the
    // highlighted one without any new pointer event.
    button.interactable = false;
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.disabled);
    Press(inside);
    EXPECT_EQ(Tint(), button.colors.disabled);
    Release(inside);
    EXPECT_EQ(clicks, 0);
    // The hover is remembered while the control is disabled. The highlight returns without the
    // mouse leaving and entering again.
    button.interactable = true;
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.highlighted) << "the mouse never left";
}

TEST_F(SelectableTest, AGroupThatForbidsInteractionDisablesTheTint) {
    // The group sits on the canvas root, above the button, and is changed with no event sent to
    // the button itself. A frame is run each time because the tint is read, not the state.
    auto& group = root().AddComponent<CanvasGroup>();
    group.interactable = false;
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.disabled);
    group.interactable = true;
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.normal);
}

TEST_F(SelectableTest, GroupsAddedSwitchedOrDestroyedAboveAControlTakeEffectAtOnce) {
    GameObject& panel = Element(root(), "Panel", {0, 0, 640, 480}).gameObject();
    button.gameObject().SetParent(&panel);
    engine.RunFrames(1);
    auto& group = panel.AddComponent<CanvasGroup>();
    group.interactable = false;
    // Asked without running a frame: the state must take account of a group that was only just
    // added. The same goes for the switches and the destruction below.
    EXPECT_EQ(button.CurrentState(), SelectionState::DISABLED);
    group.SetEnabled(false);
    EXPECT_EQ(button.CurrentState(), SelectionState::NORMAL);
    group.SetEnabled(true);
    auto& outer = root().AddComponent<CanvasGroup>();
    outer.interactable = false;
    // The inner group now allows interaction and the outer one does not. One refusal anywhere up
    // the chain is enough.
    group.interactable = true;
    EXPECT_EQ(button.CurrentState(), SelectionState::DISABLED) << "the outer group forbids it";
    // Makes this group the last one consulted, so the refusal above it no longer counts.
    group.ignoreParentGroups = true;
    EXPECT_EQ(button.CurrentState(), SelectionState::NORMAL);
    group.ignoreParentGroups = false;
    // The inner group listens to its parents again, so NORMAL now depends on the destroyed group
    // being left out immediately.
    engine.world().Destroy(outer);
    EXPECT_EQ(button.CurrentState(), SelectionState::NORMAL) << "gone before the end of the frame";
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.normal);
}

TEST_F(SelectableTest, MovingAControlOrItsParentInAndOutOfAGroupFollowsTheNewPlace) {
    GameObject& locked = Element(root(), "Locked", {0, 0, 640, 480}).gameObject();
    locked.AddComponent<CanvasGroup>().interactable = false;
    GameObject& holder = Element(root(), "Holder", {0, 0, 640, 480}).gameObject();
    engine.RunFrames(1);
    // The button comes under a group that forbids interaction without any group having changed, so
    // the move itself must make it look again.
    button.gameObject().SetParent(&locked);
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.disabled);
    button.gameObject().SetParent(&holder);
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.normal);
    // This time the button keeps its own parent and an ancestor moves. The groups above it are
    // different all the same.
    holder.SetParent(&locked);
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.disabled) << "its parent moved under the group";
}

TEST_F(SelectableTest, APictureAddedOrDestroyedLaterBecomesOrStopsBeingTheTarget) {
    GameObject& object = Element(root(), "Bare", {400, 100, 80, 80}).gameObject();
    auto& bare = object.AddComponent<Button>();
    Tints(bare);
    // Gives the button a tint unlike that of a new picture, so the check further down proves that
    // the tint was applied to the late arrival.
    bare.interactable = false;
    engine.RunFrames(1);
    EXPECT_EQ(bare.TargetGraphic(), nullptr);
    auto& picture = object.AddComponent<Image>();
    engine.RunFrames(1);
    EXPECT_EQ(bare.TargetGraphic(), &picture);
    EXPECT_EQ(picture.tint, bare.colors.disabled);
    engine.world().Destroy(picture);
    // No frame has run since the destruction; the button must not hand out a picture that is on
    // its way out.
    EXPECT_EQ(bare.TargetGraphic(), nullptr);
}

TEST_F(SelectableTest, ACopyFindsItsOwnPictureAndGroups) {
    GameObject& locked = Element(root(), "Locked", {0, 0, 640, 480}).gameObject();
    locked.AddComponent<CanvasGroup>().interactable = false;
    engine.RunFrames(1);  // the original has looked up its picture and groups
    // The copy is placed under the locked group while the original stays outside. Had it taken
    // over what the original looked up, it would tint the original's picture and report NORMAL.
    auto* copy = engine.world().Instantiate(button.gameObject(), &locked).GetComponent<Button>();
    EXPECT_EQ(copy->TargetGraphic(), copy->GetComponent<Image>());
    EXPECT_EQ(copy->CurrentState(), SelectionState::DISABLED);
    EXPECT_EQ(button.CurrentState(), SelectionState::NORMAL);
}

TEST_F(SelectableTest, ASwitchedOffControlStartsAfreshWhenShownAgain) {
    Press(inside);
    // Hidden in the middle of a press, so both the release and the move away happen while the
    // button is off. Neither the hold nor the hover may survive until it is shown again.
    button.gameObject().SetActive(false);
    Release(inside);
    MoveTo(outside);
    button.gameObject().SetActive(true);
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.normal);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SelectableTest, TogglesShowTheSameStatesOnTheirBackground) {
    GameObject& object = Element(root(), "Sound", {400, 100, 80, 80}).gameObject();
    auto& background = object.AddComponent<Image>();
    auto& check = Element(object, "Check", {10, 10, 60, 60}).gameObject().AddComponent<Image>();
    auto& toggle = object.AddComponent<Toggle>();
    // The check mark has an Image too, so the toggle has two pictures and must tint the one on its
    // own object.
    toggle.graphic = &check;
    Tints(toggle);
    // (440, 140) is the middle of the toggle and also lies on the check mark, which is its child.
    // The press still has to reach the toggle.
    Press({440, 140});
    EXPECT_EQ(background.tint, toggle.colors.pressed);
    EXPECT_EQ(check.tint, Color{}) << "the check mark is not the target";
    Release({440, 140});
    // The release over the toggle completes the click, which switches it on.
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(background.tint, toggle.colors.highlighted);
}

TEST_F(SelectableTest, EachFingerKeepsItsOwnHoldOnAControl) {
    input().SetTouchSupported(true);
    input().TouchDown(1, inside);
    engine.RunFrames(1);
    // A second finger lands within the same button while the first is still down. Lifting it must
    // not end the first finger's hold.
    input().TouchDown(2, {120, 120});
    engine.RunFrames(1);
    input().TouchUp(2, {120, 120});
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.pressed) << "finger 1 still holds it";
    input().TouchUp(1, inside);
    engine.RunFrames(1);
    EXPECT_EQ(Tint(), button.colors.normal) << "no finger hovers on a touch screen once lifted";
    // Each finger went down and up over the button, so each makes a click of its own.
    EXPECT_EQ(clicks, 2);
}

TEST_F(SelectableTest, CopiesOfAPressedControlAreNotPressed) {
    Press(inside);
    // Copied while the original is held down. The press belongs to the original alone, and the
    // copy starts in the normal state.
    GameObject& copy = engine.world().Instantiate(button.gameObject());
    auto* copied = copy.GetComponent<Button>();
    engine.RunFrames(1);
    EXPECT_EQ(copied->CurrentState(), SelectionState::NORMAL);
    EXPECT_EQ(button.CurrentState(), SelectionState::PRESSED);
}

}  // namespace
}  // namespace engine
