/*
 * Opens the armory scene in a real engine and works it as a player would, pressing buttons by
 * their path and tapping keys, then checks both what the menu shows and what the campaign holds. A
 * test first calls Open, which prepares and saves a campaign before loading the scene; the path
 * helpers and the menu pointer need that scene. CampaignData is static state shared between tests,
 * so the fixture resets the saves before and after each one. Spending, level gates and development
 * keys run from tables of cases, and the other tests cover single rules of the bars, figures and
 * animations.
 */
#include <gtest/gtest.h>

#include "../FreshSaves.h"
#include "app/BuiltinScenes.h"
#include "app/core/DevMode.h"
#include "campaign/core/CampaignData.h"
#include "economy/ArmoryMenu.h"
#include "economy/UpgradeBox.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Slider.h"
#include "units/Giant.h"
#include "units/UnitKinds.h"

namespace {

// Ends in a slash so that Row can append a path directly; At cuts the slash off to find the page
// object itself.
const std::string PAGE = "Armory Screen/Page/Armory/";

// The scene "Armory" on a campaign at `level` with `points` and the given upgrades.
class ArmoryTest : public testing::Test {
protected:
    void SetUp() override {
        fresh_saves::Use();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        engine::Localization::Reset();
        UnitKinds::Register();
        BuiltinScenes::Register(engine.scenes());
    }
    void TearDown() override { fresh_saves::Use(); }

    // The upgrades go into the campaign and are saved before the scene loads, so the menu is built
    // from them. Loading is asynchronous, hence the frames run before the active scene is checked.
    void Open(int level, int points, const std::map<std::string, int>& upgrades = {}) {
        CampaignData::StartCampaign(CampaignData::NORMAL);
        CampaignData::level = level;
        CampaignData::upgradePoints = points;
        for (const auto& [key, upgradeLevel] : upgrades) CampaignData::upgrades[key] = upgradeLevel;
        CampaignData::Save();
        engine.scenes().LoadAsync("Armory");
        engine.RunFrames(2);
        ASSERT_EQ(engine.scenes().activeScene(), "Armory");
        menu = engine.world().FindObjectOfType<ArmoryMenu>();
        ASSERT_NE(menu, nullptr);
    }
    // Shown or not.
    engine::GameObject& At(const std::string& path) {
        // Looks up the page first and then walks down with FindChild, which also reaches hidden
        // children. A wrong path throws with its name instead of handing a null to the caller.
        engine::GameObject* page = engine.world().Find(PAGE.substr(0, PAGE.size() - 1));
        engine::GameObject* object = page ? page->FindChild(path) : nullptr;
        if (!object) throw std::runtime_error("nothing at " + path);
        return *object;
    }
    void Press(const std::string& path) { At(path).GetComponent<engine::Button>()->Press(); }
    // The upgrade's row through its family's tab, then the panel's upgrade button.
    void Buy(const std::string& family, const std::string& upgrade) {
        Press("Stage/Tabs/" + family);
        Press("Right/Groups/" + family + "/Rows/" + upgrade);
        Press("Right/Desc/Upgrade");
    }
    // Unlike At, this searches from the world and gives null for a row whose group is not showing;
    // LevelGates relies on that difference.
    engine::GameObject* Row(const std::string& family, const std::string& upgrade) {
        return engine.world().Find(PAGE + "Right/Groups/" + family + "/Rows/" + upgrade);
    }
    // Opens the family's tab first, then reads the bar as a fraction, 0 for empty and 1 for full.
    float Bar(const std::string& family, const std::string& upgrade) {
        Press("Stage/Tabs/" + family);
        return At("Right/Groups/" + family + "/Rows/" + upgrade + "/Bar").GetComponent<engine::Slider>()->normalizedValue();
    }
    // The key is down for one frame and up for the next, so the engine sees a complete press and a
    // second Tap would count as a new one.
    void Tap(engine::Key key) {
        engine.input().SetKey(key, true);
        engine.RunFrames(1);
        engine.input().SetKey(key, false);
        engine.RunFrames(1);
    }

    engine::Engine engine;
    // Belongs to the loaded scene, not to the fixture; null until Open has found it.
    ArmoryMenu* menu = nullptr;
};

struct SpendCase {
    const char* name;
    int points;
    int owned;
    int expectedLevel;
    int expectedPoints;
};

class Spending : public ArmoryTest, public testing::WithParamInterface<SpendCase> {};

TEST_P(Spending, APointBuysOneLevelUnlessTheUpgradeIsFullOrThePurseEmpty) {
    const SpendCase& c = GetParam();
    // Level 5 matters: Quenrik's tab is already open there, as the gate cases below show.
    Open(5, c.points, {{CampaignData::VALKYRIE_SPEAR, c.owned}});
    Buy("Quenrik", CampaignData::VALKYRIE_SPEAR);
    CampaignData::Unload();  // what the store holds, not what memory says
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::VALKYRIE_SPEAR), c.expectedLevel);
    EXPECT_EQ(CampaignData::upgradePoints, c.expectedPoints);
}

// Enough starts with 2 points at level 1 and ends with 1 point at level 2. AtTheMaximum has 3
// points to spend but stays at level 3 with all 3, so the refusal comes from the full upgrade and
// not from the purse.
INSTANTIATE_TEST_SUITE_P(Purses, Spending,
                         testing::Values(SpendCase{"Enough", 2, 1, 2, 1}, SpendCase{"TheLastPoint", 1, 2, 3, 0},
                                         SpendCase{"TooFew", 0, 1, 1, 0}, SpendCase{"AtTheMaximum", 3, 3, 3, 3}),
                         [](const testing::TestParamInfo<SpendCase>& info) { return std::string(info.param.name); });

// Figures and tabs are listed apart because they need not open together: at level 8 the giant's
// figure is still hidden while no tab is locked.
struct GateCase {
    const char* name;
    int level;
    std::vector<ArmoryMenu::Figure> hidden;
    std::vector<std::string> lockedTabs;
};

class LevelGates : public ArmoryTest, public testing::WithParamInterface<GateCase> {};

TEST_P(LevelGates, FamiliesShowOnceTheCampaignHasReachedThem) {
    const GateCase& c = GetParam();
    Open(c.level, 0);
    for (size_t i = 0; i < ArmoryMenu::FIGURES; ++i) {
        const auto figure = static_cast<ArmoryMenu::Figure>(i);
        const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), figure) != c.hidden.end();
        EXPECT_EQ(menu->displaySkeletons[i]->gameObject().activeSelf(), !hidden) << "figure " << i;
    }
    EXPECT_TRUE(menu->statue->gameObject().activeInHierarchy());
    for (const ArmoryMenu::Group& group : ArmoryMenu::Groups()) {
        const bool locked = std::find(c.lockedTabs.begin(), c.lockedTabs.end(), group.character) != c.lockedTabs.end();
        EXPECT_EQ(At("Stage/Tabs/" + std::string(group.character)).GetComponent<engine::Button>()->IsInteractable(), !locked)
            << group.character;
        // The group's first upgrade stands for the whole group, since the rows show or hide with
        // it.
        EXPECT_EQ(Row(group.character, group.upgrades.front()) != nullptr, group.character == std::string("Statue"))
            << "only the statue's group shows at first: " << group.character;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelGates,
    testing::Values(GateCase{"One",
                             1,
                             {ArmoryMenu::ARCHER, ArmoryMenu::QUENRIK, ArmoryMenu::ZENDRITH, ArmoryMenu::GIANT},
                             {"Ossilar", "Quenrik", "Zendrith", "Giant"}},
                    GateCase{"Five", 5, {ArmoryMenu::ZENDRITH, ArmoryMenu::GIANT}, {"Zendrith", "Giant"}},
                    GateCase{"Eight", 8, {ArmoryMenu::GIANT}, {}}, GateCase{"Ten", 10, {}, {}}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(ArmoryTest, TheSwordsFreeFirstLevelLeavesItsBarEmpty) {
    Open(2, 0, {{CampaignData::BERSERKER_SWORD, 1}});
    // Level 1 of the sword reads as 0, the same as level 0 of the speed upgrade below.
    EXPECT_FLOAT_EQ(Bar("Vorlash", CampaignData::BERSERKER_SWORD), 0);
    EXPECT_TRUE(At("Right/Groups/Vorlash/Rows/vorlash_sword/Cost").activeSelf());
    EXPECT_FLOAT_EQ(Bar("Vorlash", CampaignData::BERSERKER_SPEED), 0);
}

TEST_F(ArmoryTest, TheSwordAtItsMaximumIsFullAndShowsItWithoutAFlourish) {
    Open(12, 0, {{CampaignData::BERSERKER_SWORD, 4}, {CampaignData::BERSERKER_SPEED, 2}});
    EXPECT_FLOAT_EQ(Bar("Vorlash", CampaignData::BERSERKER_SWORD), 1);
    // Speed has no free level, so 2 of its 3 levels fill two thirds of the bar.
    EXPECT_FLOAT_EQ(Bar("Vorlash", CampaignData::BERSERKER_SPEED), 2.0f / 3.0f);
    EXPECT_FALSE(At("Right/Groups/Vorlash/Rows/vorlash_sword/Cost").activeSelf());
    engine::GameObject& full = At("Right/Groups/Vorlash/Rows/vorlash_sword/Full");
    EXPECT_FALSE(full.GetComponent<engine::Animator>()->IsTriggerSet(UpgradeBox::FULLY_UPGRADED_TRIGGER));
    EXPECT_TRUE(full.GetComponent<engine::Animator>()->IsInState("Still"));
}

TEST_F(ArmoryTest, UpgradingAFullUpgradeFlourishesAgainAndSpendsNothing) {
    // Two points and level 2: the first press buys level 3 and leaves 1 point, so the second press
    // is refused although a point remains.
    Open(6, 2, {{CampaignData::STATUE_INCOME, 2}});
    Buy("Statue", CampaignData::STATUE_INCOME);
    engine::Animator& full = *At("Right/Groups/Statue/Rows/statue_income/Full").GetComponent<engine::Animator>();
    engine.RunFrames(1);
    EXPECT_TRUE(full.IsInState("Flash")) << "the last level bought flourishes";
    // Lets the first flourish run out, so that the next Flash can only come from the second press.
    engine.RunSeconds(1);
    ASSERT_TRUE(full.IsInState("Still"));
    Press("Right/Desc/Upgrade");
    engine.RunFrames(1);
    EXPECT_TRUE(full.IsInState("Flash")) << "and again when a full upgrade is pressed";
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::STATUE_INCOME), 3);
    EXPECT_EQ(CampaignData::upgradePoints, 1);
}

TEST_F(ArmoryTest, UpgradingWithNothingSelectedOnlyRedressesTheFigures) {
    Open(10, 3);
    engine::Skeleton& giant = menu->displaySkeletons[ArmoryMenu::GIANT]->skeleton();
    ASSERT_FLOAT_EQ(giant.Scale().y, 1);
    // Written behind the menu's back, so the figure keeps its old scale until Upgrade is called.
    CampaignData::upgrades[CampaignData::GIANT_HEALTH] = 2;  // as the skin shop's change would leave it
    CampaignData::Save();
    menu->Upgrade();
    const auto& template_ = static_cast<const Giant&>(*menu->templateUnits[ArmoryMenu::GIANT]);
    EXPECT_FLOAT_EQ(giant.Scale().y, 1 + template_.scaleIncreasePerLevel * 2) << "the giant's health upgrade shows its size";
    // Guards the check above, which would also hold if the template's increase were zero.
    EXPECT_GT(giant.Scale().y, 1);
    EXPECT_EQ(CampaignData::upgradePoints, 3);
    EXPECT_EQ(CampaignData::GetUpgradeLevel(CampaignData::GIANT_HEALTH), 2);
}

TEST_F(ArmoryTest, TheStatueFigureWearsTheCrownOfItsIncomeLevel) {
    Open(4, 1, {{CampaignData::STATUE_INCOME, 1}});
    // The slot is looked up once and read again after the purchase, so the crown must change on
    // the same skeleton.
    const engine::Slot* crown = menu->statue->skeleton().FindSlot("crown");
    ASSERT_TRUE(crown && crown->GetAttachment());
    EXPECT_EQ(crown->GetAttachment()->Name(), "crown1");
    Buy("Statue", CampaignData::STATUE_INCOME);
    EXPECT_EQ(crown->GetAttachment()->Name(), "crown2");
}

struct KeyCase {
    const char* name;
    bool dev;
    engine::Key key;
    int expectedLevel;
};

class DevelopmentKeys : public ArmoryTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(DevelopmentKeys, ResetAndNextLevelWorkOnlyWithDev) {
    const KeyCase& c = GetParam();
    // Set before Open and kept to the end of the test, so the mode covers both the loading of the
    // scene and the key press.
    DevMode::Scope dev(c.dev);
    Open(5, 2);
    Tap(c.key);
    // Drops the campaign from memory, so the progress read next comes from the saved slot.
    CampaignData::Unload();
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), c.expectedLevel);
}

INSTANTIATE_TEST_SUITE_P(Keys, DevelopmentKeys,
                         testing::Values(KeyCase{"ResetIgnored", false, engine::Key::R, 5},
                                         KeyCase{"NextIgnored", false, engine::Key::N, 5},
                                         KeyCase{"ResetWithDev", true, engine::Key::R, 1},
                                         KeyCase{"NextWithDev", true, engine::Key::N, 6}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ArmoryTest, ANextLevelByKeyOpensTheNextFamily) {
    DevMode::Scope dev(true);
    // Level 7 is the last one without Zendrith; N moves the campaign to 8, and the figure must
    // appear in the menu already open.
    Open(7, 0);
    ASSERT_FALSE(menu->displaySkeletons[ArmoryMenu::ZENDRITH]->gameObject().activeSelf());
    Tap(engine::Key::N);
    EXPECT_TRUE(menu->displaySkeletons[ArmoryMenu::ZENDRITH]->gameObject().activeSelf());
}

}  // namespace
