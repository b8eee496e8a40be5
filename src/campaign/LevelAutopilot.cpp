/*
 * Plays the player's part in a scripted level, one decision per frame. BeforeFrame first lets go
 * of the last tap, then looks at the running level: a tutorial or ambush that isn't waiting for a
 * tap is followed by its script state, and any other case comes down to whether a tap is wanted.
 * The script states are compared as member pointers, so a state added to a level needs its own
 * branch here before the autopilot reacts to it. IsBattleFree reads the same states to tell when
 * the script has let go.
 */
#include "campaign/LevelAutopilot.h"

#include "battle/Game.h"
#include "battle/Mine.h"
#include "battle/Miner.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudInventory.h"
#include "battle_ui/InventoryCard.h"
#include "battle_ui/UserInterface.h"
#include "campaign/AmbushLevel.h"
#include "campaign/GiantBossLevel.h"
#include "campaign/IntroductionLevel.h"
#include "campaign/Tutorial.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace {

// A player presses a control only when it takes presses.
void Press(engine::Button* button) {
    if (button && button->IsInteractable() && button->enabled()) button->onClick.Invoke();
}

// Sets the toggle only when its value differs, so calling this every frame of a script state
// changes it once. A null control or one that is not a Toggle is ignored.
void Choose(engine::Selectable* control, bool on = true) {
    auto* toggle = dynamic_cast<engine::Toggle*>(control);
    if (toggle && toggle->IsInteractable() && toggle->isOn() != on) toggle->SetIsOn(on);
}

// Gives null without a HUD or past the last button, which Press then ignores.
engine::Button* BuildButton(int index) {
    Hud* hud = Hud::instance;
    if (!hud || index >= static_cast<int>(hud->unitBuildButtons.size())) return nullptr;
    return hud->unitBuildButtons[static_cast<size_t>(index)];
}

Miner* FirstMiner(const Team& team) {
    for (Unit* unit : team.units)
        if (auto* miner = dynamic_cast<Miner*>(unit)) return miner;
    return nullptr;
}

// Compares horizontal distance only; on a tie the earlier mine in the list stays, and with no
// mines the result is null.
Mine* NearestMine(const Miner& miner) {
    Mine* nearest = nullptr;
    for (Mine* mine : Game::instance->mines)
        if (!nearest || std::abs(mine->transform().position().x - miner.X()) < std::abs(nearest->transform().position().x - miner.X()))
            nearest = mine;
    return nearest;
}

}  // namespace

void LevelAutopilot::BeforeFrame(engine::Input& input) {
    // Comes before the early returns below, so a button pressed in the last frame is let go even
    // when the script has moved on to another state.
    Release(input);
    ++framesSinceTap;
    if (auto* tutorial = dynamic_cast<Tutorial*>(Level::instance); tutorial && !tutorial->AwaitsTap()) {
        FollowTutorial(*tutorial, input);
        return;
    }
    if (auto* ambush = dynamic_cast<AmbushLevel*>(Level::instance); ambush && !ambush->AwaitsTap()) {
        FollowAmbush(*ambush);
        return;
    }
    // Release leaves pressing set, so the frame after a tap lands in the else branch and only
    // clears it. Taps thus come on every second frame at most, and each press is followed by a
    // frame with the button up.
    if (WantsTap() && !pressing) Tap(input);
    else pressing = false;
}

void LevelAutopilot::Release(engine::Input& input) {
    if (!pressing) return;
    input.SetMouseButton(0, false);
}

void LevelAutopilot::Tap(engine::Input& input) {
    framesSinceTap = 0;
    input.SetMousePosition(TAP_POINT);
    input.SetMouseButton(0, true);
    pressing = true;
}

bool LevelAutopilot::KeepsPausedBattleGoing() { return !IsBattleFree(); }

// In a tutorial or ambush only the listed states are free; a level of any other type, or no level
// at all, counts as free.
bool LevelAutopilot::IsBattleFree() {
    if (const auto* tutorial = dynamic_cast<const Tutorial*>(Level::instance))
        return tutorial->state == &Tutorial::Finish || tutorial->state == &Tutorial::WaitToShowTipForBuildingUnits ||
               tutorial->state == &Tutorial::HideBolsterArmyMessage || tutorial->state == &Tutorial::TipDefend ||
               tutorial->state == &Tutorial::HideDefend || tutorial->state == &Tutorial::PrepareToFinish;
    if (const auto* ambush = dynamic_cast<const AmbushLevel*>(Level::instance)) return ambush->state == &AmbushLevel::Ambush;
    return true;
}

bool LevelAutopilot::WantsTap() const {
    // Tap sets the count to 0 and BeforeFrame adds 1 before asking, so the next finale tap falls
    // 30 frames after the last. A boss level in any other state goes on to the checks below.
    if (const auto* boss = dynamic_cast<const GiantBossLevel*>(Level::instance);
        boss && boss->state == &GiantBossLevel::WaitForAnimationToPlayOut)
        return framesSinceTap >= FINALE_TAP_FRAMES;
    if (const auto* ambush = dynamic_cast<const AmbushLevel*>(Level::instance)) return ambush->AwaitsTap();
    if (const auto* tutorial = dynamic_cast<const Tutorial*>(Level::instance)) return tutorial->AwaitsTap();
    const auto* introduction = dynamic_cast<const IntroductionLevel*>(Level::instance);
    return introduction && introduction->AwaitsTap();
}

void LevelAutopilot::FollowTutorial(Tutorial& tutorial, engine::Input& input) {
    // All three keys are let go first and at most one is pressed again below, so no key stays held
    // once its state has ended.
    for (engine::Key key : {engine::Key::LEFT_ARROW, engine::Key::RIGHT_ARROW, engine::Key::SPACE}) input.SetKey(key, false);
    Hud* hud = Hud::instance;
    Team& friendly = *Game::instance->friendlyTeam;
    const Tutorial::State state = tutorial.state;
    if (state == &Tutorial::BuildMiner) {
        Press(BuildButton(0));
    } else if (state == &Tutorial::SelectMiner) {
        if (Miner* miner = FirstMiner(friendly); miner && UserInterface::instance) UserInterface::instance->TakeUnit(*miner);
    } else if (state == &Tutorial::MineGold) {
        auto* miner = dynamic_cast<Miner*>(tutorial.minerSelected);
        Mine* mine = miner ? NearestMine(*miner) : nullptr;
        if (!mine) return;
        // Walks towards the mine until it is in reach, then holds space: with the miner at 5 and
        // the mine at 3, the left arrow is held.
        if (miner->CanMine(mine)) input.SetKey(engine::Key::SPACE, true);
        else input.SetKey(mine->transform().position().x < miner->X() ? engine::Key::LEFT_ARROW : engine::Key::RIGHT_ARROW, true);
    } else if (state == &Tutorial::DeselectMiner) {
        if (hud) Press(hud->deselectButton);
    } else if (state == &Tutorial::BuildTwoVorlash) {
        // Queued units count too, whatever their type, or each frame would order another while the
        // first is still being built. One standing and one queued make 2, so nothing more is
        // pressed.
        if (friendly.NumberOfUnitsOfType(UnitType::BERSERKER) + static_cast<int>(friendly.buildQueue.size()) < 2)
            Press(BuildButton(1));
    } else if (state == &Tutorial::Attack) {
        if (hud) Choose(hud->attackButton);
    } else if (state == &Tutorial::SwipeToMoveScreenAndLookAtEnemyCastle) {
        if (hud && hud->swipeAnimation && hud->swipeAnimation->activeSelf() && Game::instance->enemyStatue)
            Game::instance->MoveCameraTo(Game::instance->enemyStatue->X());
    } else if (state == &Tutorial::TipDefend) {
        if (hud) Choose(hud->defendButton);
    }
}

void LevelAutopilot::FollowAmbush(const AmbushLevel& ambush) {
    Hud* hud = Hud::instance;
    HudInventory* bar = HudInventory::instance;
    if (!hud) return;
    const AmbushLevel::State state = ambush.state;
    if (state == &AmbushLevel::LetsOpenInventory) {
        Choose(hud->inventoryToggle, false);
    } else if (state == &AmbushLevel::CastMinerHustleToGiveYourWorkersATemproraryBoost) {
        Choose(hud->inventoryToggle, true);
        // The lent item may not be on the bar yet; the count keeps at() from throwing, and the
        // press is tried again next frame.
        if (bar && bar->itemToButtons.count(AmbushLevel::LENT_ITEM))
            Press(bar->itemToButtons.at(AmbushLevel::LENT_ITEM)->button);
    } else if (state == &AmbushLevel::GarrisonYourTroops) {
        Choose(hud->garrisonButton);
    } else if (state == &AmbushLevel::WaitForArchersToKillTheOpponents) {
        // Defend is chosen only when no enemy soldier is left, so the garrison order holds until
        // then.
        if (Game::instance->enemyTeam->militaryPopulation == 0) Choose(hud->defendButton);
    }
}
