/*
 * Stacks the result screens from the same few parts: Screen makes the dimmer and its panel, then a
 * title, texts and buttons are hung on that panel, and KeysFor names the default button. Build
 * keeps a pointer to each screen in the Hud and hides them all. The win and defeat screens carry a
 * script whose text pointers are set here; the siege menu has none, and its values are reached by
 * element name, so those names must stay. Button clicks call the Hud through captured references,
 * so the Hud has to outlive the buttons.
 */
#include "battle_ui/HudScreens.h"

#include "app/core/MenuKeys.h"
#include "battle_ui/Hud.h"
#include "battle_ui/HudDefeatScreen.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/HudPauseMenu.h"
#include "battle_ui/HudPopIn.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudTextWrap.h"
#include "battle_ui/HudWidgets.h"
#include "battle_ui/HudWinScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using Spot = HudWidgets::Spot;
using namespace HudStyle;

constexpr float BUTTON_HEIGHT = 64;

// The dimmer over the whole screen and the panel in its middle.
engine::GameObject& Screen(engine::GameObject& root, const std::string& name, engine::Vec2 panelSize) {
    engine::GameObject& screen = HudWidgets::Element(root, name, Spot::Fill());
    HudWidgets::Panel(screen, SCREEN_DIM, engine::ImageShape::RECTANGLE);
    engine::GameObject& panel = HudWidgets::Element(screen, "Panel", Spot::Centered({0, 0}, panelSize));
    // The border is the edge-coloured plate showing around the face: the face is inset by 3 and
    // its corner radius is 24 - 3 = 21, which keeps the border even round the corners.
    HudWidgets::Panel(panel, PANEL_EDGE, engine::ImageShape::ROUNDED_RECTANGLE, 24);
    HudWidgets::Panel(HudWidgets::Element(panel, "Face", Spot::Fill(3)), PANEL_SOLID,
                      engine::ImageShape::ROUNDED_RECTANGLE, 21)
        .raycastTarget = false;
    // HudPopIn looks for this group when it is enabled; without it the panel would grow but not
    // fade.
    panel.AddComponent<engine::CanvasGroup>();
    panel.AddComponent<HudPopIn>();
    return screen;
}

// Works only on a screen made by Screen: the child's name is the link, and the result is
// dereferenced without a check.
engine::GameObject& PanelOf(engine::GameObject& screen) { return *screen.FindChild("Panel"); }

engine::Text& Title(engine::GameObject& panel, const std::string& term, engine::Color color) {
    // The title fills 26 to 82 units below the panel's top, so the rule at 90 leaves a gap of 8.
    // Content placed below should start after 94.
    engine::GameObject& title = HudWidgets::Element(panel, "Title", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, -26}, {460, 56}));
    engine::Text& text = HudWidgets::Term(title, term, 44, color, true);
    HudWidgets::Panel(HudWidgets::Element(panel, "Rule", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, -90}, {120, 4})), color,
                      engine::ImageShape::ROUNDED_RECTANGLE, 2)
        .raycastTarget = false;
    return text;
}

// A titled screen driven by a script of its own.
template <class Script>
Script& ScriptedScreen(engine::GameObject& root, const std::string& name, engine::Vec2 panelSize,
                       const std::string& titleTerm, engine::Color titleColor) {
    engine::GameObject& screen = Screen(root, name, panelSize);
    auto& script = screen.AddComponent<Script>();
    Title(PanelOf(screen), titleTerm, titleColor);
    return script;
}

// A message that wraps to the panel's width.
engine::Text& Message(engine::GameObject& panel, float y, float width) {
    engine::GameObject& message = HudWidgets::Element(panel, "Message", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, y}, {width, 60}));
    // A plain label, not a term, because HudTextWrap leaves terms alone. No `box` is given, so the
    // element keeps its height of 60 however many lines the text takes.
    engine::Text& text = HudWidgets::Label(message, "", 22, TEXT_DIM);
    auto& wrap = message.AddComponent<HudTextWrap>();
    wrap.text = &text;
    return text;
}

// `at` is measured from the middle of the panel's bottom edge to the middle of the button's own
// bottom edge.
engine::Button& Choice(engine::GameObject& panel, const std::string& name, const std::string& term,
                       const HudIcons::Icon& glyph, engine::Color plate, engine::Vec2 at, float width) {
    return HudWidgets::WideButton(panel, name, term, glyph, plate,
                                  Spot::Pinned({0.5f, 0}, {0.5f, 0}, at, {width, BUTTON_HEIGHT}));
}

// The gems the battle granted, where the reward effect's gems land; returns the count.
engine::Text& GemsPill(engine::GameObject& panel, float y) {
    engine::GameObject& gems = HudWidgets::Element(panel, "Gems", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, y}, {300, 64}));
    HudWidgets::Panel(gems, PANEL_RAISED, engine::ImageShape::ROUNDED_RECTANGLE, 32).raycastTarget = false;
    engine::GameObject& gem = HudWidgets::Element(gems, "Gem", Spot::Pinned({0, 0.5f}, {0, 0.5f}, {18, 0}, {44, 44}));
    HudWidgets::Picture(gem, HudIcons::Gem());
    gem.tag = "gemsLandingPad";
    // The count is 60 narrower than the pill and shifted 30 to the right, so in a pill 300 wide it
    // spans 60 to 300 and centres in the room beside the gem, which ends at 62.
    return HudWidgets::Label(HudWidgets::Element(gems, "Count", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0}}), "+0",
                             36, GEM, engine::HorizontalAlign::CENTER, true);
}

// Enter takes the screen's default button; Tab and the arrows move between its buttons.
void KeysFor(engine::GameObject& panel, engine::Button& defaultButton) {
    // The keys go on the screen, the panel's parent, so they come and go with it. The default
    // button must belong to the same screen.
    panel.parent()->AddComponent<MenuKeys>().defaultButton = &defaultButton;
}

// Two buttons side by side at the foot of a panel.
void RestartAndLeave(engine::GameObject& panel, Hud& hud, const std::string& leaveTerm, bool restartFirst) {
    const float width = 232, gap = 16, y = 28;
    // Offsets of the button centres: (232 + 16) / 2 = 124 to either side. The pair spans -240 to
    // 240, which leaves 30 free at each edge of a panel 540 wide.
    const engine::Vec2 left{-(width + gap) / 2, y}, right{(width + gap) / 2, y};
    // `restartFirst` picks the main action, which gets the left place, the friendly blue and the
    // default key. After a defeat that is the restart; after a win it is leaving, and the restart
    // moves right as a replay.
    engine::Button& restart = Choice(panel, "Restart", restartFirst ? "Battle/Restart" : "Battle/Replay",
                                     HudIcons::Restart(), restartFirst ? FRIENDLY : PANEL_RAISED,
                                     restartFirst ? left : right, width);
    engine::Button& leave = Choice(panel, "Quit", leaveTerm, restartFirst ? HudIcons::Quit() : HudIcons::Resume(),
                                   restartFirst ? PANEL_RAISED : FRIENDLY, restartFirst ? right : left, width);
    restart.onClick.AddListener([&hud] { hud.RestartButton(); });
    // Leaving goes through NextButton after a win and after a defeat alike; only the label and
    // glyph differ.
    leave.onClick.AddListener([&hud] { hud.NextButton(); });
    KeysFor(panel, restartFirst ? restart : leave);
}

}  // namespace

// The Hud's pointers are set before the loop reads them, so a new screen needs both its own
// assignment and a place in the list, or it would stay visible from the start.
void HudScreens::Build(engine::GameObject& hudRoot, Hud& hud) {
    hud.pauseMenu = &HudPauseMenu::Build(hudRoot, hud).gameObject();
    hud.winScreen = &WinScreen(hudRoot, hud);
    hud.winCampaignMenu = &WinCampaignMenu(hudRoot, hud);
    hud.defeatScreen = &DefeatScreen(hudRoot, hud);
    hud.siegeDefeatMenu = &SiegeDefeatMenu(hudRoot, hud);
    for (engine::GameObject* screen : {hud.pauseMenu, hud.winScreen, hud.winCampaignMenu, hud.defeatScreen, hud.siegeDefeatMenu})
        screen->SetActive(false);
}

// From the panel's top the message takes 104 to 164, the gems 176 to 240 and the time 252 to 282.
// The buttons begin at 440 - 28 - 64 = 348, so 66 units stay free above them.
engine::GameObject& HudScreens::WinScreen(engine::GameObject& root, Hud& hud) {
    auto& figures = ScriptedScreen<HudWinScreen>(root, "Win Screen", {540, 440}, "Battle/Victory", GOLD);
    engine::GameObject& panel = PanelOf(figures.gameObject());
    figures.winMessageText = &Message(panel, -104, 480);

    figures.gemsText = &GemsPill(panel, -176);

    engine::GameObject& time = HudWidgets::Element(panel, "Time", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, -252}, {300, 30}));
    // Label and value each stretch over one half of the line, so they follow its width if that
    // changes.
    HudWidgets::Term(HudWidgets::Element(time, "Label", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}), "Battle/Time",
                     20, TEXT_DIM);
    figures.timeText = &HudWidgets::Label(HudWidgets::Element(time, "Value", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}),
                                          "00:00", 22, TEXT, engine::HorizontalAlign::CENTER, true);
    RestartAndLeave(panel, hud, "Battle/Continue", false);
    return figures.gameObject();
}

// Needs no script, since its texts are fixed terms and its one button only leaves.
engine::GameObject& HudScreens::WinCampaignMenu(engine::GameObject& root, Hud& hud) {
    engine::GameObject& screen = Screen(root, "Win Campaign Menu", {560, 360});
    engine::GameObject& panel = PanelOf(screen);
    Title(panel, "Battle/CampaignWon", GOLD);
    // As a term this text is not wrapped by HudTextWrap, so any line breaks have to be in the
    // translation.
    engine::Text& message = HudWidgets::Term(
        HudWidgets::Element(panel, "Message", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, -112}, {500, 80})),
        "Battle/CampaignWonMessage", 22, TEXT_DIM);
    message.horizontal = engine::HorizontalAlign::CENTER;
    engine::Button& next = Choice(panel, "Continue", "Battle/Continue", HudIcons::Resume(), FRIENDLY, {0, 28}, 260);
    next.onClick.AddListener([&hud] { hud.NextButton(); });
    KeysFor(panel, next);
    return screen;
}

engine::GameObject& HudScreens::DefeatScreen(engine::GameObject& root, Hud& hud) {
    auto& defeat = ScriptedScreen<HudDefeatScreen>(root, "Defeat Screen", {540, 400}, "Battle/Defeat", DANGER);
    engine::GameObject& panel = PanelOf(defeat.gameObject());
    // The message ends at 170 and the gems take 200 to 264, which clears the buttons: they start
    // at 400 - 28 - 64 = 308.
    defeat.description = &Message(panel, -110, 480);
    // A lost battle pays a fifth of a win's gems, and they fly here.
    defeat.gemsText = &GemsPill(panel, -200);
    RestartAndLeave(panel, hud, "Battle/Quit", true);
    return defeat.gameObject();
}

namespace {

// One line of the breakdown: a label on the left, the count and its points on the right.
void ResultLine(engine::GameObject& panel, const std::string& name, const std::string& term, float y, engine::Color color) {
    // `name` becomes part of the path the value is found by: "Waves" gives "Panel/Waves/Value".
    // Renaming a line or its "Value" child breaks that lookup.
    engine::GameObject& line = HudWidgets::Element(panel, name, Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, y}, {440, 34}));
    engine::Text& label = HudWidgets::Term(HudWidgets::Element(line, "Label", {{0, 0}, {0.45f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}),
                                           term, 22, TEXT_DIM);
    // Term centres its text, so the side has to be set afterwards.
    label.horizontal = engine::HorizontalAlign::LEFT;
    HudWidgets::Label(HudWidgets::Element(line, "Value", {{0.45f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}), "0", 24, color,
                      engine::HorizontalAlign::RIGHT, true);
}

}  // namespace

// The three counts sit 40 apart, each 34 high, and end at 226. The rule at 232 parts them from the
// total, which runs from 246 to 280, still above the button's top at 308.
engine::GameObject& HudScreens::SiegeDefeatMenu(engine::GameObject& root, Hud& hud) {
    engine::GameObject& screen = Screen(root, "Siege Defeat Menu", {540, 400});
    engine::GameObject& panel = PanelOf(screen);
    Title(panel, "Siege/StatueFell", DANGER);
    ResultLine(panel, "Waves", "Siege/Waves", -112, TEXT);
    ResultLine(panel, "Killed", "Siege/Killed", -152, TEXT);
    ResultLine(panel, "Gold", "Siege/Gold", -192, GOLD_LIGHT);
    HudWidgets::Panel(HudWidgets::Element(panel, "Rule", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, -232}, {440, 2})), PANEL_EDGE,
                      engine::ImageShape::RECTANGLE)
        .raycastTarget = false;
    ResultLine(panel, "Result", "Siege/Result", -246, GOLD);
    engine::Button& next = Choice(panel, "Quit", "Battle/Continue", HudIcons::Resume(), FRIENDLY, {0, 28}, 260);
    next.onClick.AddListener([&hud] { hud.NextButton(); });
    KeysFor(panel, next);
    return screen;
}
