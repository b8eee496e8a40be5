/*
 * Runs the lesson as a state machine: `state` points to the member function of the current step,
 * and FixedUpdate calls it until it moves on. Lesson steps move on through GoTo, which also stamps
 * the time that InState measures from. During the welcome, Update sets the state on each tap
 * instead, without a stamp. Since a step runs many times, its messages, arrow calls and locks must
 * bear repeating. SkipTutorial leaves the chain for Finish, which does nothing.
 */
#include "campaign/Tutorial.h"

#include "battle/Game.h"
#include "battle/Mine.h"
#include "battle/Miner.h"
#include "battle/MinerAi.h"
#include "battle/RuleHelpers.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle_ui/Controls.h"
#include "battle_ui/ControlsButton.h"
#include "battle_ui/Hud.h"
#include "battle_ui/TutorialArrow.h"
#include "battle_ui/UserInterface.h"
#include "campaign/ScreenTap.h"
#include "campaign/ScriptPrompts.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "storage/Save.h"

namespace {

// Positions in Hud::unitBuildButtons, looked up through BuildButton.
constexpr int MINER_BUTTON = 0;
constexpr int VORLASH_BUTTON = 1;
// What the player's gold is set to when the miner has been let go.
constexpr int LESSON_GOLD = 250;

Hud* TheHud() { return Hud::instance; }
// These three dereference Game::instance unchecked and need a running battle, while TheHud may
// return null and its callers test for that.
Game& TheGame() { return *Game::instance; }
Team& Friendly() { return *Game::instance->friendlyTeam; }
Team& Enemy() { return *Game::instance->enemyTeam; }

engine::Button* BuildButton(int index) {
    Hud* hud = TheHud();
    if (!hud || index >= static_cast<int>(hud->unitBuildButtons.size())) return nullptr;
    return hud->unitBuildButtons[static_cast<size_t>(index)];
}



void SetStancesInteractable(bool garrison, bool defend, bool attack) {
    Hud* hud = TheHud();
    if (!hud) return;
    ScriptPrompts::SetInteractable(hud->garrisonButton, garrison);
    ScriptPrompts::SetInteractable(hud->defendButton, defend);
    ScriptPrompts::SetInteractable(hud->attackButton, attack);
}

void SetBlockShown(bool shown) {
    Hud* hud = TheHud();
    if (hud && hud->minerControls && hud->minerControls->blockButton)
        hud->minerControls->blockButton->gameObject().SetActive(shown);
}

// Called at every fixed step by some lessons, so it acts only when a unit is selected.
void Deselect() {
    if (UserInterface::instance && UserInterface::SelectedUnit()) UserInterface::instance->DeselectUnit();
}

Mine* NearestMine(const Unit& miner) {
    Mine* nearest = nullptr;
    float best = 0;
    for (Mine* mine : TheGame().mines) {
        const float distance = engine::Vec3::Distance(miner.transform().position(), mine->transform().position());
        // The first mine is taken whatever its distance, and a tie keeps the earlier one. Without
        // mines the result is null.
        if (!nearest || distance < best) nearest = mine, best = distance;
    }
    return nearest;
}

// Null when the unit has no AI or one of another kind.
MinerAi* MinerBehaviour(Unit& unit) { return dynamic_cast<MinerAi*>(unit.ai.get()); }

}  // namespace

void Tutorial::Describe(engine::Fields& f) {
    Level::Describe(f);
    f.reference("minerSelected", minerSelected);
}

void Tutorial::Start() {
    TheGame().StartGame();
    engine::Time::SetTimeScale(1);
    state = &Tutorial::WelcomeStart;
    ScriptPrompts::WireSkip([this] { SkipTutorial(); });
}

void Tutorial::LoadAi() {
    Level::LoadAi();
    if (CampaignData::difficulty == 0 && TheHud() && TheHud()->inventoryToggle)
        TheHud()->inventoryToggle->gameObject().SetActive(false);
}

void Tutorial::Update() {
    Level::Update();
    // Applied again each frame: the block button stays hidden through the two steps in which the
    // player handles the miner.
    SetBlockShown(state != &Tutorial::SelectMiner && state != &Tutorial::MineGold);
    if (!AwaitsTap() || !ScreenTap::ThisFrame()) return;
    static constexpr State WELCOME[] = {&Tutorial::WelcomeMid1, &Tutorial::WelcomeMid2, &Tutorial::WelcomeMid3,
                                        &Tutorial::WelcomeMid4, &Tutorial::WelcomeEnd,  &Tutorial::BuildMiner};
    // The first tap takes entry 0, WelcomeMid1; the sixth takes entry 5, BuildMiner, and leaves
    // welcomeStep at 6. AwaitsTap is then false and the table is not read again, so it must hold
    // exactly WELCOME_STEPS entries.
    state = WELCOME[welcomeStep++];
}

void Tutorial::FixedUpdate() {
    (this->*state)();
    // Keeps the enemy army small: once it has two military units its gold is emptied at each fixed
    // step, in every state, Finish included.
    if (Enemy().militaryPopulation >= 2) Enemy().gold = 0;
}

// ---- welcome ----

void Tutorial::Begin() {
    // Runs at each fixed step while the first message is up, not just once, so nothing here may
    // add up over calls.
    if (engine::Button* vorlash = BuildButton(VORLASH_BUTTON)) vorlash->SetEnabled(false);
    SetStancesInteractable(false, false, false);
    // With passive income on, MineGold's test for more than 100 gold could pass without the player
    // mining.
    for (Statue* statue : {TheGame().friendlyStatue, TheGame().enemyStatue})
        if (statue) statue->isPassiveIncomeEnabled = false;
    isInRailsTutorial = true;
    // A player whose save has the key gets the skip button from the first message; for the others
    // it appears at WelcomeEnd.
    if (Save::provider().GetInt(SEEN_KEY, 0) == 1) ScriptPrompts::ShowSkip(true);
}

void Tutorial::WelcomeStart() {
    Begin();
    ShowTutorialMessage("level1/welcome1");
}
void Tutorial::WelcomeMid1() { ShowTutorialMessage("level1/welcome2"); }
void Tutorial::WelcomeMid2() { ShowTutorialMessage("level1/welcome3"); }
void Tutorial::WelcomeMid3() { ShowTutorialMessage("level1/welcome4"); }
void Tutorial::WelcomeMid4() { ShowTutorialMessage("level1/welcome5"); }
void Tutorial::WelcomeEnd() {
    ShowTutorialMessage("level1/welcome6");
    ScriptPrompts::ShowSkip(true);
}

// ---- the lesson ----

void Tutorial::BuildMiner() {
    ShowTutorialMessage("tutorial_build_miner");
    ScriptPrompts::PointAt(BuildButton(MINER_BUTTON), 1);
    // Gold can fall below 150 before a miner exists; the loop below hides the button again once
    // one does.
    if (Friendly().gold < 150) ScriptPrompts::ShowSkip(false);
    const float top = Game::BATTLEFIELD_TOP;
    for (Unit* unit : Friendly().units) {
        if (unit->type != UnitType::MINER) continue;
        // The miner must not go mining by itself, because the next steps have the player do it.
        // MineGold switches this back on.
        if (MinerAi* ai = MinerBehaviour(*unit)) ai->isAbleToMine = false;
        engine::Vec3 position = unit->transform().position();
        // Places the miner 80% of the way from the top edge to the bottom one: with edges at 0 and
        // -10 it would stand at -8.
        position.y = top + (Game::BATTLEFIELD_BOTTOM - top) * 0.8f;
        unit->transform().SetPosition(position);
        // Skipping is closed before SelectMiner, since MineGold is the step that restores the
        // miner's AI and yield.
        ScriptPrompts::ShowSkip(false);
        GoTo(&Tutorial::SelectMiner);
    }
}

void Tutorial::SelectMiner() {
    ShowTutorialMessage("tutorial_select_miner");
    // Only a player who lingers in this step gets the arrow, aimed to the right of the first
    // friendly unit.
    if (InState() > 7 && !Friendly().units.empty() && TutorialArrow::instance) {
        const engine::Vec2 centre = Friendly().units.front()->ColliderCenter();
        TutorialArrow::instance->PointAtWorld({centre.x + 9, centre.y, 0}, 2, ScriptPrompts::ARROW_LIFE);
    }
    Unit* selected = UserInterface::SelectedUnit();
    if (!selected) return;
    auto* miner = dynamic_cast<Miner*>(selected);
    if (!miner) {
        engine::Log::Write("[Tutorial] Somehow selected something that wasn't a miner: " + selected->gameObject().name);
        return;
    }
    minerSelected = miner;
    // The old yield is kept before it is raised, so that MineGold can put it back.
    originalAmountMinedPerHit = miner->amountMinedPerHit;
    // Three hits now cover a whole bag: a bag of 100 gives 33 + 1 = 34 per hit, and three hits
    // make 102.
    miner->amountMinedPerHit = miner->bagSize / 3 + 1;
    SetBlockShown(false);
    GoTo(&Tutorial::MineGold);
}

void Tutorial::MineGold() {
    ShowTutorialMessage("tutorial_mine_gold");
    auto* miner = dynamic_cast<Miner*>(minerSelected);
    if (!miner) return;
    Mine* mine = NearestMine(*miner);
    Hud* hud = TheHud();
    Controls* controls = hud ? hud->minerControls : nullptr;
    // Out of the mine's reach and standing still, the player is shown the joystick; within reach
    // but not mining, the attack button. While the miner walks or mines, the arrow is not renewed.
    if (mine && !miner->CanMine(mine)) {
        if (controls && controls->joystick && miner->Velocity().Length() < 0.1f) ScriptPrompts::PointAt(controls->joystick, 1);
    } else if (mine && !miner->IsMining() && controls) {
        ScriptPrompts::PointAt(controls->attackButton, 1);
    }
    // This step needs the miner in hand, so a player who lets go too early gets it back at the
    // next fixed step.
    if (!UserInterface::SelectedUnit() && UserInterface::instance) UserInterface::instance->TakeUnit(*miner);
    if (miner->IsBagFull() || Friendly().gold > 100) {
        // GoTo only sets the next state, so the two restoring lines below still run in this call.
        GoTo(&Tutorial::DeselectMiner);
        if (MinerAi* ai = MinerBehaviour(*miner)) ai->isAbleToMine = true;
        miner->amountMinedPerHit = originalAmountMinedPerHit;
    }
}

void Tutorial::DeselectMiner() {
    ShowTutorialMessage("tutorial_deselect_miner");
    if (TheHud()) ScriptPrompts::PointAt(TheHud()->deselectButton, 0.5f);
    if (UserInterface::SelectedUnit()) return;
    SetBlockShown(true);
    // Set rather than added, so everyone enters the next step with the same gold, however much was
    // mined.
    Friendly().gold = LESSON_GOLD;
    GoTo(&Tutorial::BuildTwoVorlash);
}

void Tutorial::BuildTwoVorlash() {
    const int built = Friendly().NumberOfUnitsOfType(UnitType::BERSERKER);
    // Counts the whole build queue, whatever it holds. One swordsman built and one queued make 2,
    // which shows the third message; the step ends only when both stand on the field.
    const int asked = built + static_cast<int>(Friendly().buildQueue.size());
    if (asked == 0 || asked == 1) {
        ShowTutorialMessage(asked == 0 ? "tutorial_build_vorlash_1" : "tutorial_build_vorlash_2");
        ScriptPrompts::PointAt(BuildButton(VORLASH_BUTTON), 1);
    } else if (asked == 2 || !Friendly().buildQueue.empty()) {
        ShowTutorialMessage("tutorial_build_vorlash_3");
    }
    if (engine::Button* vorlash = BuildButton(VORLASH_BUTTON)) vorlash->SetEnabled(true);
    if (engine::Button* miner = BuildButton(MINER_BUTTON)) miner->SetEnabled(false);
    if (built != 2) return;
    HideTutorialMessage();
    GoTo(&Tutorial::Attack);
}

void Tutorial::Attack() {
    if (InState() <= 6) return;
    ShowTutorialMessage("tutorial_attack");
    Hud* hud = TheHud();
    if (hud) {
        ScriptPrompts::SetInteractable(hud->attackButton, true);
        ScriptPrompts::PointAt(hud->attackButton, 1.5f);
    }
    // Read only after the opening wait, so the message and the arrow have been up before the step
    // can end.
    if (Friendly().stance != Team::Stance::ATTACK) return;
    SetStancesInteractable(true, true, true);
    GoTo(&Tutorial::SwipeToMoveScreenAndLookAtEnemyCastle);
}

void Tutorial::SwipeToMoveScreenAndLookAtEnemyCastle() {
    if (InState() <= 2) return;
    Deselect();
    ShowTutorialMessage("tutorial_swipe");
    Hud* hud = TheHud();
    if (hud && hud->swipeAnimation) hud->swipeAnimation->SetActive(true);
    const Statue* statue = TheGame().enemyStatue;
    // Compares the statue with the right edge of the view: with the camera at 20 and a screen 16
    // wide the edge is 28, so a statue at 27 counts as seen.
    const bool onScreen = statue && statue->X() < Game::CameraPosition().x + Game::ScreenWidth() / 2;
    // Seeing the statue ends the step at once; otherwise, or without a statue, the wait of 8 does.
    if (!onScreen && InState() <= 8) return;
    engine::Time::SetTimeScale(1);
    if (hud && hud->swipeAnimation) hud->swipeAnimation->SetActive(false);
    Enemy().BuildUnit(UnitType::ARCHER, true);
    Enemy().BuildUnit(UnitType::MINER, true);
    Enemy().BuildUnit(UnitType::MINER, true);
    Friendly().BuildUnit(UnitType::MINER, true);
    GoTo(&Tutorial::KillTheStatue);
}

void Tutorial::KillTheStatue() {
    if (InState() <= 5) {
        ShowTutorialMessage("tutorial_kill_statue");
        // Half a screen left of the field's right edge, so that edge meets the border of the view.
        // Repeated at each fixed step, this holds the camera there while the message shows.
        FixCameraToPosition(TheGame().RightFieldEdge() - Game::ScreenWidth() / 2);
        Deselect();
        return;
    }
    HideTutorialMessage();
    EnableAllInteractions();
    // Stored here rather than in Finish, so a player who leaves during the later tips still counts
    // as having seen the tutorial.
    Save::provider().SetInt(SEEN_KEY, 1);
    Save::provider().Save();
    GoTo(&Tutorial::WaitToShowTipForBuildingUnits);
}

void Tutorial::WaitToShowTipForBuildingUnits() {
    // Both conditions must hold: time has passed in this step and at least two units were lost.
    if (InState() <= 10 || Friendly().unitsLost < 2) return;
    ShowTutorialMessage("tutorial_build_up");
    GoTo(&Tutorial::HideBolsterArmyMessage);
}

void Tutorial::HideBolsterArmyMessage() {
    ScriptPrompts::PointAt(BuildButton(VORLASH_BUTTON), 0.5f);
    if (InState() <= 4) return;
    HideTutorialMessage();
    GoTo(&Tutorial::TipDefend);
}

void Tutorial::TipDefend() {
    Hud* hud = TheHud();
    // Shown to a player who keeps attacking with an army nearly gone. Defend is then the only
    // stance left open until it is chosen.
    if (Friendly().unitsLost >= 4 && Friendly().stance == Team::Stance::ATTACK && Friendly().militaryPopulation <= 2) {
        ShowTutorialMessage("tutorial_defend_tip");
        if (hud) ScriptPrompts::PointAt(hud->defendButton, 1.5f);
        SetStancesInteractable(false, true, false);
    }
    // Outside the condition above, so a player who falls back unprompted moves on without seeing
    // the tip.
    if (Friendly().stance != Team::Stance::DEFEND) return;
    SetStancesInteractable(true, true, true);
    if (hud) ScriptPrompts::PointAt(hud->defendButton, 1.5f, 0);
    GoTo(&Tutorial::HideDefend);
}

void Tutorial::HideDefend() {
    HideTutorialMessage();
    if (InState() > 4) GoTo(&Tutorial::PrepareToFinish);
}

void Tutorial::PrepareToFinish() {
    HideTutorialMessage();
    isInRailsTutorial = false;
    GoTo(&Tutorial::Finish);
}

void Tutorial::SkipTutorial() {
    // The same reinforcements as at the end of the swipe step, plus the miner and the two
    // swordsmen the player would have built in the lesson.
    Enemy().BuildUnit(UnitType::ARCHER, true);
    Enemy().BuildUnit(UnitType::MINER, true);
    Enemy().BuildUnit(UnitType::MINER, true);
    Friendly().BuildUnit(UnitType::MINER, true);
    Friendly().BuildUnit(UnitType::MINER, true);
    Friendly().BuildUnit(UnitType::BERSERKER, true);
    Friendly().BuildUnit(UnitType::BERSERKER, true);
    ScriptPrompts::ShowSkip(false);
    // Ends the wait for taps. Otherwise the press that skipped could count as a tap in Update and
    // set the state back to a welcome step.
    welcomeStep = WELCOME_STEPS;
    state = &Tutorial::Finish;
    HideTutorialMessage();
    EnableAllInteractions();
}

// ---- helpers ----

void Tutorial::GoTo(State next) {
    // The next step first runs at the following fixed step, and its waits count from this moment.
    state = next;
    stateChangeTime = Now();
}

float Tutorial::InState() const { return Now() - stateChangeTime; }

