#pragma once
// The scene "CampaignMenu": the three save slots (level, difficulty and play time on each;
// continue, new, delete after a question) and, for a new campaign, the difficulty choice.
// With no campaign in any slot it opens on the difficulties for slot 0. Back and Escape lead
// from the difficulties to the slots and from the slots to the main menu; Enter takes the
// current slot, or Normal among the difficulties.
#include <vector>

#include "platform/Component.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

class MenuKeys;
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
    MenuKeys* keys = nullptr;
    engine::Button* normalButton = nullptr;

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
    engine::Button* LastPlayedSlot() const;
};
