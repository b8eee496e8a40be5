/*
 * Drives the whole game from one loop: Run steps a frame, looks at which scene is active and
 * presses the button that leads on from it. SpendPoints and PlayBattle handle the two scenes that
 * need more than one press, and LeaveEndScreen closes a won battle. What to play and buy comes
 * from CampaignData, so the loop itself remembers nothing but how many frames have passed since it
 * last got anywhere.
 */
#include "app/CampaignRunner.h"

#include <chrono>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/BattleRunner.h"
#include "app/BuiltinScenes.h"
#include "app/core/LoadingScreen.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "battle_ui/Hud.h"
#include "campaign/AutopilotArmory.h"
#include "campaign/LevelAutopilot.h"
#include "campaign/core/CampaignData.h"
#include "economy/ArmoryMenu.h"
#include "economy/ShowDesctiption.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace {
using Clock = std::chrono::steady_clock;

const std::string ARMORY_PAGE = "Armory Screen/Page/Armory/";

void Frame(engine::Engine& engine) { engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS); }
}  // namespace

// A missing object, an object without a Button and a button that can't be used yet all give false
// and change nothing. Callers can therefore try a path every frame until the screen is ready for
// it.
bool CampaignRunner::Press(engine::Engine& engine, const char* path) {
    engine::GameObject* object = engine.world().Find(path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

// The autopilot's rule: the upgrades its plan holds for the level played next, as far as the
// points reach, each bought with the armory's buttons: the family's tab, the upgrade's row, the
// upgrade button as often as the plan says, and the row's panel closed again. False when a
// button the rule needs cannot be pressed.
bool CampaignRunner::SpendPoints(engine::Engine& engine) {
    CampaignData::Load();
    for (const auto& [key, planned] : AutopilotArmory::Plan(CampaignData::level)) {
        // With no points left, or the planned level already reached, the entry is passed over
        // before its tab is opened. An upgrade planned at 3 and standing at 3 costs no press at
        // all.
        if (CampaignData::upgradePoints <= 0 || CampaignData::GetUpgradeLevel(key) >= planned) continue;
        const std::optional<ShowDesctiption::Family> family = ShowDesctiption::FamilyOf(key);
        if (!family) return false;
        const ArmoryMenu::Group& group = ArmoryMenu::Groups()[*family];
        if (!Press(engine, (ARMORY_PAGE + ArmoryMenu::TabPath(group)).c_str()) ||
            !Press(engine, (ARMORY_PAGE + ArmoryMenu::RowPath(group, key)).c_str()))
            return false;
        // Points and level are read again after each press, so buying stops at whichever bound is
        // met first. The test above guarantees at least one press.
        while (CampaignData::upgradePoints > 0 && CampaignData::GetUpgradeLevel(key) < planned)
            if (!Press(engine, (ARMORY_PAGE + "Right/Desc/Upgrade").c_str())) return false;
        if (!Press(engine, (ARMORY_PAGE + "Right/Desc/Close").c_str())) return false;
    }
    return true;
}

nlohmann::json CampaignRunner::PlayBattle(engine::Engine& engine) {
    const auto wallStart = Clock::now();
    // Game::instance must exist; Run checks that, and that the battle has started, before calling.
    Game& game = *Game::instance;
    // A copy, so the summary names the level this battle began with even if levelToLoad is set
    // anew meanwhile.
    const std::string level = Game::levelToLoad;
    // One engine clock runs through the whole campaign, so the limit and the summary count from
    // here: a battle begun at 500 s may last until 4100 s.
    const double start = engine.time().time;
    LevelAutopilot hands;
    // When AutopilotFrame returns false it has run no frame, so one is run here. A pause thus
    // doesn't end the battle as it does in BattleRunner::Run.
    while (!game.HasEnded() && engine.time().time - start < MAX_BATTLE_SECONDS)
        if (!BattleRunner::AutopilotFrame(engine, game, hands)) Frame(engine);
    const Team* winner = game.winningTeam;
    return {{"level", level},
            {"difficulty", CampaignData::DifficultyToString(CampaignData::difficulty)},
            {"winner", winner == game.friendlyTeam ? nlohmann::json("friendly")
                       : winner                    ? nlohmann::json("enemy")
                                                   : nlohmann::json(nullptr)},
            {"gameSeconds", engine.time().time - start},
            {"wallSeconds", std::chrono::duration<double>(Clock::now() - wallStart).count()}};
}

// The end screen comes after the battle's closing delay, on real time as it is paused.
bool CampaignRunner::LeaveEndScreen(engine::Engine& engine) {
    // Each pass tries the two victory screens and the defeat screen before it steps a frame, so
    // whichever appears first is left by its own button.
    for (int frame = 0; frame < MAX_IDLE_FRAMES; ++frame) {
        for (const char* path : {"Hud/Win Screen/Panel/Quit", "Hud/Win Campaign Menu/Panel/Continue",
                                 "Hud/Defeat Screen/Panel/Quit"})
            if (Press(engine, path)) return true;
        Frame(engine);
    }
    return false;
}

int CampaignRunner::Run(std::ostream& out) {
    engine::Engine engine;
    BuiltinScenes::Register(engine.scenes());
    engine.scenes().LoadAsync("MainMenu");
    int idle = 0;
    while (idle < MAX_IDLE_FRAMES) {
        Frame(engine);
        ++idle;
        // Loading frames have already been counted as idle, so a load that never finishes ends the
        // run as well.
        if (LoadingScreen::IsLoading()) continue;
        const std::string scene = engine.scenes().activeScene();
        // Only a press that worked resets the count. After 3600 frames without one the loop ends
        // and the scene it hung on is printed as "stuck".
        if (scene == "MainMenu" && Press(engine, "Main Menu/Play")) idle = 0;
        else if (scene == "CampaignMenu") {
            const std::string slot = "Campaign Menu/Slots/List/Slot" + std::to_string(CampaignData::saveSlotIndex);
            // The difficulty choice is tried first, and the slot only if that press fails, so at
            // most one of them is pressed in a frame.
            if (Press(engine, "Campaign Menu/Difficulty/Choices/Normal") || Press(engine, slot.c_str())) idle = 0;
        } else if (scene == "Map") {
            CampaignData::Load();
            // Looked at before the flag is pressed, so a finished campaign returns 0 from the map
            // instead of starting another battle.
            if (CampaignData::isCampaignFinished) return 0;
            if (Press(engine, "Map/PlayButton")) idle = 0;
        } else if (scene == "Armory") {
            // Leaving the loop here reports the armory as the scene the run got stuck on.
            if (!SpendPoints(engine)) break;
            if (Press(engine, "Armory Screen/Bar/Back")) idle = 0;
        } else if (scene == "Game" && Game::instance && Game::instance->hasStarted) {
            const nlohmann::json summary = PlayBattle(engine);
            out << summary.dump() << std::endl;
            // A battle stopped by the time limit has a null winner and counts as not won. The end
            // screen is waited for only after a victory.
            if (summary["winner"] != "friendly" || !LeaveEndScreen(engine)) return 1;
            idle = 0;
        }
    }
    out << nlohmann::json{{"stuck", engine.scenes().activeScene()}}.dump() << std::endl;
    return 1;
}
