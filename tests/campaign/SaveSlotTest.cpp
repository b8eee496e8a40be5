/*
 * Checks what a save slot button shows and does for the record stored under its index, both in the
 * campaign menu's mode and in the waves mode. A test writes a record with Store, builds three
 * inactive buttons with SlotButtons, then activates one through Shown, which makes the slot read
 * its record and set its texts. From there the tests call the slot's own handlers for pressing,
 * deleting, confirming and cancelling. Results are read back from the slot's fields, the stored
 * records and the static members of CampaignData, so a record has to be stored before its button
 * is shown.
 */
#include "campaign/SaveSlot.h"

#include <gtest/gtest.h>

#include <string>

#include "CampaignFixture.h"
#include "campaign/core/CampaignData.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Three slot buttons under one parent, as the campaign menu and the waves picker hold them.
class SlotButtons {
public:
    explicit SlotButtons(SaveSlot::GameMode mode, bool withTexts = true) {
        engine::GameObject& parent = engine.world().Create("Slots");
        for (int i = 0; i < CampaignData::SAVE_SLOT_COUNT; ++i) {
            engine::GameObject& object = parent.CreateChild("Slot");
            // The object stays inactive while it is put together, because activation is the moment
            // the slot reads its mode, children and record. Shown activates it later, once all of
            // these are in place.
            object.SetActive(false);
            object.AddComponent<engine::Button>();
            SaveSlot& slot = object.AddComponent<SaveSlot>();
            slot.gameMode = mode;
            if (withTexts) Wire(slot);
            slots[i] = &slot;
        }
    }
    // Shows the buttons, which refreshes them.
    SaveSlot& Shown(int index) {
        slots[index]->gameObject().SetActive(true);
        return *slots[index];
    }

    engine::Engine engine;
    // Points at components that live in the engine's world, so these pointers are good only as
    // long as the engine member above.
    SaveSlot* slots[CampaignData::SAVE_SLOT_COUNT] = {};

private:
    static engine::Text* Label(engine::GameObject& parent, const char* name) {
        return &parent.CreateChild(name).AddComponent<engine::Text>();
    }
    // Gives the slot the child objects it switches on and off. With withTexts false this is
    // skipped as a whole, so the two deletion objects are missing along with the three texts.
    static void Wire(SaveSlot& slot) {
        engine::GameObject& object = slot.gameObject();
        slot.deleteButton = &object.CreateChild("Delete");
        slot.confirmDeletion = &object.CreateChild("Confirm");
        slot.currentProgressText = Label(object, "Progress");
        slot.campaignedFinishedText = Label(object, "Finished");
        slot.titleText = Label(object, "Title");
    }
};

bool Shown(const engine::Text* text) { return text->gameObject().activeSelf(); }

// One row: the record stored in slot 1 and what its button must then show. The progress text has
// no hidden state here and is compared in every row.
struct SlotCase {
    const char* name;
    SaveSlot::GameMode mode;
    const char* record;  // nullptr: no record
    const char* title;   // nullptr: the title is hidden
    const char* progress;
    const char* finished;  // nullptr: the finished text is hidden
    bool active;
    // Compared only for rows in campaign mode; in the waves rows the value has no effect.
    bool deletable;
};

constexpr auto CAMPAIGN = SaveSlot::GameMode::Campaign;
constexpr auto WAVES = SaveSlot::GameMode::Siege;

class SlotTexts : public CampaignFixture, public testing::WithParamInterface<SlotCase> {};

TEST_P(SlotTexts, ShowWhatTheSlotHolds) {
    const SlotCase& c = GetParam();
    if (c.record) Store(1, c.record);
    SlotButtons buttons(c.mode);
    const SaveSlot& slot = buttons.Shown(1);
    // SlotButtons never assigns an index, so the slot has to find out by itself that it is the
    // second of the three.
    EXPECT_EQ(slot.saveIndex, 1);
    EXPECT_EQ(Shown(slot.titleText), c.title != nullptr);
    if (c.title) EXPECT_EQ(slot.titleText->text(), c.title);
    EXPECT_EQ(slot.currentProgressText->text(), c.progress);
    EXPECT_EQ(Shown(slot.campaignedFinishedText), c.finished != nullptr);
    if (c.finished) EXPECT_EQ(slot.campaignedFinishedText->text(), c.finished);
    EXPECT_EQ(slot.isActiveSaveSlot, c.active);
    if (c.mode == CAMPAIGN) EXPECT_EQ(slot.deleteButton->activeSelf(), c.deletable);
    EXPECT_FALSE(slot.confirmDeletion->activeSelf());
}

// Times are whole minutes and seconds with the fraction cut: 5.9 gives 00:05, and 3725 = 62 * 60 +
// 5 gives 62:05. Minutes do not roll over into hours, so 7500 shows as 125:00. A record without a
// difficulty reads as Normal. In waves mode a finished campaign still shows its level, and even a
// filled slot is not marked active.
INSTANTIATE_TEST_SUITE_P(
    Slots, SlotTexts,
    testing::Values(
        SlotCase{"FiveSeconds", CAMPAIGN, R"({"level": 3, "difficulty": 1, "time": 5.9})", "Continue Campaign (00:05)",
                 "Level 3 (Hard)", nullptr, true, true},
        SlotCase{"JustUnderTenMinutes", CAMPAIGN, R"({"level": 4, "time": 599})", "Continue Campaign (09:59)",
                 "Level 4 (Normal)", nullptr, true, true},
        SlotCase{"TenMinutes", CAMPAIGN, R"({"level": 4, "time": 600})", "Continue Campaign (10:00)",
                 "Level 4 (Normal)", nullptr, true, true},
        SlotCase{"OverTwoHours", CAMPAIGN, R"({"level": 9, "difficulty": 2, "time": 7500})",
                 "Continue Campaign (125:00)", "Level 9 (Insane)", nullptr, true, true},
        SlotCase{"Empty", CAMPAIGN, nullptr, "New Campaign", "", nullptr, false, false},
        SlotCase{"Finished", CAMPAIGN, R"({"level": 13, "difficulty": 1, "time": 3725, "isCampaignFinished": true})",
                 nullptr, "Hard (62:05)", "Campaign Finished", true, true},
        SlotCase{"WavesEmpty", WAVES, nullptr, nullptr, "emptyslot", nullptr, false, false},
        SlotCase{"WavesCampaign", WAVES, R"({"level": 6, "difficulty": 2, "time": 80})", nullptr, "Level 6 (Insane)",
                 nullptr, false, false},
        SlotCase{"WavesFinished", WAVES, R"({"level": 13, "isCampaignFinished": true})", nullptr, "Level 13 (Normal)",
                 nullptr, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

using SaveSlotTest = CampaignFixture;

TEST_F(SaveSlotTest, AnEmptyWavesSlotCannotBePressed) {
    SlotButtons buttons(WAVES);
    EXPECT_FALSE(buttons.Shown(0).GetComponent<engine::Button>()->interactable);
    // Stored after the buttons were built but before slot 2 is shown, which is early enough
    // because the record is read on showing.
    Store(2, R"({"level": 2})");
    EXPECT_TRUE(buttons.Shown(2).GetComponent<engine::Button>()->interactable);
}

// The first press on delete merely swaps the delete button for the confirmation; cancelling swaps
// them back with the record untouched.
TEST_F(SaveSlotTest, DeletionAsksFirstAndCancelKeepsTheSlot) {
    Store(0, R"({"level": 5})");
    SlotButtons buttons(CAMPAIGN);
    SaveSlot& slot = buttons.Shown(0);
    slot.DeleteSaveSlot();
    EXPECT_TRUE(slot.confirmDeletion->activeSelf());
    EXPECT_FALSE(slot.deleteButton->activeSelf());
    slot.CancelDeletion();
    EXPECT_FALSE(slot.confirmDeletion->activeSelf());
    EXPECT_TRUE(slot.deleteButton->activeSelf());
    EXPECT_TRUE(HasRecord(0));
}

TEST_F(SaveSlotTest, ConfirmedDeletionEmptiesTheSlot) {
    Store(2, R"({"level": 5})");
    SlotButtons buttons(CAMPAIGN);
    SaveSlot& slot = buttons.Shown(2);
    slot.DeleteSaveSlot();
    slot.ConfirmDeletion();
    EXPECT_FALSE(HasRecord(2));
    // Checked without showing the button again: confirming has to refresh the texts and flags by
    // itself.
    EXPECT_EQ(slot.titleText->text(), "New Campaign");
    EXPECT_FALSE(slot.deleteButton->activeSelf());
    EXPECT_FALSE(slot.isActiveSaveSlot);
}

TEST_F(SaveSlotTest, PressingAnEmptyCampaignSlotAsksForADifficulty) {
    SlotButtons buttons(CAMPAIGN);
    SaveSlot& slot = buttons.Shown(1);
    int asked = 0;
    slot.chooseDifficulty.AddListener([&] { ++asked; });
    slot.OnButtonPress();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(CampaignData::saveSlotIndex, 1);
    // The slot index is already selected at this point, so whoever answers chooseDifficulty can
    // start the campaign in the right slot.
    EXPECT_FALSE(HasRecord(1)) << "the record comes with the difficulty";
}

TEST_F(SaveSlotTest, PressingACampaignLoadsItsSlot) {
    Store(2, R"({"level": 7, "difficulty": 2})");
    SlotButtons buttons(CAMPAIGN);
    buttons.Shown(2).OnButtonPress();
    EXPECT_EQ(CampaignData::saveSlotIndex, 2);
    EXPECT_EQ(CampaignData::level, 7);
    EXPECT_EQ(CampaignData::difficulty, CampaignData::INSANE);
}

// Covers the paths that touch the unset pointers: showing a finished campaign, asking for deletion
// and confirming it. The flag and the record must still change as they do on a complete button.
TEST_F(SaveSlotTest, AButtonWithoutItsPartsStillWorks) {
    Store(0, R"({"level": 4, "isCampaignFinished": true})");
    SlotButtons buttons(CAMPAIGN, false);
    SaveSlot& slot = buttons.Shown(0);
    EXPECT_TRUE(slot.isActiveSaveSlot);
    slot.DeleteSaveSlot();
    slot.ConfirmDeletion();
    EXPECT_FALSE(HasRecord(0));
    EXPECT_FALSE(slot.isActiveSaveSlot);
}

}  // namespace
