/*
 * Runs the lesson and the battle as a state machine whose current step is a member function
 * pointer. Each frame Update calls the step, adds the frame's time to timeInState and only then
 * reads taps, so a step chosen by a tap first runs on the next frame. Steps repeat every frame
 * until GoTo replaces them, so what they set must bear being set again. They share the engine's
 * time scale, which some steps slow or stop, and pauseSpawnGroups, which holds back the enemy
 * groups. EnterAmbush is the one way into the real battle, both from the lesson's end and from
 * SkipTutorial.
 */
#include "campaign/AmbushLevel.h"

#include <algorithm>

#include "battle/Game.h"
#include "battle/RuleHelpers.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudInventory.h"
#include "battle_ui/InventoryCard.h"
#include "battle_ui/TutorialArrow.h"
#include "campaign/ScreenTap.h"
#include "campaign/ScriptPrompts.h"
#include "platform/Fields.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "storage/Save.h"

namespace {

constexpr float TIME_SLOWING = 0.1f;

Hud* TheHud() { return Hud::instance; }
// Neither this nor Enemy() checks for null. Update makes sure that the game and the friendly team
// exist before any step runs.
Team& Friendly() { return *Game::instance->friendlyTeam; }
Team& Enemy() { return *Game::instance->enemyTeam; }
engine::Toggle* ItemBarToggle() { return TheHud() ? TheHud()->inventoryToggle : nullptr; }
// A missing HUD or toggle counts as closed.
bool IsItemBarOpen() { return ItemBarToggle() && ItemBarToggle()->isOn(); }



// Half a screen in from the field's edge, so that a view centred there ends at the edge: with the
// left edge at -20 and a screen 16 wide this gives -12.
float HomeViewX() { return Game::instance->LeftFieldEdge() + Game::ScreenWidth() / 2; }
float EnemyViewX() { return Game::instance->RightFieldEdge() - Game::ScreenWidth() / 2; }


}  // namespace

void AmbushLevel::Describe(engine::Fields& f) {
    Level::Describe(f);
    f.number("timeForSunToSet", timeForSunToSet, {1, 36000});
    f.text("beginingAudioLoop", beginingAudioLoop);
}

// An empty name is allowed and means no opening music; a name without a sound stops the loading
// with an error.
void AmbushLevel::ReadContent(const engine::ContentReader& reader) {
    Level::ReadContent(reader);
    if (!beginingAudioLoop.empty() && !engine::Resources::Exists("sounds/" + beginingAudioLoop))
        throw reader.Error("beginingAudioLoop", "no sound \"" + beginingAudioLoop + "\"");
}

void AmbushLevel::Start() {
    Game::instance->StartGame();
    engine::Time::SetTimeScale(1);
    state = &AmbushLevel::WelcomeStart;
    if (!beginingAudioLoop.empty()) PlayMusic(beginingAudioLoop, true);
    // The listener captures this, so its id is kept for OnDestroy to remove it; left in place it
    // would be called on a destroyed level.
    killedListener = Unit::OnKilled.add([this](Unit& unit) { IncrementKilledEnemies(unit); });
}

void AmbushLevel::OnDestroy() {
    // Still 1 when the lent item was not cast in the lesson; the cast step sets it to 0, because a
    // cast item needs no taking back.
    if (hustlesToSubtract == 1) ShopData::ConsumeItem(LENT_ITEM);
    Unit::OnKilled.remove(killedListener);
    Level::OnDestroy();
}

void AmbushLevel::Update() {
    Level::Update();
    if (!Game::instance || !Game::instance->friendlyTeam) return;
    (this->*state)();
    timeInState += static_cast<float>(engine::Time::deltaTime());
    ReadTaps();
}

void AmbushLevel::IncrementKilledEnemies(Unit& unit) {
    if (Game::instance && unit.team == Game::instance->enemyTeam) ++killedEnemiesCount;
}

// Won once the sun has set and every enemy that came has died: every spawn group out, the
// desperation group too when it came, and no enemy soldier left. Counting kills against
// spawns alone could never be won once a unit from elsewhere (a starting unit, the
// difficulty's miners) died too.
void AmbushLevel::UpdateWinCondition() {
    // The statue is checked first, so a frame that meets both conditions is a loss.
    Game& game = *Game::instance;
    if (game.friendlyStatue && game.friendlyStatue->IsDead()) {
        game.Lose();
        return;
    }
    // True as well when there are no spawn groups; then the clock and the enemy's population
    // decide alone.
    const bool allCame = std::ranges::all_of(enemyTeam.spawnGroups, [](const SpawnGroup& g) { return g.hasSpawned; });
    if (state == &AmbushLevel::Ambush && timeElapsed > timeForSunToSet && allCame && Enemy().militaryPopulation == 0)
        game.Win();
}

// LetsOpenInventory is absent because it waits for the toggle, not for a tap.
bool AmbushLevel::AwaitsTap() const {
    return state == &AmbushLevel::WelcomeStart || state == &AmbushLevel::WelcomeMid || state == &AmbushLevel::WelcomeEnd;
}

// The else-if chain lets one tap advance one step. The item bar's toggle is read before the tap
// test, as its change must count whether or not a tap is seen in this frame.
void AmbushLevel::ReadTaps() {
    if (state == &AmbushLevel::LetsOpenInventory && !IsItemBarOpen()) {
        GoTo(&AmbushLevel::WhatIsTheInventory);
        return;
    }
    if (!ScreenTap::ThisFrame()) return;
    if (state == &AmbushLevel::WelcomeStart) {
        ShopData::BuyItem(LENT_ITEM, true);
        // The welcome steps don't read timeInState, so the clock is left running until
        // LetsOpenInventory resets it.
        GoTo(&AmbushLevel::WelcomeMid, false);
        if (HudInventory::instance) HudInventory::instance->UpdateInventory();
        ScriptPrompts::WireSkip([this] { SkipTutorial(); });
    } else if (state == &AmbushLevel::WelcomeMid) {
        GoTo(&AmbushLevel::WelcomeEnd, false);
    } else if (state == &AmbushLevel::WelcomeEnd) {
        GoTo(&AmbushLevel::LetsOpenInventory);
    }
}

// ---- the lesson ----

void AmbushLevel::Begin() {
    DisableAllInteractions();
    pauseSpawnGroups = true;
    isInRailsTutorial = true;
    hustlesToSubtract = 1;
    if (Save::provider().GetInt(SEEN_KEY, 0) == 1) ScriptPrompts::ShowSkip(true);
}

void AmbushLevel::WelcomeStart() {
    Begin();
    if (ItemBarToggle()) ItemBarToggle()->SetIsOn(true);
    ShowTutorialMessage("level2/welcome1");
}

void AmbushLevel::WelcomeMid() { ShowTutorialMessage("level2/welcome2"); }

// From here the skip button is shown to newcomers too; Begin shows it earlier only to a player who
// has reached the battle before.
void AmbushLevel::WelcomeEnd() {
    ShowTutorialMessage("level2/welcome3");
    ScriptPrompts::ShowSkip(true);
}

void AmbushLevel::LetsOpenInventory() {
    ScriptPrompts::PointAt(ItemBarToggle(), 1);
    ShowTutorialMessage("ambush_inventory");
    ScriptPrompts::SetInteractable(ItemBarToggle(), true);
    // Time stands still until the toggle is off. ReadTaps, which still runs every frame, makes
    // that change of step.
    engine::Time::SetTimeScale(0);
}

void AmbushLevel::WhatIsTheInventory() {
    if (!TheHud() || !TutorialArrow::instance || !ItemBarToggle()) {
        // The step before left the time scale at 0, so it must be restored here even though the
        // lesson can't go on without these HUD parts.
        engine::Time::SetTimeScale(1);
        return;
    }
    EaseCameraHome();
    ScriptPrompts::PointAt(ItemBarToggle(), 1);
    ScriptPrompts::SetInteractable(ItemBarToggle(), true);
    if (timeInState > 6) SlowTime();
    // ReadTaps enters this step with the toggle off, so it normally passes straight on; it waits
    // only if the bar was opened again in between.
    if (IsItemBarOpen()) return;
    ShowOnlyTheLentItem();
    ScriptPrompts::ShowSkip(false);
    GoTo(&AmbushLevel::CastMinerHustleToGiveYourWorkersATemproraryBoost);
    HideTutorialMessage();
    SetShopButtonInteractable(false);
}

// Runs at normal speed for the first 2 seconds, which also ends the stop made by
// LetsOpenInventory. After that come arrow and message, and past 4 seconds time slows until the
// team's spell is active.
void AmbushLevel::CastMinerHustleToGiveYourWorkersATemproraryBoost() {
    EaseCameraHome();
    if (timeInState <= 2) {
        engine::Time::SetTimeScale(1);
    } else {
        HudInventory* bar = HudInventory::instance;
        // Counted first because indexing a map with a missing key would insert an empty entry.
        if (bar && bar->itemToButtons.count(LENT_ITEM)) ScriptPrompts::PointAt(bar->itemToButtons[LENT_ITEM], 1);
        ShowTutorialMessage("ambush_cast");
        if (timeInState > 4) SlowTime();
    }
    ShowOnlyTheLentItem();
    if (!Friendly().IsSpellActive(LENT_ITEM)) return;
    hustlesToSubtract = 0;
    engine::Time::SetTimeScale(1);
    HideTutorialMessage();
    GoTo(&AmbushLevel::OhNoTheAmbushIsStarting);
    SetShopButtonInteractable(true);
    ShowOnlyTheLentItem();
    // Everything is locked first and the build buttons unlocked after it; the other way round they
    // would end up locked.
    DisableAllInteractions();
    if (Hud* hud = TheHud())
        for (engine::Button* button : hud->unitBuildButtons) ScriptPrompts::SetInteractable(button, true);
    if (HudInventory::instance) HudInventory::instance->HideInventory();
}

// Nothing happens for 6 seconds; then the spawn groups are released and the camera shows the
// enemy's side until second 10.
void AmbushLevel::OhNoTheAmbushIsStarting() {
    if (timeInState > 6) {
        if (HudInventory::instance && IsItemBarOpen()) HudInventory::instance->HideInventory();
        ShowTutorialMessage("ambush_ambush");
        pauseSpawnGroups = false;
        FixCameraToPosition(EnemyViewX());
    }
    if (timeInState <= 10) return;
    GoTo(&AmbushLevel::GarrisonYourTroops);
    HideTutorialMessage();
}

void AmbushLevel::GarrisonYourTroops() {
    EaseCameraHome();
    ShowTutorialMessage("ambush_garrison");
    Hud* hud = TheHud();
    if (hud) {
        ScriptPrompts::PointAt(hud->garrisonButton, 1);
        ScriptPrompts::SetInteractable(hud->garrisonButton, true);
    }
    if (timeInState > 2) SlowTime();
    if (Friendly().stance != Team::Stance::GARRISON) return;
    HideTutorialMessage();
    GoTo(&AmbushLevel::WaitForArchersToKillTheOpponents);
    engine::Time::SetTimeScale(1);
    // Holds back groups that have not spawned yet, so the archers face only those already out.
    pauseSpawnGroups = true;
}

// The message and the unlocked controls wait for the last enemy soldier to die, but the step
// itself ends whenever the stance is no longer GARRISON.
void AmbushLevel::WaitForArchersToKillTheOpponents() {
    if (Enemy().militaryPopulation == 0) {
        SlowTime();
        ShowTutorialMessage("ambush_survived");
        if (TheHud()) ScriptPrompts::PointAt(TheHud()->defendButton, 1);
        EnableAllInteractions();
    }
    if (Friendly().stance == Team::Stance::GARRISON) return;
    GoTo(&AmbushLevel::EnterAmbush);
    engine::Time::SetTimeScale(1);
    pauseSpawnGroups = false;
    if (TheHud()) ScriptPrompts::SetInteractable(TheHud()->attackButton, true);
}

// Runs for a single frame, as it moves on to Ambush itself. Resetting timeElapsed makes the sunset
// count from here, not from the level's start.
void AmbushLevel::EnterAmbush() {
    HideTutorialMessage();
    timeElapsed = 0;
    PlayMusic(backgroundMusic, false);
    pauseSpawnGroups = false;
    GoTo(&AmbushLevel::Ambush, false);
    Save::provider().SetInt(SEEN_KEY, 1);
    Save::provider().Save();
    if (HudInventory::instance) HudInventory::instance->UpdateInventory();
    EnableAllInteractions();
}

void AmbushLevel::Ambush() {
    timeElapsed += static_cast<float>(engine::Time::deltaTime());
    Enemy().Attack();
    isInRailsTutorial = false;
    // Shown once, and only above the limit: 650 gold is not enough, 651 is.
    if (hasShownBuildSomeUnitsTip || Friendly().gold <= STOCKPILE_GOLD) return;
    ShowTutorialMessage("ambush_stockpile");
    StartRoutine(HideTipsLater(TIP_SECONDS));
    hasShownBuildSomeUnitsTip = true;
}

void AmbushLevel::SkipTutorial() {
    EnterAmbush();
    HideTutorialMessage();
    EnableAllInteractions();
    ScriptPrompts::ShowSkip(false);
    Friendly().gold += SKIP_GOLD;
    Friendly().BuildUnit(UnitType::BERSERKER, true);
    Friendly().BuildUnit(UnitType::BERSERKER, true);
    // The skipped step may have left time slowed or stopped.
    engine::Time::SetTimeScale(1);
}

// ---- helpers ----

void AmbushLevel::GoTo(State next, bool resetTime) {
    state = next;
    if (resetTime) timeInState = 0;
}

// Takes a tenth off the current scale at each call: 1, 0.9, 0.81, and below 0.1 after 22 calls.
// Steps call it every frame, so whoever leaves such a step must set the scale back to 1.
void AmbushLevel::SlowTime() {
    engine::Time::SetTimeScale(static_cast<float>(engine::Time::timeScale()) * (1 - TIME_SLOWING));
}

void AmbushLevel::EaseCameraHome() { FixCameraToPosition(HomeViewX()); }

void AmbushLevel::ShowOnlyTheLentItem() {
    if (!HudInventory::instance) return;
    for (auto& [item, card] : HudInventory::instance->itemToButtons)
        if (card && item != LENT_ITEM) card->gameObject().SetActive(false);
}

void AmbushLevel::SetShopButtonInteractable(bool interactable) {
    HudInventory* bar = HudInventory::instance;
    if (!bar || !bar->shopButtonAnimator) return;
    if (auto* button = bar->shopButtonAnimator->GetComponent<engine::Button>()) button->interactable = interactable;
}

// An empty clip name leaves the current music playing.
void AmbushLevel::PlayMusic(const std::string& clip, bool loop) {
    engine::AudioSourceComponent* music = Game::instance ? Game::instance->backgroundMusic : nullptr;
    if (!music || clip.empty()) return;
    music->clipName = clip;
    music->loop = loop;
    music->SetEnabled(true);
    music->Play();
}
