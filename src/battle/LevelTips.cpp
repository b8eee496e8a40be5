// The messages half of Level: the tip box, the stance tips shown once per campaign record, and
// the locking of the HUD's controls for scripted tutorials.
#include "battle/Game.h"
#include "battle/Level.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "battle/UtilsLocale.h"
#include "campaign/core/CampaignData.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace {

engine::GameObject* TipBox() { return Game::instance ? Game::instance->tutorialMessage : nullptr; }

}  // namespace

void Level::ShowTutorialMessage(const std::string& term) {
    // Repeated calls with one term leave the box alone instead of restarting its appearance. The
    // comparison is with the last term passed in, whether or not its box has been hidden since.
    if (term == currentMessage) return;
    engine::GameObject* box = TipBox();
    if (box) {
        // Off and on again, so the box plays its appearance from the start.
        box->SetActive(false);
        box->SetActive(true);
        if (auto* text = box->GetComponentInChildren<engine::Text>(true)) {
            const std::string translation = Utils::Locale::GetTranslation(term);
            // A term without a translation is shown as it stands, so callers may also pass plain
            // text.
            text->SetText(translation.empty() ? term : translation);
        }
    }
    // Recorded even when there is no box, so CurrentMessage also answers in a battle without one.
    currentMessage = term;
}

void Level::HideTutorialMessage() {
    if (engine::GameObject* box = TipBox()) box->SetActive(false);
}

void Level::DelayedHideTutorialMessage() { StartRoutine(HideMessageLater(TIP_SECONDS)); }

engine::Routine Level::HideMessageLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    HideTutorialMessage();
}

void Level::CheckForStanceTips() {
    if (isInRailsTutorial || !Game::instance || !Game::instance->friendlyTeam) return;
    const Team& friendly = *Game::instance->friendlyTeam;
    const Team& enemy = *Game::instance->enemyTeam;
    const float sinceChange = Now() - friendly.timeOfStanceChange;
    // The attack tip is for a player who holds back with a sufficient army: at least 11 military
    // population, more than two thirds of the enemy's, and over 60 seconds in the defend stance.
    // With 11 the left side is 16.5, so an enemy at 16 passes and one at 17 does not.
    if (!CampaignData::hasShownAttackTip && levelType != LEVEL_TYPE::DEFENCE && friendly.militaryPopulation > 10 &&
        1.5f * static_cast<float>(friendly.militaryPopulation) > static_cast<float>(enemy.militaryPopulation) &&
        friendly.stance == Team::Stance::DEFEND && sinceChange > ATTACK_TIP_STANCE_SECONDS) {
        ShowAttackTip();
        // The flag is set in every kind of battle, so the tip is not repeated while the program
        // runs, but the record is written to storage just for campaign levels.
        CampaignData::hasShownAttackTip = true;
        if (Game::IsCampaignLevel()) CampaignData::Save();
    }
    // Asks for the garrison stance where the attack tip asks for defend, so one stance cannot
    // satisfy both conditions.
    if (!CampaignData::hasShownDefendTip && friendly.stance == Team::Stance::GARRISON &&
        sinceChange > DEFEND_TIP_STANCE_SECONDS) {
        ShowDefendTip();
        CampaignData::hasShownDefendTip = true;
        if (Game::IsCampaignLevel()) CampaignData::Save();
    }
}

void Level::ShowAttackTip() {
    if (BattleView* view = Game::instance ? Game::instance->view : nullptr) view->PointAtStanceButton(true);
    ShowTutorialMessage("tip_attack");
    StartRoutine(HideTipsLater(TIP_SECONDS));
}

void Level::ShowDefendTip() {
    if (BattleView* view = Game::instance ? Game::instance->view : nullptr) view->PointAtStanceButton(false);
    ShowTutorialMessage("tip_defend");
    StartRoutine(HideTipsLater(TIP_SECONDS));
}

// Differs from HideMessageLater in ending through HideTips, which also removes the arrow that the
// stance tips put on a button.
engine::Routine Level::HideTipsLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    HideTips();
}

void Level::HideTips() {
    if (BattleView* view = Game::instance ? Game::instance->view : nullptr) view->HideTutorialArrow();
    HideTutorialMessage();
}

// Without a battle or a view there are no controls to lock, and the call does nothing.
void Level::SetAllInteractions(bool interactable) {
    BattleView* view = Game::instance ? Game::instance->view : nullptr;
    if (view) view->SetControlsInteractable(interactable);
}

void Level::DisableAllInteractions() { SetAllInteractions(false); }

void Level::EnableAllInteractions() { SetAllInteractions(true); }
