/*
 * Drives animated UI panels frame by frame and checks their state, the values their tracks wrote
 * and the events they reported. MakePanel builds a panel on the shared controller and records its
 * events; a test then sets parameters or calls Play, runs a counted number of frames and reads the
 * components back. A frame is 1/60 s, and a parameter change takes one frame to become a
 * transition before the new state's clock runs, which explains the extra frame in many counts. A
 * separate table of faulty controllers checks the file and field named in the error.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "../../CaseNames.h"
#include "UiTestSupport.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {
namespace {

// A panel (with a canvas group and an icon) that opens, closes and blinks.
class AnimatorTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UseFixtureContent();
        controller = std::make_shared<const AnimatorController>(
            AnimatorController::FromJson(Resources::Load("UI/PanelAnimator")->Reader()));
    }
    // The listener is added after the default state has started, so the record holds just what the
    // test itself causes. Entries carry the panel's name, as in "Panel:Opened", which keeps
    // several panels apart in one list.
    Animator& MakePanel(const std::string& name) {
        RectTransform& rect = Element(root(), name, {0, 0, 300, 200});
        GameObject& object = rect.gameObject();
        object.AddComponent<CanvasGroup>();
        Element(object, "Icon", {10, 10, 50, 50}).gameObject().AddComponent<Image>();
        auto& animator = object.AddComponent<Animator>();
        animator.controller = controller;
        // Enabling starts the default state; the controller came after the component.
        animator.SetEnabled(false);
        animator.SetEnabled(true);
        animator.onEvent.AddListener([this, name](const std::string& event) { events.push_back(name + ":" + event); });
        return animator;
    }
    static float Alpha(const Animator& a) { return a.GetComponent<CanvasGroup>()->alpha; }
    // The child is looked up again on each call, so tests that destroy or rename the icon get the
    // present one. It must exist, because the result is dereferenced at once.
    static GameObject& Icon(const Animator& a) { return *a.gameObject().FindChild("Icon"); }

    // One const controller serves all the panels of a test; the current state, clock and
    // parameters belong to each Animator, as the game time and real time panels show.
    std::shared_ptr<const AnimatorController> controller;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, StartsInTheDefaultState) {
    Animator& panel = MakePanel("Panel");
    EXPECT_EQ(panel.CurrentState(), "Hidden");
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
}

// The first frame takes the transition and leaves the new state at time 0, so alpha is still 0.
// The fade then runs for 30 frames: 15 of them are 0.25 s and give alpha 0.5.
TEST_F(AnimatorTest, ABoolParameterOpensThePanelOverTime) {
    Animator& panel = MakePanel("Panel");
    panel.SetBool("IsVisible", true);
    engine.RunFrames(1);
    EXPECT_EQ(panel.CurrentState(), "Shown");
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
    engine.RunFrames(15);  // a quarter second
    EXPECT_NEAR(Alpha(panel), 0.5f, 1e-4f);
    // The slide covers the same 0.5 s as the fade but follows a curve, so its halfway value can't
    // be worked out from alpha.
    EXPECT_NEAR(panel.GetComponent<RectTransform>()->anchoredPosition.y, -25, 1e-3f) << "eased out";
    EXPECT_TRUE(events.empty());
    engine.RunFrames(15);
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_FLOAT_EQ(panel.GetComponent<RectTransform>()->anchoredPosition.y, 0);
    // Another half second in the same state must not report the event a second time; the list is
    // compared whole for that reason.
    engine.RunFrames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"Panel:Opened"}));

    // Closing has no fade: the frame that takes the transition also applies the first values of
    // Hidden, so alpha drops from 1 to 0 at once.
    panel.SetBool("IsVisible", false);
    engine.RunFrames(1);
    EXPECT_EQ(panel.CurrentState(), "Hidden");
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceAndIsUsedUp) {
    Animator& panel = MakePanel("Panel");
    panel.SetBool("IsVisible", true);
    // One frame for the transition and 30 for the fade leave the panel fully open, with 9 to
    // spare, before the trigger is set.
    engine.RunFrames(40);
    panel.SetTrigger("Blink");
    engine.RunFrames(1);
    EXPECT_EQ(panel.CurrentState(), "Blink");
    // Taking the transition clears the trigger. If it stayed set, the panel could blink again
    // after returning to Shown.
    EXPECT_FALSE(panel.IsTriggerSet("Blink"));
    engine.RunFrames(12);  // 0.2 s in
    EXPECT_NEAR(Icon(panel).transform().localScale.x, 1.5f, 1e-4f);
    const Color halfway = Icon(panel).GetComponent<Image>()->color;
    EXPECT_NEAR(halfway.g, 0.5f, 1e-4f);
    EXPECT_NEAR(halfway.r, 1, 1e-4f);
    // This makes 23 frames in Blink, one short of its 24 frames or 0.4 s, so the two checks around
    // the next frame pin the exit to a single frame.
    engine.RunFrames(11);
    EXPECT_EQ(panel.CurrentState(), "Blink");
    engine.RunFrames(1);  // the end of the state: its exit time
    EXPECT_EQ(panel.CurrentState(), "Shown");
    EXPECT_FLOAT_EQ(Icon(panel).transform().localScale.x, 1);
}

// Both panels take their transition although game time stands still; what the pause stops is the
// clock inside the state. In 31 frames the real time panel spends one on the transition and 30 on
// the whole fade, while the other stays at alpha 0.
TEST_F(AnimatorTest, RealTimeAnimatorsKeepMovingWhileThePauseHoldsGameTime) {
    Animator& onGameTime = MakePanel("GamePanel");
    Animator& onRealTime = MakePanel("PausePanel");
    onRealTime.useUnscaledTime = true;
    Time::SetTimeScale(0);
    onGameTime.SetBool("IsVisible", true);
    onRealTime.SetBool("IsVisible", true);
    engine.RunFrames(31);
    EXPECT_EQ(onGameTime.CurrentState(), "Shown");
    EXPECT_FLOAT_EQ(Alpha(onGameTime), 0);
    EXPECT_FLOAT_EQ(Alpha(onRealTime), 1);
    // The time scale is static state outside the fixture, so it goes back to 1 here. The checks
    // above are EXPECTs, which don't leave the test when they fail, so this line is still reached.
    Time::SetTimeScale(1);
    engine.RunFrames(15);
    EXPECT_NEAR(Alpha(onGameTime), 0.5f, 1e-4f);
}

// Play enters the state directly, with no frame spent on a transition, so all 150 frames count.
// The state time wraps at the loop length of 1 s: 2.5 s in, it reads 0.5. The beat at time 0 is
// reported too, which makes three rather than two.
TEST_F(AnimatorTest, LoopingStatesReportTheirEventsEveryLoop) {
    Animator& panel = MakePanel("Panel");
    panel.Play("Pulse");
    engine.RunFrames(150);  // 2.5 s: the beats at 0, 1 and 2
    EXPECT_EQ(events, (std::vector<std::string>{"Panel:Beat", "Panel:Beat", "Panel:Beat"}));
    EXPECT_NEAR(panel.StateTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, PlayJumpsIntoAStateAndEnablingStartsAfresh) {
    Animator& panel = MakePanel("Panel");
    // The start position is a fraction of the state's length, not seconds: 0.5 s into Shown the
    // fade would be complete and alpha 1. The pose is applied inside Play, before a frame runs.
    panel.Play("Shown", 0.5f);
    EXPECT_NEAR(Alpha(panel), 0.5f, 1e-4f);
    // Setting the bool first proves that enabling resets parameters as well as the state. Were it
    // kept, the next frame would open the panel again.
    panel.SetBool("IsVisible", true);
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    EXPECT_EQ(panel.CurrentState(), "Hidden");
    EXPECT_FALSE(panel.GetBool("IsVisible"));
    EXPECT_FLOAT_EQ(Alpha(panel), 0);
}

// An alpha track writes to the canvas group when there is one and otherwise to the image on the
// same object. Targets found earlier must not be kept once components or children are destroyed,
// added or renamed.
TEST_F(AnimatorTest, TracksFollowTheirTargetsAsTheTreeChanges) {
    Animator& panel = MakePanel("Panel");
    auto& picture = panel.gameObject().AddComponent<Image>();
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(picture.color.a, 1) << "the group takes the fade";
    engine.world().Destroy(*panel.GetComponent<CanvasGroup>());
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(picture.color.a, 0) << "without a group the picture fades";

    GameObject& spare = Element(panel.gameObject(), "Spare", {10, 10, 50, 50}).gameObject();
    panel.Play("Blink");
    engine.RunFrames(6);
    engine.world().Destroy(Icon(panel));
    // For this frame no child is called Icon, so the blink runs on without a target. Its clock
    // still advances: 6 + 1 + 5 frames make the 12 that put the new icon halfway.
    engine.RunFrames(1);
    GameObject& newIcon = Element(panel.gameObject(), "Icon", {10, 10, 50, 50}).gameObject();
    const Image& newPicture = newIcon.AddComponent<Image>();
    engine.RunFrames(5);  // 0.2 s in: half way to red
    EXPECT_NEAR(newPicture.color.g, 0.5f, 1e-4f) << "the new icon takes over the blink";
    newIcon.name = "Retired";
    spare.name = "Icon";
    engine.RunFrames(1);
    // Scale peaks at 1.5 on frame 12 and returns to 1 on frame 24, losing 0.5 / 12 a frame; this
    // is frame 13. The retired icon keeps the last value written to it.
    EXPECT_NEAR(spare.transform().localScale.x, 1.5f - 0.5f / 12, 1e-4f) << "the renamed one is the icon now";
    EXPECT_FLOAT_EQ(newIcon.transform().localScale.x, 1.5f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    Animator& panel = MakePanel("Panel");
    LogCapture log;
    panel.SetBool("Visible", true);
    // IsVisible exists but is a bool, so asking for it as a trigger counts as an unknown name.
    panel.SetTrigger("IsVisible");
    panel.Play("Open");
    EXPECT_TRUE(log.Contains("[ERROR][UI] Animator on Panel has no bool parameter \"Visible\""));
    EXPECT_TRUE(log.Contains("has no trigger parameter \"IsVisible\""));
    EXPECT_TRUE(log.Contains("has no state \"Open\""));
    engine.RunFrames(1);
    EXPECT_EQ(panel.CurrentState(), "Hidden");
}

// A controller text with one mistake, and the path of the field that the error must name. Array
// entries appear by index from 0, as in "states[1].name".
struct ControllerError {
    const char* json;
    const char* field;
};

class AnimatorControllerErrors : public ::testing::TestWithParam<ControllerError> {};

TEST_P(AnimatorControllerErrors, NameTheFileAndField) {
    // Parsing stays outside the try block, so the handler below judges just the errors raised
    // while building the controller.
    const nlohmann::json json = ContentReader::Parse(GetParam().json, "UI/Broken.json");
    try {
        AnimatorController::FromJson(ContentReader(json, "UI/Broken.json"));
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "UI/Broken.json");
        EXPECT_EQ(error.field(), GetParam().field) << error.what();
    }
}

// The blame falls where an author would look: on the second of two equal names, on the key whose
// time goes backwards (0.5 after 1), and on a duration of 0.1 that ends before an event at 0.5. A
// transition with neither a condition nor an exit time is refused as a whole. The index goes into
// the case name, so two cases may blame the same field.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorControllerErrors,
    ::testing::Values(
        ControllerError{R"({})", "states"},
        ControllerError{R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1].name"},
        ControllerError{R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState"},
        ControllerError{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
                        "transitions[0].to"},
        ControllerError{R"({"parameters": {"Go": "trigger"}, "states": [{"name": "A"}],
                           "transitions": [{"from": "any", "to": "A", "when": {"Go": true}}]})",
                        "transitions[0].when.Go"},
        ControllerError{R"({"parameters": {"Go": "number"}, "states": [{"name": "A"}]})", "parameters.Go"},
        ControllerError{R"({"states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A"}]})",
                        "transitions[0]"},
        ControllerError{R"({"states": [{"name": "A", "tracks": [{"property": "glow", "keys": []}]}]})",
                        "states[0].tracks[0].property"},
        ControllerError{R"({"states": [{"name": "A", "tracks": [{"property": "alpha",
                           "keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}]}]})",
                        "states[0].tracks[0].keys[1].time"},
        ControllerError{
            R"({"states": [{"name": "A", "tracks": [{"property": "color", "keys": [{"time": 0, "value": 1}]}]}]})",
            "states[0].tracks[0].keys[0].value"},
        ControllerError{R"({"states": [{"name": "A", "tracks": [{"property": "alpha",
                           "keys": [{"time": 0, "value": 1, "ease": "wobbly"}]}]}]})",
                        "states[0].tracks[0].keys[0].ease"},
        ControllerError{R"({"states": [{"name": "A", "duration": 0.1, "events": [{"time": 0.5, "name": "E"}]}]})",
                        "states[0].duration"}),
    [](const auto& info) { return casenames::CaseName(info.index, info.param.field); });

}  // namespace
}  // namespace engine
