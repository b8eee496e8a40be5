// The campaign menu's screen against the stored slots: what each slot card shows, where its
// press leads, deleting after the question, and the difficulty choice for an empty slot.
#include "CampaignFixture.h"
#include "app/core/LoadingScreen.h"
#include "battle/Game.h"
#include "campaign/CampaignMenu.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Runs the real menu scene in an engine of its own for each test. Tests fill the slots first, then
// open the menu, since the cards are built from what is stored.
class CampaignMenuTest : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        engine.scenes().Register(CampaignMenu::SCENE_NAME, CampaignMenu::Build);
        // Empty scenes stand in for the places the menu leads to, so a test can check the active
        // scene's name without building a map or a battle.
        for (const char* scene : {"MainMenu", "Map", "Game"}) engine.scenes().Register(scene, [](engine::World&) {});
    }
    void OpenMenu() {
        engine.scenes().LoadAsync(CampaignMenu::SCENE_NAME);
        // LoadAsync does not finish within the call. The frames let the scene come up before
        // anything looks for its objects.
        engine.RunFrames(3);
    }
    // A path that is not found counts as hidden, so a misspelt path gives the same answer as a
    // hidden object.
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = engine.world().Find("Campaign Menu/" + path);
        return object ? object->GetComponent<engine::Text>()->text() : "(hidden)";
    }
    void Press(const std::string& path) {
        engine::GameObject* object = engine.world().Find("Campaign Menu/" + path);
        // A failed ASSERT leaves only this helper. The calling test goes on with its next line.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
    }
    // The key is down for one frame and up for the next, so the menu sees a single complete press.
    void PressEnter() {
        engine.input().SetKey(engine::Key::RETURN, true);
        engine.RunFrames(1);
        engine.input().SetKey(engine::Key::RETURN, false);
        engine.RunFrames(1);
    }
    bool Shown(const std::string& path) { return engine.world().Find("Campaign Menu/" + path) != nullptr; }
    // The loading screen stays up for a minimum time, and the extra 0.1 seconds carry the run
    // safely past that limit.
    void WaitForLoad() { engine.RunSeconds(LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f); }

    engine::Engine engine;
};

TEST_F(CampaignMenuTest, EachSlotShowsItsStoredLevelDifficultyAndTimeOrThatItIsEmptyOrFinished) {
    Store(0, R"({"level": 4, "difficulty": 1, "time": 125})");
    Store(2, R"({"level": 13, "difficulty": 2, "time": 3600, "isCampaignFinished": true})");
    OpenMenu();
    EXPECT_EQ(TextAt("Slots/List/Slot0/Progress"), "Level 4 (Hard)");
    // 125 seconds are 2 minutes and 5 seconds.
    EXPECT_EQ(TextAt("Slots/List/Slot0/Title"), "Continue Campaign (02:05)");
    EXPECT_TRUE(Shown("Slots/List/Slot0/Delete"));
    EXPECT_EQ(TextAt("Slots/List/Slot1/Title"), "New Campaign");
    EXPECT_FALSE(Shown("Slots/List/Slot1/Delete")) << "an empty slot has nothing to delete";
    EXPECT_EQ(TextAt("Slots/List/Slot2/Finished"), "Campaign Finished");
    // Minutes do not turn into hours: 3600 seconds show as 60:00.
    EXPECT_EQ(TextAt("Slots/List/Slot2/Progress"), "Insane (60:00)");
}

TEST_F(CampaignMenuTest, ContinuingASlotOpensTheMapOnThatSlot) {
    Store(1, R"({"level": 6, "difficulty": 0})");
    OpenMenu();
    Press("Slots/List/Slot1");
    WaitForLoad();
    EXPECT_EQ(engine.scenes().activeScene(), "Map");
    EXPECT_EQ(CampaignData::saveSlotIndex, 1);
    EXPECT_EQ(CampaignData::level, 6);
}

TEST_F(CampaignMenuTest, AnEmptySlotAsksForTheDifficultyAndStartsItsFirstLevelOnIt) {
    // A record in any slot makes the menu open on the slot cards. With none, it would go straight
    // to the difficulties and there would be no Slot2 to press.
    Store(0, R"({"level": 3, "difficulty": 0})");
    OpenMenu();
    Press("Slots/List/Slot2");
    ASSERT_TRUE(Shown("Difficulty"));
    EXPECT_FALSE(Shown("Slots"));
    Press("Difficulty/Choices/Hard");
    WaitForLoad();
    EXPECT_EQ(engine.scenes().activeScene(), "Game");
    EXPECT_EQ(Game::levelToLoad, "Level1");
    EXPECT_EQ(CampaignData::GetSaveSlotDifficulty(2), CampaignData::HARD);
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 3) << "the other slot is untouched";
}

TEST_F(CampaignMenuTest, DeletingNeedsTheQuestionAnsweredAndLeavesAnEmptySlot) {
    Store(0, R"({"level": 5, "difficulty": 0})");
    OpenMenu();
    Press("Slots/List/Slot0/Delete");
    // Answering No must keep the record, and the question must be ready to be asked again.
    Press("Slots/List/Slot0/ConfirmDeletion/No");
    EXPECT_TRUE(HasRecord(0));
    Press("Slots/List/Slot0/Delete");
    Press("Slots/List/Slot0/ConfirmDeletion/Yes");
    EXPECT_FALSE(HasRecord(0));
    // The menu is not opened again, so the card has to redraw itself after the deletion.
    EXPECT_EQ(TextAt("Slots/List/Slot0/Title"), "New Campaign");
}

TEST_F(CampaignMenuTest, WithoutAnyCampaignItOpensOnTheDifficultiesForSlotZero) {
    // Starting from slot 2 makes the menu's own move to slot 0 visible.
    CampaignData::SetSaveSlot(2);
    OpenMenu();
    EXPECT_TRUE(Shown("Difficulty"));
    EXPECT_EQ(CampaignData::saveSlotIndex, 0);
    // The first press only changes the view inside the menu. The second, from the slots, leaves
    // for the main menu.
    Press("Back");
    EXPECT_TRUE(Shown("Slots")) << "back from the difficulties shows the slots";
    Press("Back");
    WaitForLoad();
    EXPECT_EQ(engine.scenes().activeScene(), "MainMenu");
}

// Enter alone plays on: the current slot from the slot cards, Normal from the difficulties.
TEST_F(CampaignMenuTest, EnterContinuesTheCurrentSlot) {
    Store(1, R"({"level": 6, "difficulty": 0})");
    // Slot 1 is chosen so that Enter is seen to follow the current slot and not simply the first
    // card.
    CampaignData::SetSaveSlot(1);
    OpenMenu();
    PressEnter();
    WaitForLoad();
    EXPECT_EQ(engine.scenes().activeScene(), "Map");
    EXPECT_EQ(CampaignData::level, 6);
}

TEST_F(CampaignMenuTest, EnterOnTheDifficultiesStartsOnNormal) {
    OpenMenu();
    ASSERT_TRUE(Shown("Difficulty")) << "no campaign anywhere: straight to the difficulties";
    PressEnter();
    WaitForLoad();
    EXPECT_EQ(engine.scenes().activeScene(), "Game");
    EXPECT_EQ(CampaignData::GetSaveSlotDifficulty(0), CampaignData::NORMAL);
}

}  // namespace
