/*
 * Fills one UiStyle with the colours, drawings, control look and behaviours that layout files ask
 * for by name. The names are the contract: changing a string here cuts off the layouts that use
 * it. Controls and panels get the same components as those built in code, so a change to either
 * side should be matched on the other.
 */
#include "battle_ui/HudTheme.h"

#include <utility>

#include "app/visuals/FadeIn.h"
#include "battle_ui/FadeOutIn.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/HudPopIn.h"
#include "battle_ui/HudPressFeedback.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace {

// A colour added to HudStyle can be named in a layout only once it is listed here; GLASS, for one,
// is not.
void AddPalette(engine::UiStyle& style) {
    using namespace HudStyle;
    const std::pair<const char*, engine::Color> palette[] = {
        {"clear", CLEAR}, {"white", WHITE}, {"panel", PANEL}, {"panelSolid", PANEL_SOLID},
        {"panelRaised", PANEL_RAISED}, {"panelEdge", PANEL_EDGE}, {"screenDim", SCREEN_DIM}, {"gold", GOLD},
        {"goldDark", GOLD_DARK}, {"goldLight", GOLD_LIGHT}, {"friendly", FRIENDLY}, {"friendlyDark", FRIENDLY_DARK},
        {"friendlyLight", FRIENDLY_LIGHT}, {"text", TEXT}, {"textDim", TEXT_DIM}, {"danger", DANGER},
        {"dangerDark", DANGER_DARK}, {"good", GOOD}, {"steel", STEEL}, {"steelDark", STEEL_DARK}, {"wood", WOOD},
        {"woodDark", WOOD_DARK}, {"gem", GEM}, {"gemDark", GEM_DARK}, {"magic", MAGIC}, {"heal", HEAL}, {"fire", FIRE},
        {"pressedTint", PRESSED_TINT},
    };
    for (const auto& [name, color] : palette) style.SetColor(name, color);
}

// Each icon is made once, while the style is built, and handed over under its name.
void AddDrawings(engine::UiStyle& style) {
    const std::pair<const char*, HudIcons::Icon> drawings[] = {
        {"gold", HudIcons::Gold()}, {"population", HudIcons::Population()}, {"gem", HudIcons::Gem()},
        {"garrison", HudIcons::Garrison()}, {"defend", HudIcons::Defend()}, {"attack", HudIcons::Attack()},
        {"items", HudIcons::Items()}, {"shop", HudIcons::Shop()}, {"pause", HudIcons::Pause()},
        {"close", HudIcons::Close()}, {"resume", HudIcons::Resume()}, {"restart", HudIcons::Restart()},
        {"quit", HudIcons::Quit()}, {"highlight", HudIcons::Highlight()},
    };
    for (const auto& [name, drawing] : drawings) style.SetDrawing(name, drawing);
}

engine::UiStyle MakeStyle() {
    engine::UiStyle style;
    AddPalette(style);
    AddDrawings(style);
    // The pair matches what HudWidgets::MakeButton does: the shared tints plus the press shrink.
    style.SetControl("hud", {HudWidgets::ControlTints(),
                             [](engine::GameObject& control) { control.AddComponent<HudPressFeedback>(); }});
    style.SetBehaviour("popIn", [](engine::GameObject& panel) { panel.AddComponent<HudPopIn>(); });
    style.SetBehaviour("fadeIn", [](engine::GameObject& panel) {
        auto* group = panel.GetComponent<engine::CanvasGroup>();
        // A group already on the panel is reused, so the fade drives the same alpha as anything
        // else that works through that group.
        if (!group) group = &panel.AddComponent<engine::CanvasGroup>();
        panel.AddComponent<FadeIn>()._canvasGroup = group;
    });
    style.SetBehaviour("fadeOutIn", [](engine::GameObject& veil) { veil.AddComponent<FadeOutIn>(); });
    return style;
}

}  // namespace

const engine::UiStyle& HudTheme::Style() {
    // Built on the first call and shared from then on; the reference stays good until the
    // program's statics are destroyed.
    static const engine::UiStyle style = MakeStyle();
    return style;
}
