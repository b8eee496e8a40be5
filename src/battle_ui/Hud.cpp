/*
 * Shows the friendly team's state on the battle screen and turns button presses into calls on that
 * team and on Game. The counters are refreshed in FixedUpdate and through Refresh, the stance
 * toggles in Update, while panels, menus and end screens change only on request. The battle talks
 * to it through the BattleView overrides, and the static instance is set in Awake. Team and Game
 * are looked up afresh at each use and never cached, so null checks can skip the work when one is
 * absent.
 */
#include "battle_ui/Hud.h"

#include "app/core/SoundManager.h"
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle/UtilsLocale.h"
#include "battle_ui/Controls.h"
#include "battle_ui/ControlsIcons.h"
#include "battle_ui/HudAnimations.h"
#include "battle_ui/HudUnitButton.h"
#include "battle_ui/TutorialArrow.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

Hud* Hud::instance = nullptr;
bool Hud::startNextBattleAtOnce = false;

namespace {

Team* Friendly() { return Game::instance ? Game::instance->friendlyTeam : nullptr; }

void Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

void PlayUiSound(const char* sound, float volume) {
    SoundManager::PlayRandomSound(sound, Game::CameraPosition(), volume, false, 0, SoundManager::MIXER_GROUP::UI);
}

// Searches BUILD_BUTTON_TYPES in order: DRUID gives 4, while a kind without a button, such as
// ARCHER_ELITE, gives -1, which the caller must test before indexing.
int BuildButtonIndex(UnitType type) {
    for (int i = 0; i < Hud::BUILD_BUTTON_COUNT; ++i)
        if (Hud::BUILD_BUTTON_TYPES[i] == type) return i;
    return -1;
}

void SetInteractable(engine::Selectable* control, bool interactable) {
    if (control) control->interactable = interactable;
}

// Switches a toggle on but never off, and without notifying, so that showing a stance does not run
// the toggle's listeners as a press would. A control that is null or not a Toggle is passed over.
void ShowOn(engine::Selectable* control, bool shouldBeOn) {
    auto* toggle = dynamic_cast<engine::Toggle*>(control);
    if (toggle && shouldBeOn && !toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
}

}  // namespace

void Hud::Describe(engine::Fields& f) {
    f.reference("gold", gold);
    f.reference("population", population);
    f.reference("goldAnimator", goldAnimator);
    f.reference("populationAnimator", populationAnimator);
    f.reference("pauseMenu", pauseMenu);
    f.reference("winScreen", winScreen);
    f.reference("defeatScreen", defeatScreen);
    f.reference("siegeDefeatMenu", siegeDefeatMenu);
    f.reference("winCampaignMenu", winCampaignMenu);
    f.reference("siegeHud", siegeHud);
    f.reference("timer", timer);
    f.reference("timerView", timerView);
    f.number("waweDelay", waweDelay, {0, 3600});
    f.reference("tutorialMessage", tutorialMessage);
    f.reference("skipTutorialButton", skipTutorialButton);
    f.reference("swipeAnimation", swipeAnimation);
    f.reference("tapPrompt", tapPrompt);
    f.reference("tutorialArrow", tutorialArrow);
    f.references("unitBuildButtons", unitBuildButtons);
    f.reference("defendButton", defendButton);
    f.reference("attackButton", attackButton);
    f.reference("garrisonButton", garrisonButton);
    f.reference("inventoryToggle", inventoryToggle);
    f.reference("inventoryHud", inventoryHud);
    f.reference("vorlashControls", vorlashControls);
    f.reference("minerControls", minerControls);
    f.reference("quenrikControls", quenrikControls);
    f.reference("archerControls", archerControls);
    f.reference("zendrithControls", zendrithControls);
    f.reference("currentControls", currentControls);
    f.reference("controlsArea", controlsArea);
    f.reference("selectedUnit", selectedUnit);
    f.reference("deselectButton", deselectButton);
}

void Hud::Awake() { instance = this; }

void Hud::Start() {
    for (engine::GameObject* screen : {pauseMenu, winScreen, defeatScreen, winCampaignMenu, siegeDefeatMenu}) Hide(screen);
    Hide(selectedUnit);
    HideUnitControls();
}

void Hud::Update() {
    // The flag is static, so it outlives the Hud that set it. It waits here until there is a Game
    // that has not started, and is cleared before the start so that one request starts one battle.
    if (startNextBattleAtOnce && Game::instance && !Game::instance->hasStarted) {
        startNextBattleAtOnce = false;
        Game::instance->DelayedStartGame();
    }
    ShowStance();
}

void Hud::FixedUpdate() { UpdateHud(); }

void Hud::OnDestroy() {
    // Another Hud may have put itself into instance before this one is destroyed; clearing it
    // regardless would lose the newer one.
    if (instance == this) instance = nullptr;
}

// ---- counters and buttons ----

void Hud::UpdateHud() {
    const Team* team = Friendly();
    if (!team) return;
    // The text is rebuilt only when the number differs from the one last written. The shown values
    // begin at -1, so the first pass writes even a count of 0.
    if (gold && team->gold != shownGold) {
        shownGold = team->gold;
        gold->SetText(std::to_string(team->gold));
    }
    if (population && team->population != shownPopulation) {
        shownPopulation = team->population;
        population->SetText(std::to_string(team->population) + "/" + std::to_string(Game::POPULATION_LIMIT));
    }
}

// Works in two passes: every build button and its cancel button is hidden first, then the kinds in
// the level's friendlyTeam.unitTypes are brought back with their price. Without a Level they all
// stay hidden. The row is arranged last because that step reads which buttons are active.
void Hud::UpdateHudForLockedUnits() {
    for (engine::Button* button : unitBuildButtons) {
        if (!button) continue;
        button->interactable = false;
        button->gameObject().SetActive(false);
        const auto* unitButton = button->GetComponent<HudUnitButton>();
        if (unitButton && unitButton->cancelButton) unitButton->cancelButton->gameObject().SetActive(false);
    }
    if (!Level::instance) return;
    for (UnitType type : Level::instance->friendlyTeam.unitTypes) {
        const int index = BuildButtonIndex(type);
        // A kind may have no button, and the list may be shorter than BUILD_BUTTON_COUNT or hold
        // nulls. The negative test comes first, before the index is used.
        if (index < 0 || index >= static_cast<int>(unitBuildButtons.size()) || !unitBuildButtons[index]) continue;
        engine::Button& button = *unitBuildButtons[index];
        button.interactable = true;
        button.gameObject().SetActive(true);
        const Unit* data = Unit::GetUnitData(type);
        auto* unitButton = button.GetComponent<HudUnitButton>();
        if (data && unitButton) unitButton->SetCost(data->GetCost(true));
    }
    ArrangeBuildButtons();
}

// Gives out the slots in button order and counts active buttons only: with buttons 0, 2 and 3
// active, they take slots 0, 1 and 2. Active buttons beyond the last slot keep the position they
// had.
void Hud::ArrangeBuildButtons() {
    size_t slot = 0;
    for (engine::Button* button : unitBuildButtons) {
        if (!button || !button->gameObject().activeSelf() || slot >= buildButtonSlots.size()) continue;
        if (auto* rect = button->GetComponent<engine::RectTransform>()) rect->anchoredPosition = buildButtonSlots[slot];
        ++slot;
    }
}

void Hud::BuildUnitOfType(UnitType type) {
    // Neither while paused nor in a slow-motion moment.
    if (engine::Time::timeScale() != 1) return;
    if (Team* team = Friendly()) team->QueueUnit(type);
    UnitBuildSound();
}

void Hud::UnitBuildSound() { PlayUiSound("unitBuildButton", 0.5f); }

void Hud::PostponeWave() {
    if (Game::IsSiege() && Level::instance) Level::instance->SetTimeTillWavePlusseconds(waweDelay);
}

// Unlike BuildUnitOfType this does not look at the time scale, so the reward is handed to the team
// even while the battle is paused.
void Hud::BuildMinerAds() {
    Team* team = Friendly();
    if (!team) return;
    team->BuildUnit(UnitType::MINER, true);
    team->BuildUnit(UnitType::MINER, true);
    UnitBuildSound();
}

void Hud::BuildQuenrikAds() {
    Team* team = Friendly();
    if (!team) return;
    team->BuildUnit(UnitType::VALKYRIE, true);
    UnitBuildSound();
}

// NOT_ENOUGH is the trigger that CounterShake's controllers declare. Both counters use the same
// name, each on its own animator.
void Hud::ShakeGold() {
    if (goldAnimator) goldAnimator->SetTrigger(HudAnimations::NOT_ENOUGH);
}

void Hud::ShakePopulation() {
    if (populationAnimator) populationAnimator->SetTrigger(HudAnimations::NOT_ENOUGH);
}

// ---- stances ----

void Hud::Defend(bool isOn) {
    Team* team = Friendly();
    // The call with isOn false is ignored, so only switching a toggle on gives an order. The sound
    // depends on what the team returns, so an order it turns down stays silent.
    if (isOn && team && team->Defend()) PlayUiSound("Defend", 0.5f);
}

void Hud::Attack(bool isOn) {
    Team* team = Friendly();
    // Attacking needs a battle that has started and not ended; Defend and Garrison make no such
    // check here.
    const bool running = Game::instance && Game::instance->hasStarted && !Game::instance->HasEnded();
    if (isOn && team && running && team->Attack()) PlayUiSound("Attack", 1);
}

void Hud::Garrison(bool isOn) {
    Team* team = Friendly();
    if (isOn && team && team->Garrison()) PlayUiSound("ManTheFort", 0.5f);
}

void Hud::ShowStance() {
    const Team* team = Friendly();
    if (!team) return;
    ShowOn(defendButton, team->stance == Team::Stance::DEFEND);
    ShowOn(attackButton, team->stance == Team::Stance::ATTACK);
    ShowOn(garrisonButton, team->stance == Team::Stance::GARRISON);
}

// ---- control panels ----

std::vector<Controls*> Hud::AllControls() const {
    // Entries can be null when a panel was not built, so each caller tests them.
    return {vorlashControls, minerControls, quenrikControls, archerControls, zendrithControls};
}

// Picks one panel by unit kind, with vorlashControls as the fallback for kinds without a case,
// such as BERSERKER and GIANT. The loop then shows that panel and hides the others in one pass. If
// the chosen panel is null, the others are still hidden and currentControls becomes null.
void Hud::ActivateUnitControls(UnitType type) {
    Controls* shown = vorlashControls;
    switch (type) {
    case UnitType::ARCHER:
    case UnitType::ARCHER_ELITE: shown = archerControls; break;
    // The golden, elite and special spear units are spear templates: the same spear and shield.
    case UnitType::VALKYRIE:
    case UnitType::QUENRIK_GOLD:
    case UnitType::QUENRIK_ELITE:
    case UnitType::QUENRIK_DRAVOS: shown = quenrikControls; break;
    case UnitType::DRUID: shown = zendrithControls; break;
    case UnitType::MINER: shown = minerControls; break;
    default: break;
    }
    for (Controls* panel : AllControls())
        if (panel) panel->gameObject().SetActive(panel == shown);
    currentControls = shown;
}

void Hud::HideUnitControls() {
    for (Controls* panel : AllControls())
        if (panel) panel->gameObject().SetActive(false);
    currentControls = nullptr;
}

void Hud::Pause() {
    const Game* game = Game::instance;
    // Opens the menu only while no team has won and the shop is closed. It never closes it;
    // TogglePauseMenu does both ways and makes neither check.
    if (pauseMenu && game && !game->winningTeam && !game->isShopOpen) pauseMenu->SetActive(true);
}

void Hud::RestartButton() {
    Game* game = Game::instance;
    if (!game) return;
    // Only a campaign battle reloads itself.
    startNextBattleAtOnce = Game::IsCampaign();
    // The flag is set before this call because the Hud of the reloaded battle reads it in Update.
    // Outside a campaign the assignment clears it, so that no later battle starts by itself.
    game->Restart();
}

void Hud::QuitButton() {
    if (Game::instance) Game::instance->MainMenu();
}

// After a campaign battle the armory or the map, after a waves battle the waves menu.
void Hud::NextButton() {
    Game* game = Game::instance;
    if (!game) return;
    if (Game::IsCampaign() || Game::IsSiege()) game->Quit();
    else game->MainMenu();
}

void Hud::ShowNotice(const std::string& term) {
    if (!tutorialMessage) return;
    // Switching off and on again makes a box that is already up go through its activation once
    // more for the new message.
    tutorialMessage->SetActive(false);
    tutorialMessage->SetActive(true);
    if (auto* text = tutorialMessage->GetComponentInChildren<engine::Text>(true))
        text->SetText(Utils::Locale::GetTranslation(term));
    // The old timer has to stop first. Otherwise a notice shown 2 seconds after another would
    // vanish after 1 second, when the first one's 3 seconds ran out.
    StopRoutine(noticeTimer);
    noticeTimer = StartRoutine(HideNoticeLater());
}

engine::Routine Hud::HideNoticeLater() {
    // Counts real seconds, so the notice also goes away while the time scale is 0.
    co_await engine::WaitForSecondsRealtime(NOTICE_SECONDS);
    if (tutorialMessage) tutorialMessage->SetActive(false);
}

// ---- the battle's view ----

void Hud::SetControlsInteractable(bool interactable) {
    SetInteractable(defendButton, interactable);
    SetInteractable(attackButton, interactable);
    SetInteractable(garrisonButton, interactable);
    for (engine::Button* button : unitBuildButtons) {
        SetInteractable(button, interactable);
        // Unlocking also enables the button itself, whereas locking only clears interactable.
        // Buttons of kinds the level does not offer are included but stay hidden, as their active
        // state is not touched.
        if (interactable && button) button->SetEnabled(true);
    }
    SetInteractable(inventoryToggle, interactable);
}

void Hud::PointAtStanceButton(bool attack) {
    const engine::Selectable* button = attack ? attackButton : defendButton;
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (tutorialArrow && rect) tutorialArrow->PointAt(*rect, STANCE_TIP_ARROW_DISTANCE, STANCE_TIP_ARROW_SECONDS);
}

void Hud::HideTutorialArrow() {
    if (tutorialArrow) tutorialArrow->Hide();
}

void Hud::TogglePauseMenu() {
    if (pauseMenu) pauseMenu->SetActive(!pauseMenu->activeSelf());
}

// Recognises the advert holder by its object name, so that child must go on being called GameAds.
// The holder is made active while its children are hidden one by one, so a single advert can be
// shown later by activating it alone. Call this before ShowEnd: the end screens are direct
// children too and would be hidden again.
void Hud::HideAllMenus() {
    for (const auto& child : gameObject().Children()) {
        if (child->name != "GameAds") {
            child->SetActive(false);
            continue;
        }
        child->SetActive(true);
        for (const auto& ad : child->Children()) ad->SetActive(false);
    }
}

void Hud::ShowEnd(EndScreen screen) {
    engine::GameObject* shown = nullptr;
    switch (screen) {
        case EndScreen::WIN: shown = winScreen; break;
        case EndScreen::CAMPAIGN_WON: shown = winCampaignMenu; break;
        case EndScreen::DEFEAT: shown = defeatScreen; break;
        case EndScreen::SIEGE_DEFEAT: shown = siegeDefeatMenu; break;
    }
    // An end screen that was not built leaves this null, and nothing is shown.
    if (shown) shown->SetActive(true);
}

engine::VectorShape Hud::SelectionStar(bool friendly) const { return ControlsIcons::SelectionStar(friendly); }
