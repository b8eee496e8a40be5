#pragma once
// The scene "CampaignMenu": the three save slots (level, difficulty and play time on each;
// continue, new, delete after a question) and, for a new campaign, the difficulty choice.
// With no campaign in any slot it opens on the difficulties for slot 0. Back and Escape lead
// from the difficulties to the slots and from the slots to the main menu.
#include <vector>

#include "platform/Component.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class SaveSlot;

class CampaignMenu : public engine::ComponentOf<CampaignMenu> {
public:
    static constexpr const char* SCENE_NAME = "CampaignMenu";
    static constexpr const char* LAYOUT = "UI/CampaignMenu";
    static constexpr float SLOT_STEP = 340;
    static CampaignMenu* instance;

    engine::GameObject* pickSaveSlotsScreen = nullptr;
    engine::GameObject* startNewGameScreen = nullptr;
    std::vector<SaveSlot*> slots;

    static void Build(engine::World& world);

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartNewCampaignButton();
    void BackButton();
    void BackToMainMenuButton();
    void StartNewCampaignWithDifficulty(int difficulty);

private:
    void AddSlots(engine::GameObject& screen);
};
