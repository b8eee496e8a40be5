/*
 * Checks a screen of five tabs, where choosing a kind shows its button and two panels, hides the
 * other kinds' and runs the chosen button's click. The fixture builds the screen by hand and
 * counts clicks per kind; the tests then choose tabs on it, on a copy of it, and from within a
 * button's own click.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "battle_ui/UnitButtonsScript.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace {

// One tab: its index in the fixture's arrays and the method that chooses it.
struct TabCase {
    std::string name;
    int kind;
    void (UnitButtonsScript::*choose)();
};

// Five tab buttons that count their clicks, and each kind's two panels.
class TabScreen : public testing::Test {
protected:
    TabScreen() {
        engine::World& world = engine.world();
        engine::GameObject& screen = world.Create("Tabs");
        tabs = &screen.AddComponent<UnitButtonsScript>();
        // Addresses of the script's fields, so one loop can fill them by index. The three arrays
        // must keep the same order, which is also the order of TabCase::kind: index 2 is the
        // archer in all of them.
        engine::Button** buttons[] = {&tabs->peasant, &tabs->berserk, &tabs->archer, &tabs->valkyrie, &tabs->druid};
        engine::GameObject** firsts[] = {&tabs->peasantSkin1, &tabs->berserkSkin1, &tabs->archerSkin1,
                                         &tabs->valkyrieSkin1, &tabs->druidSkin1};
        engine::GameObject** seconds[] = {&tabs->peasantSkin2, &tabs->berserkSkin2, &tabs->archerSkin2,
                                          &tabs->valkyrieSkin2, &tabs->druidSkin2};
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            *buttons[i] = &screen.CreateChild("Button" + n).AddComponent<engine::Button>();
            (*buttons[i])->onClick.AddListener([this, i] { ++clicks[i]; });
            *firsts[i] = &screen.CreateChild("First" + n);
            *seconds[i] = &screen.CreateChild("Second" + n);
        }
    }
    engine::GameObject& ButtonOf(int kind) const { return screenChild("Button", kind); }
    // Finds a child by the name the constructor gave it, such as "First3", so the checks don't go
    // through the script's own fields.
    engine::GameObject& screenChild(const std::string& prefix, int kind) const {
        return *tabs->gameObject().FindChild(prefix + std::to_string(kind));
    }

    engine::Engine engine;
    UnitButtonsScript* tabs = nullptr;
    std::array<int, 5> clicks{};
};

// Adds the parameter to the fixture here, so the plain tests below can use TabScreen without one.
class UnitTabs : public TabScreen, public testing::WithParamInterface<TabCase> {};

TEST_P(UnitTabs, ShowOnlyTheChosenKindAndRunItsButton) {
    const TabCase& c = GetParam();
    std::invoke(c.choose, *tabs);
    for (int i = 0; i < 5; ++i) {
        const bool chosen = i == c.kind;
        EXPECT_EQ(ButtonOf(i).activeSelf(), chosen) << i;
        EXPECT_EQ(screenChild("First", i).activeSelf(), chosen) << i;
        EXPECT_EQ(screenChild("Second", i).activeSelf(), chosen) << i;
        // Choosing must also click the chosen button, once, and no other: for the archer the
        // counts end as 0, 0, 1, 0, 0.
        EXPECT_EQ(clicks[static_cast<size_t>(i)], chosen ? 1 : 0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnitTabs,
                         testing::Values(TabCase{"Peasant", 0, &UnitButtonsScript::PeasantButton},
                                         TabCase{"Berserk", 1, &UnitButtonsScript::BerserkButton},
                                         TabCase{"Archer", 2, &UnitButtonsScript::ArcherButton},
                                         TabCase{"Valkyrie", 3, &UnitButtonsScript::ValkyrieButton},
                                         TabCase{"Druid", 4, &UnitButtonsScript::DruidButton}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TabScreen, ACopiedScreenSwitchesItsOwnPanels) {
    // No tab has been chosen yet, so everything is still shown in both screens. If the copy's
    // script still pointed at the original's panels, DruidButton would hide the original's First0
    // and leave the copy's on.
    engine::GameObject& copy = engine.world().Instantiate(tabs->gameObject());
    copy.GetComponent<UnitButtonsScript>()->DruidButton();
    EXPECT_TRUE(copy.FindChild("Second4")->activeSelf());
    EXPECT_FALSE(copy.FindChild("Button0")->activeSelf());
    EXPECT_FALSE(copy.FindChild("First0")->activeSelf());
    EXPECT_TRUE(screenChild("First", 0).activeSelf()) << "the original screen keeps its tab";
}

TEST_F(TabScreen, AButtonThatChoosesItsOwnTabRunsOnce) {
    // The click now chooses the tab that is being chosen. Unless the script stops the inner call
    // from clicking again, the two would call each other without end; the count of 1 shows the
    // click ran a single time.
    tabs->archer->onClick.AddListener([this] { tabs->ArcherButton(); });
    tabs->ArcherButton();
    EXPECT_EQ(clicks[2], 1);
}

}  // namespace
