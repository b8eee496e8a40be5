/*
 * Builds the save-slot and difficulty screens from one layout, wires their buttons and switches
 * between them. Build clones the slots, attaches the callbacks and activates the screen last;
 * after that Start picks the first screen and the buttons drive everything. A slot that needs a
 * new campaign raises chooseDifficulty, which shows the difficulties, and the difficulty chosen
 * there starts the campaign and loads the battle. The chosen save slot is shared through
 * CampaignData, not passed between the screens.
 */
#include "campaign/CampaignMenu.h"

#include <algorithm>

#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MenuKeys.h"
#include "app/core/MenuMusic.h"
#include "battle/Game.h"
#include "battle_ui/MenuScreen.h"
#include "campaign/SaveSlot.h"
#include "campaign/core/CampaignData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

CampaignMenu* CampaignMenu::instance = nullptr;

namespace {
engine::Button& ButtonAt(engine::GameObject& root, std::string_view path) {
    return engine::UiLayout::Part<engine::Button>(root, path, CampaignMenu::LAYOUT);
}
engine::Text* TextAt(engine::GameObject& slot, std::string_view path) {
    return &engine::UiLayout::Part<engine::Text>(slot, path, CampaignMenu::LAYOUT);
}
}  // namespace

void CampaignMenu::Build(engine::World& world) {
    engine::GameObject& screen = MenuScreen::Build(world, LAYOUT);
    MenuMusic::Ensure(world);
    screen.SetActive(false);  // the menu starts with its slots and difficulties wired
    // The button callbacks below hold this reference, so the menu must live as long as the
    // buttons; both belong to the same screen.
    auto& menu = screen.AddComponent<CampaignMenu>();
    menu.pickSaveSlotsScreen = screen.FindChild("Slots");
    menu.startNewGameScreen = screen.FindChild("Difficulty");
    menu.AddSlots(screen);
    const int difficulties[] = {CampaignData::NORMAL, CampaignData::HARD, CampaignData::INSANE};
    const char* names[] = {"Normal", "Hard", "Insane"};
    // The two arrays are paired by position: i = 1 wires the button "Hard" to CampaignData::HARD.
    // Each callback keeps its own copy of the difficulty, while the menu is held by reference.
    for (int i = 0; i < 3; ++i) {
        const int difficulty = difficulties[i];
        ButtonAt(screen, std::string("Difficulty/Choices/") + names[i]).onClick.AddListener([&menu, difficulty] {
            menu.StartNewCampaignWithDifficulty(difficulty);
        });
    }
    engine::Button& back = ButtonAt(screen, "Back");
    // One Back button serves both screens, so the press itself checks which is showing: the
    // difficulties lead to the slots, the slots to the main menu.
    back.onClick.AddListener([&menu] {
        if (menu.startNewGameScreen->activeSelf()) menu.BackButton();
        else menu.BackToMainMenuButton();
    });
    menu.normalButton = &ButtonAt(screen, "Difficulty/Choices/Normal");
    menu.keys = &screen.AddComponent<MenuKeys>();
    menu.keys->back = &back;
    screen.AddComponent<BaseButton>();
    screen.SetActive(true);
}

void CampaignMenu::AddSlots(engine::GameObject& screen) {
    engine::GameObject& slotTemplate = ButtonAt(screen, "Slots/List/Slot").gameObject();
    engine::GameObject& list = *screen.FindChild("Slots/List");
    engine::World& world = engine::Engine::Current().world();
    for (int i = 0; i < CampaignData::SAVE_SLOT_COUNT; ++i) {
        engine::GameObject& object = world.Instantiate(slotTemplate, &list);
        object.name = "Slot" + std::to_string(i);
        // Positions are centred on the middle slot: with a step of 340, slots 0, 1 and 2 land at
        // -340, 0 and 340. The 1 fits three slots and has to change with their number.
        object.GetComponent<engine::RectTransform>()->anchoredPosition = {(i - 1) * SLOT_STEP, 0};
        auto& slot = object.AddComponent<SaveSlot>();
        slot.titleText = TextAt(object, "Title");
        slot.currentProgressText = TextAt(object, "Progress");
        slot.campaignedFinishedText = TextAt(object, "Finished");
        slot.deleteButton = object.FindChild("Delete");
        slot.confirmDeletion = object.FindChild("ConfirmDeletion");
        slot.chooseDifficulty.AddListener([this] { StartNewCampaignButton(); });
        object.GetComponent<engine::Button>()->onClick.AddListener([&slot] { slot.OnButtonPress(); });
        ButtonAt(object, "Delete").onClick.AddListener([&slot] { slot.DeleteSaveSlot(); });
        ButtonAt(object, "ConfirmDeletion/Yes").onClick.AddListener([&slot] { slot.ConfirmDeletion(); });
        ButtonAt(object, "ConfirmDeletion/No").onClick.AddListener([&slot] { slot.CancelDeletion(); });
        slots.push_back(&slot);
    }
    // A slot's index is its place among its siblings, so the template makes way.
    slotTemplate.SetSiblingIndex(CampaignData::SAVE_SLOT_COUNT);
    slotTemplate.SetActive(false);
    world.Destroy(slotTemplate);
}

void CampaignMenu::Describe(engine::Fields& f) {
    f.reference("pickSaveSlotsScreen", pickSaveSlotsScreen);
    f.reference("startNewGameScreen", startNewGameScreen);
    f.references("slots", slots);
    f.reference("keys", keys);
    f.reference("normalButton", normalButton);
}

void CampaignMenu::Awake() { instance = this; }

// BackButton runs first to put both screens and the default button into a known state. If no save
// exists the difficulties replace the slots, and slot 0 is set here because no slot button is
// pressed on that path.
void CampaignMenu::Start() {
    BackButton();
    if (!CampaignData::DoesACampaignSaveExist()) {
        StartNewCampaignButton();
        CampaignData::SetSaveSlot(0);
    }
}

void CampaignMenu::OnDestroy() {
    // The comparison keeps a newer menu registered if it woke before this one was destroyed.
    if (instance == this) instance = nullptr;
}

void CampaignMenu::StartNewCampaignButton() {
    if (startNewGameScreen) startNewGameScreen->SetActive(true);
    if (pickSaveSlotsScreen) pickSaveSlotsScreen->SetActive(false);
    // The default button changes together with the screen, so Enter doesn't act on a button that
    // has just been hidden.
    if (keys) keys->defaultButton = normalButton;
}

void CampaignMenu::BackButton() {
    if (pickSaveSlotsScreen) pickSaveSlotsScreen->SetActive(true);
    if (startNewGameScreen) startNewGameScreen->SetActive(false);
    if (keys) keys->defaultButton = LastPlayedSlot();
}

engine::Button* CampaignMenu::LastPlayedSlot() const {
    // The stored index is forced into range before use: with three slots, -1 becomes 0 and 7
    // becomes 2. The size check then covers a menu whose slots have not been added, which gets no
    // default button.
    const size_t index = static_cast<size_t>(std::clamp(CampaignData::saveSlotIndex, 0, CampaignData::SAVE_SLOT_COUNT - 1));
    return index < slots.size() ? slots[index]->gameObject().GetComponent<engine::Button>() : nullptr;
}

void CampaignMenu::BackToMainMenuButton() { LoadingScreen::Open(*this, "MainMenu"); }

void CampaignMenu::StartNewCampaignWithDifficulty(int difficulty) {
    MenuMusic::RemoveNow();
    // The campaign is started before its level is read, so the name loaded belongs to the new
    // campaign and not to the state left by an earlier one.
    CampaignData::StartCampaign(difficulty);
    Game::levelToLoad = CampaignData::LevelName(CampaignData::level);
    LoadingScreen::Open(*this, "Game", true);
}
