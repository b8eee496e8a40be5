/*
 * Starts the battle and lays tapped messages over it: Update counts the taps in step, and
 * FixedUpdate shows the term at that index. With no terms the introduction is over from the
 * outset.
 */
#include "campaign/IntroductionLevel.h"

#include "battle/Game.h"
#include "battle_ui/Hud.h"
#include "campaign/ScreenTap.h"
#include "platform/Time.h"
#include "platform/ui/Toggle.h"

void IntroductionLevel::Start() {
    BeforeStart();
    Game::instance->StartGame();
    engine::Time::SetTimeScale(1);
    isInRailsTutorial = !welcomeTerms.empty();
    if (!welcomeTerms.empty()) SetItemBarOpen(true);
}

void IntroductionLevel::Update() {
    Level::Update();
    if (IsIntroductionOver() || !ScreenTap::ThisFrame()) return;
    ++step;
    // With three terms the third tap raises step to 3 and ends it; later updates return early, so
    // this runs once.
    if (IsIntroductionOver()) FinishIntroduction();
}

void IntroductionLevel::FixedUpdate() {
    if (!IsIntroductionOver()) ShowTutorialMessage(welcomeTerms[static_cast<size_t>(step)]);
}

void IntroductionLevel::FinishIntroduction() {
    isInRailsTutorial = false;
    HideTutorialMessage();
    SetItemBarOpen(false);
}

void IntroductionLevel::SetItemBarOpen(bool open) {
    if (Hud::instance && Hud::instance->inventoryToggle) Hud::instance->inventoryToggle->SetIsOn(open);
}
