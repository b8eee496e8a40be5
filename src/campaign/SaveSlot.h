#pragma once
// One save slot's button, on the campaign menu or on the waves mode's slot picker: it shows
// what its slot holds (the level and difficulty, the campaign time, "Campaign Finished" or an
// empty slot), opens the slot when pressed and deletes it after a confirmation. The slot is
// the button's place among its siblings. Each UI reference may be absent; the button then
// does the rest.
#include <string>

#include "platform/Component.h"
#include "platform/ui/UiEvent.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SaveSlot : public engine::ComponentOf<SaveSlot> {
public:
    enum class GameMode { Campaign = 0, Siege = 1 };

    int saveIndex = 0;
    bool isActiveSaveSlot = false;
    GameMode gameMode = GameMode::Campaign;

    engine::GameObject* deleteButton = nullptr;
    engine::GameObject* confirmDeletion = nullptr;
    engine::Text* currentProgressText = nullptr;
    engine::Text* campaignedFinishedText = nullptr;
    engine::Text* titleText = nullptr;
    // An empty campaign slot was pressed: the menu offers the difficulties; choosing one starts
    // the campaign (CampaignData::StartCampaign).
    engine::UiEvent<> chooseDifficulty;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;

    void Refresh();
    void OnButtonPress();
    void DeleteSaveSlot();
    void ConfirmDeletion();
    void CancelDeletion();

private:
    void ShowFinishedCampaign(const std::string& difficulty, const std::string& time);
    void ShowEmptySlot();
    void ShowWavesSlot(bool empty, const std::string& progress);
    void SetPressable(bool pressable);
    void ShowCampaign(const std::string& progress, const std::string& time);
    void OpenScene(const std::string& scene, bool shouldShowLoadingImage);
};
