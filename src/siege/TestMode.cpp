/*
 * Puts a panel of spawn buttons on the HUD and turns each click into a BuildUnit call on one of
 * the two teams. Start builds the panel, and each button's listener carries its own side and unit
 * type to the matching spawn method. The teams are looked up at the click, not when the panel is
 * built.
 */
#include "siege/TestMode.h"

#include "battle/Game.h"
#include "battle/Team.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudWidgets.h"
#include "platform/ui/Button.h"

namespace {

using Spot = HudWidgets::Spot;
using namespace HudStyle;

constexpr float BUTTON_SIZE = 56;
constexpr float GAP = 6;
constexpr float BOTTOM = 12;

}  // namespace

void TestMode::LoadAi() {
    Level::LoadAi();
    // Cleared after the base call, so that nothing it may have put there stays.
    enemyAi.reset(nullptr);
}

void TestMode::Start() {
    // Without a HUD the level still runs, just without buttons.
    if (Hud::instance) BuildButtons(Hud::instance->gameObject());
}

void TestMode::SpawnFriendlyUnit(UnitType type) { Game::instance->friendlyTeam->BuildUnit(type, true); }

void TestMode::SpawnEnemyUnit(UnitType type) { Game::instance->enemyTeam->BuildUnit(type, true); }

// Two rows at the foot of the screen, the player's side over the enemy's, each button showing
// its kind's weapon on its side's colour.
void TestMode::BuildButtons(engine::GameObject& hudRoot) {
    const float count = static_cast<float>(std::size(BUTTON_TYPES));
    // Six types give a width of 6 * 56 + 5 * 6 = 366 and a height of 2 * 56 + 6 = 118.
    const engine::Vec2 size{count * BUTTON_SIZE + (count - 1) * GAP, 2 * BUTTON_SIZE + GAP};
    engine::GameObject& panel =
        HudWidgets::Element(hudRoot, "Test Mode", Spot::Pinned({0.5f, 0}, {0.5f, 0}, {0, BOTTOM}, size));
    for (int row = 0; row < 2; ++row) {
        const bool friendly = row == 0;
        for (size_t i = 0; i < std::size(BUTTON_TYPES); ++i) {
            const UnitType type = BUTTON_TYPES[i];
            // Offsets run from the panel's top left corner: the third enemy button sits at (124,
            // -62).
            const engine::Vec2 at{static_cast<float>(i) * (BUTTON_SIZE + GAP), friendly ? 0 : -(BUTTON_SIZE + GAP)};
            engine::GameObject& object = HudWidgets::Element(
                panel, (friendly ? "Friendly " : "Enemy ") + std::to_string(i),
                Spot::Pinned({0, 1}, {0, 1}, at, {BUTTON_SIZE, BUTTON_SIZE}));
            engine::Image& back = HudWidgets::Panel(object, friendly ? FRIENDLY_DARK : DANGER_DARK);
            HudWidgets::Picture(HudWidgets::Element(object, "Icon", Spot::Fill(8)), HudIcons::UnitKind(type));
            // Side and type are captured by value, as both locals are gone by the time of a click.
            HudWidgets::MakeButton(object, back).onClick.AddListener([this, friendly, type] {
                if (friendly) SpawnFriendlyUnit(type);
                else SpawnEnemyUnit(type);
            });
        }
    }
}
