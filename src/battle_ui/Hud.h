#pragma once
// The battle HUD: the gold and population counters, the six build buttons, the stance toggles,
// the control panels of a directly steered unit, the item bar, the tip box and the pause, win
// and defeat screens. Every screen piece is a direct child of the HUD's object, so the battle
// can clear the screen at its end by hiding them all. Built by HudBuilder; tests may leave
// pieces out, and the HUD then does without them. It is the battle's BattleView.
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleView.h"
#include "battle/UnitType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Selectable;
class Text;
class Toggle;
}  // namespace engine
class Controls;
class HudInventory;
class TutorialArrow;
class TimerView;

class Hud : public engine::ComponentOf<Hud>, public BattleView {
public:
    static Hud* instance;
    // A battle entered from a HUD button or the stand-in menu starts at once, as there is no
    // start-of-level scroll to close yet.
    static bool startNextBattleAtOnce;

    static constexpr float NOTICE_SECONDS = 3;
    static constexpr float STANCE_TIP_ARROW_DISTANCE = 1.5f;
    static constexpr float STANCE_TIP_ARROW_SECONDS = 1;
    static constexpr int BUILD_BUTTON_COUNT = 6;
    // The kind each build button makes, by index.
    static constexpr UnitType BUILD_BUTTON_TYPES[BUILD_BUTTON_COUNT] = {
        UnitType::MINER, UnitType::BERSERKER, UnitType::ARCHER, UnitType::VALKYRIE, UnitType::DRUID, UnitType::GIANT};

    engine::Text* gold = nullptr;
    engine::Text* population = nullptr;
    engine::Animator* goldAnimator = nullptr;
    engine::Animator* populationAnimator = nullptr;

    engine::GameObject* pauseMenu = nullptr;
    engine::GameObject* winScreen = nullptr;
    engine::GameObject* defeatScreen = nullptr;
    engine::GameObject* siegeDefeatMenu = nullptr;
    engine::GameObject* winCampaignMenu = nullptr;
    // The waves mode's panel (the coming wave, its difficulty), shown by the wave battle.
    engine::GameObject* siegeHud = nullptr;
    // The minutes-and-seconds display a timed battle shows, and the view that writes it.
    engine::GameObject* timer = nullptr;
    TimerView* timerView = nullptr;
    // Seconds a watched advert adds to the wait for the coming wave.
    float waweDelay = 30;
    // The level's tip box; its Text child shows the message.
    engine::GameObject* tutorialMessage = nullptr;
    // The prompts of scripted levels, hidden until a script shows them: the skip-tutorial
    // button (its buttons are the script's to wire), the swipe hint, the finale's tap prompt
    // and the tutorial arrow.
    engine::GameObject* skipTutorialButton = nullptr;
    engine::GameObject* swipeAnimation = nullptr;
    engine::GameObject* tapPrompt = nullptr;
    TutorialArrow* tutorialArrow = nullptr;

    // Index 0 miner, 1 sword infantry, 2 archer, 3 spear infantry, 4 caster, 5 giant.
    std::vector<engine::Button*> unitBuildButtons;
    // Where the buttons a level offers sit, left to right: the row closes up over missing kinds.
    std::vector<engine::Vec2> buildButtonSlots;
    // The stance toggles (controls, so scripts can lock them like buttons).
    engine::Selectable* defendButton = nullptr;
    engine::Selectable* attackButton = nullptr;
    engine::Selectable* garrisonButton = nullptr;
    engine::Toggle* inventoryToggle = nullptr;
    HudInventory* inventoryHud = nullptr;
    // What the item bar's shop button does: the battle scene opens the shop over the battle.
    // Without it the button says the shop opens soon.
    std::function<void()> openShop;

    // The control panels of a directly steered unit; they live in `controlsArea`.
    Controls* vorlashControls = nullptr;
    Controls* minerControls = nullptr;
    Controls* quenrikControls = nullptr;
    Controls* archerControls = nullptr;
    Controls* zendrithControls = nullptr;
    Controls* currentControls = nullptr;
    // The whole screen, over the field and under the HUD's own controls, kept free of them in
    // its lower part where the panels put their joystick and action buttons.
    engine::RectTransform* controlsArea = nullptr;
    // Shown by unit selection while a unit is steered; the deselect button sits in it.
    engine::GameObject* selectedUnit = nullptr;
    engine::Button* deselectButton = nullptr;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void UpdateHud();
    void UpdateHudForLockedUnits();
    void UnitBuildSound();
    void BuildMiner() { BuildUnitOfType(UnitType::MINER); }
    void BuildVorlash() { BuildUnitOfType(UnitType::BERSERKER); }
    void BuildArcher() { BuildUnitOfType(UnitType::ARCHER); }
    void BuildQuenrik() { BuildUnitOfType(UnitType::VALKYRIE); }
    void BuildZendrith() { BuildUnitOfType(UnitType::DRUID); }
    void BuildGiant() { BuildUnitOfType(UnitType::GIANT); }
    // Rewards of a watched advert: units at once, free and unqueued.
    void BuildMinerAds();
    void BuildQuenrikAds();
    // The advert's other reward: the coming wave waits `waweDelay` seconds longer (waves mode only).
    void PostponeWave();
    void Defend(bool isOn);
    void Attack(bool isOn);
    void Garrison(bool isOn);
    void ActivateUnitControls(UnitType type);
    void HideUnitControls();
    // The "NotEnough" shakes of the gold and population counters.
    void ShakeGold();
    void ShakePopulation();
    // The pause button: the pause menu, unless the battle is decided.
    void Pause();
    // The result screens' and the pause menu's ways out: the same level again, or the menus.
    void RestartButton();
    void QuitButton();
    // The end screens' way on: the next screen of the scene flow.
    void NextButton();
    // A short message of the HUD's own in the tip box (a term), gone after a few seconds.
    void ShowNotice(const std::string& term);

    // ---- the battle's view ----
    void RefusedForGold() override { ShakeGold(); }
    void RefusedForPopulation() override { ShakePopulation(); }
    void Refresh() override { UpdateHud(); }
    void ShowOfferedUnits() override { UpdateHudForLockedUnits(); }
    void SetControlsInteractable(bool interactable) override;
    void PointAtStanceButton(bool attack) override;
    void HideTutorialArrow() override;
    void TogglePauseMenu() override;
    // Every screen piece but the advert holder, which stays with its adverts hidden.
    void HideAllMenus() override;
    void ShowEnd(EndScreen screen) override;
    engine::VectorShape SelectionStar(bool friendly) const override;

private:
    engine::Routine HideNoticeLater();
    void BuildUnitOfType(UnitType type);
    // The toggles follow the team's stance, whoever changed it.
    void ShowStance();
    void ArrangeBuildButtons();

    std::vector<Controls*> AllControls() const;
    int shownGold = -1;
    int shownPopulation = -1;
    engine::RoutineHandle noticeTimer;
};
