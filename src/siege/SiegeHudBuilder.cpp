/*
 * Builds the wave panel under the HUD and connects its SiegeHud script to the widgets, the shared
 * timer view and the defeat menu. The timer view and the menu are copied from the Hud as pointers,
 * so they must be built before this runs. The root is left inactive in hud.siegeHud, where Siege
 * later activates it and finds the script for the defeat menu.
 */
#include "siege/SiegeHudBuilder.h"

#include "battle_ui/Hud.h"
#include "battle_ui/HudBuilder.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudWidgets.h"
#include "platform/ui/Text.h"
#include "siege/SiegeHud.h"

namespace {

using Spot = HudWidgets::Spot;
using namespace HudStyle;

constexpr engine::Vec2 PANEL_SIZE{200, 56};
constexpr float GAP = 8;

// Looks up a path such as "Panel/Waves/Value". A missing menu, line or text gives null, which
// SiegeHud skips when it writes.
engine::Text* ValueText(const engine::GameObject* menu, const char* line) {
    const engine::GameObject* value = menu ? menu->FindChild(std::string("Panel/") + line + "/Value") : nullptr;
    return value ? value->GetComponent<engine::Text>() : nullptr;
}

void WireDefeatMenu(SiegeHud& panel, engine::GameObject* menu) {
    panel.siegeDefeatMenu = menu;
    panel.wavesCounter = ValueText(menu, "Waves");
    panel.killedCounter = ValueText(menu, "Killed");
    panel.goldCounter = ValueText(menu, "Gold");
    panel.resultCounter = ValueText(menu, "Result");
}

}  // namespace

SiegeHud& SiegeHudBuilder::Build(Hud& hud) {
    // The right edge is pinned GAP units left of the timer, so the panel grows leftwards if
    // PANEL_SIZE is widened.
    engine::GameObject& root = HudWidgets::Element(
        hud.gameObject(), "Siege Hud",
        Spot::Pinned({0.5f, 1}, {1, 1}, {HudBuilder::TIMER_LEFT - GAP, HudBuilder::SECOND_ROW}, PANEL_SIZE));
    // Hidden before its script joins, which starts only once a wave battle shows the panel.
    root.SetActive(false);
    // The background takes no pointer input, so clicks on it reach what lies beneath.
    HudWidgets::Panel(root, PANEL).raycastTarget = false;
    engine::Image& icon = HudWidgets::Picture(
        HudWidgets::Element(root, "Difficulty", Spot::Pinned({0, 0.5f}, {0, 0.5f}, {10, 0}, {42, 42})),
        HudIcons::WaveDifficulty(1));
    // Stretched over the 200 wide panel, less 134 and shifted by -9, the label spans 58 to 124:
    // between the icon, which ends at 52, and the number, which begins at 126. Changing one width
    // means adjusting the others.
    engine::Text& label = HudWidgets::Term(
        HudWidgets::Element(root, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-9, 0}, {-134, 0}}), "Siege/Wave", 22, TEXT_DIM);
    label.horizontal = engine::HorizontalAlign::RIGHT;
    engine::GameObject& number =
        HudWidgets::Element(root, "Wave Number", Spot::Pinned({1, 0.5f}, {1, 0.5f}, {-10, 0}, {64, 44}));
    HudWidgets::Label(number, "1", 32, GOLD, engine::HorizontalAlign::CENTER, true);

    auto& panel = root.AddComponent<SiegeHud>();
    panel.timerView = hud.timerView;
    panel.waveNumber = &number;
    panel.iconView = &icon;
    // These five shapes match the codes in SiegeHud::IconOf, from "minimal" as 1 to "hard" as 5.
    panel.minimal = HudIcons::WaveDifficulty(1);
    panel.easy = HudIcons::WaveDifficulty(2);
    panel.medium = HudIcons::WaveDifficulty(3);
    panel.aboveMedium = HudIcons::WaveDifficulty(4);
    panel.hard = HudIcons::WaveDifficulty(5);
    WireDefeatMenu(panel, hud.siegeDefeatMenu);
    hud.siegeHud = &root;
    return panel;
}
