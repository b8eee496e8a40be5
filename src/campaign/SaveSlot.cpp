/*
 * Shows one saved campaign as a button and acts on its press. Refresh reads the slot's record,
 * puts the parts back to a common state and then picks one of four displays by game mode and
 * progress. It also sets isActiveSaveSlot, which OnButtonPress later uses to choose between
 * continuing and starting anew, so the slot must be refreshed whenever its record changes.
 * Deleting takes two steps and ends in such a refresh.
 */
#include "campaign/SaveSlot.h"

#include "app/core/LoadingScreen.h"
#include "battle/Game.h"
#include "campaign/core/CampaignData.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr float MINIMUM_LOADING_SECONDS = 0.25f;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(engine::Text* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

void Write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string Translation(const char* term) { return engine::Localization::GetTranslation(term); }

}  // namespace

void SaveSlot::Describe(engine::Fields& f) {
    f.reference("deleteButton", deleteButton);
    f.reference("confirmDeletion", confirmDeletion);
    f.reference("currentProgressText", currentProgressText);
    f.reference("campaignedFinishedText", campaignedFinishedText);
    f.reference("titleText", titleText);
}

// Each time the slot is shown it is read again, so progress made since then appears.
void SaveSlot::OnEnable() { Refresh(); }

void SaveSlot::Refresh() {
    // The slot number is the object's place among its siblings, so reordering them in the layout
    // changes which save each one shows.
    saveIndex = gameObject().SiblingIndex();
    const int progress = CampaignData::GetSaveSlotProgress(saveIndex);
    const std::string time = Game::FormatTime(static_cast<int>(CampaignData::GetSaveSlotTime(saveIndex)));
    const std::string difficulty = CampaignData::DifficultyToString(CampaignData::GetSaveSlotDifficulty(saveIndex));
    // With progress 3 this reads as the word for level, then 3, then the difficulty in brackets.
    const std::string levelAndDifficulty =
        Translation("Level") + " " + std::to_string(progress) + " (" + difficulty + ")";
    // The displays below set only what differs from this state, so a slot refreshed after a
    // deletion keeps nothing of its old campaign.
    isActiveSaveSlot = false;
    SetPressable(true);
    Show(confirmDeletion, false);
    Show(campaignedFinishedText, false);
    Show(titleText, true);
    // The waves mode is tested first because it treats finished and unfinished campaigns alike.
    // Otherwise the finished mark goes before progress, where a negative value means an empty
    // slot.
    if (gameMode == GameMode::Siege) ShowWavesSlot(progress < 0, levelAndDifficulty);
    else if (CampaignData::GetSaveSlotIsFinished(saveIndex)) ShowFinishedCampaign(difficulty, time);
    else if (progress < 0) ShowEmptySlot();
    else ShowCampaign(levelAndDifficulty, time);
}

// The waves mode plays on any slot that holds a campaign, finished or not; an empty one is
// shown but cannot be chosen.
void SaveSlot::ShowWavesSlot(bool empty, const std::string& progress) {
    Write(currentProgressText, empty ? Translation("emptyslot") : progress);
    Show(currentProgressText, true);
    Show(titleText, false);
    SetPressable(!empty);
}

void SaveSlot::SetPressable(bool pressable) {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = pressable;
}

void SaveSlot::ShowFinishedCampaign(const std::string& difficulty, const std::string& time) {
    Write(currentProgressText, difficulty + " (" + time + ")");
    Write(campaignedFinishedText, Translation("Campaign Finished"));
    Show(campaignedFinishedText, true);
    Show(titleText, false);
    isActiveSaveSlot = true;
    Show(deleteButton, true);
}

void SaveSlot::ShowEmptySlot() {
    Show(deleteButton, false);
    Write(titleText, Translation("New Campaign"));
    Write(currentProgressText, "");
}

void SaveSlot::ShowCampaign(const std::string& progress, const std::string& time) {
    isActiveSaveSlot = true;
    Write(currentProgressText, progress);
    Show(deleteButton, true);
    Write(titleText, Translation("Continue Campaign") + " (" + time + ")");
}

void SaveSlot::OnButtonPress() {
    // The slot is selected before anything is loaded or a difficulty is chosen, so that what
    // follows applies to this slot.
    CampaignData::SetSaveSlot(saveIndex);
    if (gameMode == GameMode::Siege) {
        CampaignData::Load();
        OpenScene("SiegeMenu", true);
    } else if (isActiveSaveSlot) {
        CampaignData::Load();
        OpenScene("Map", false);
    } else {
        // An empty slot opens no scene here; the listeners of chooseDifficulty take over.
        chooseDifficulty.Invoke();
    }
}

void SaveSlot::OpenScene(const std::string& scene, bool shouldShowLoadingImage) {
    StartRoutine(LoadingScreen::LoadLevel(scene, shouldShowLoadingImage, MINIMUM_LOADING_SECONDS));
}

// Only swaps the delete button for the question; nothing is erased until ConfirmDeletion.
void SaveSlot::DeleteSaveSlot() {
    Show(confirmDeletion, true);
    Show(deleteButton, false);
}

void SaveSlot::CancelDeletion() {
    Show(confirmDeletion, false);
    Show(deleteButton, true);
}

void SaveSlot::ConfirmDeletion() {
    CampaignData::DeleteSaveSlot(saveIndex);
    // Hides the question and redraws the slot from its record, which also decides what the next
    // press does.
    Refresh();
}
