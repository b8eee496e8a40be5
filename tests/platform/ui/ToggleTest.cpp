/*
 * Checks how a Toggle flips, shows its check mark and reports changes, alone and inside a
 * ToggleGroup. MakeToggle builds a toggle with a child check image and a listener that appends to
 * the shared changes list, so tests can compare both the states and the order of notifications.
 * Taps go through the pointer at the centre of the toggle's canvas bounds, after a first frame in
 * which the toggles and their group take up their starting state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {
namespace {

class ToggleTest : public uitest::UiTest {
protected:
    Toggle& MakeToggle(const std::string& name, float x) {
        GameObject& object = Element(root(), name, {x, 100, 80, 80}).gameObject();
        object.AddComponent<Image>();
        auto& check = Element(object, "Check", {10, 10, 60, 60}).gameObject().AddComponent<Image>();
        auto& toggle = object.AddComponent<Toggle>();
        toggle.graphic = &check;
        // The name is captured by value because the listener outlives this call; an entry reads
        // like "Music on".
        toggle.onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    static Vec2 Centre(const Toggle& t) { return t.GetComponent<RectTransform>()->CanvasBounds().Center(); }

    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckOnlyWhileOn) {
    Toggle& toggle = MakeToggle("Music", 100);
    // The first frame starts the toggle, which hides the check image that was created enabled.
    engine.RunFrames(1);
    EXPECT_FALSE(toggle.graphic->enabled());
    Tap(Centre(toggle));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic->enabled());
    Tap(Centre(toggle));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Music on", "Music off"}));
    // The state and the check mark change here, but the list stays at two entries because no
    // listener is called.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.graphic->enabled());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, ACheckMarkAssignedWhileItRunsFollowsIsOn) {
    Toggle& toggle = MakeToggle("Music", 100);
    engine.RunFrames(1);  // started, off
    GameObject& object = toggle.gameObject();
    auto& fresh = Element(object, "NewCheck", {20, 20, 40, 40}).gameObject().AddComponent<Image>();
    ASSERT_TRUE(fresh.enabled());
    toggle.graphic = &fresh;
    engine.RunFrames(1);
    EXPECT_FALSE(fresh.enabled()) << "hidden before the frame is drawn, the toggle being off";

    // Now the other direction: an image hidden beforehand must be shown by SetGraphic itself, with
    // no frame in between.
    toggle.SetIsOn(true);
    auto& hidden = Element(object, "HiddenCheck", {20, 20, 40, 40}).gameObject().AddComponent<Image>();
    hidden.SetEnabled(false);
    toggle.SetGraphic(&hidden);
    EXPECT_TRUE(hidden.enabled()) << "shown at once, the toggle being on";
    toggle.SetIsOn(false);
    EXPECT_FALSE(hidden.enabled());
    EXPECT_TRUE(fresh.enabled()) << "a replaced check mark is left as it was, shown";
}

class ToggleGroupTest : public ToggleTest {
protected:
    void SetUp() override {
        group = &root().AddComponent<ToggleGroup>();
        for (const char* name : {"Attack", "Defend", "Garrison"}) {
            // Positions grow with the list, so the toggles sit at x 100, 200 and 300; at 80 wide
            // they do not overlap and a tap reaches just one.
            toggles.push_back(&MakeToggle(name, 100.0f + 100.0f * static_cast<float>(toggles.size())));
            toggles.back()->SetGroup(group);
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* t : toggles) states.push_back(t->isOn());
        return states;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, KeepsExactlyOneOn) {
    engine.RunFrames(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false})) << "the first is turned on at start";
    // Drop what the start recorded, so the list below holds only the two changes the tap makes.
    changes.clear();

    Tap(Centre(*toggles[2]));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Attack off", "Garrison on"}));

    Tap(Centre(*toggles[2]));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true})) << "the one that is on stays on";
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn());

    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
}

TEST_F(ToggleGroupTest, MaySwitchOffWhenAllowed) {
    group->allowSwitchOff = true;
    engine.RunFrames(1);
    EXPECT_FALSE(group->AnyTogglesOn());
    Tap(Centre(*toggles[0]));
    Tap(Centre(*toggles[0]));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, AHiddenToggleLeavesTheGroup) {
    engine.RunFrames(1);
    toggles[0]->gameObject().SetActive(false);
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn()) << "not a member while hidden";
    toggles[0]->gameObject().SetActive(true);
    // Attack was hidden while on and Defend was turned on meanwhile; turning Garrison on must
    // leave both off, which shows Attack is a member again.
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

TEST_F(ToggleGroupTest, CopiesJoinTheCopiedGroup) {
    engine.RunFrames(1);
    // Copying the root copies the group and its toggles together, so references inside the copy
    // must point to its own parts and not back to the original.
    GameObject& copy = engine.world().Instantiate(root());
    auto copies = copy.GetComponentsInChildren<Toggle>();
    auto* copiedGroup = copy.GetComponent<ToggleGroup>();
    ASSERT_EQ(copies.size(), 3u);
    for (Toggle* t : copies) EXPECT_EQ(t->group(), copiedGroup);
    copies[1]->SetIsOn(true);
    EXPECT_FALSE(copies[0]->isOn());
    EXPECT_TRUE(toggles[0]->isOn()) << "the original group is untouched";
    EXPECT_NE(copies[1]->graphic, toggles[1]->graphic);
}

}  // namespace
}  // namespace engine
