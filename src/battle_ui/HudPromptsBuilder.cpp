/*
 * Creates the four tutorial prompts under the HUD's root and stores a pointer to each in the Hud,
 * which is how other code reaches them. Sizes and places are fixed here.
 */
#include "battle_ui/HudPromptsBuilder.h"

#include "battle_ui/Hud.h"
#include "battle_ui/HudIcons.h"
#include "battle_ui/HudStyle.h"
#include "battle_ui/HudWidgets.h"
#include "battle_ui/TutorialArrow.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using Spot = HudWidgets::Spot;
using engine::GameObject;
using engine::Vec2;
using namespace HudStyle;

// Under the tip box, in the sky over the field.
constexpr float PROMPT_ROW = -330;

// The component sits on the full-screen layer, while the picture is a child it reaches through
// `rectTransform`. That pointer is found because Element gives each object a RectTransform.
void BuildArrow(GameObject& root, Hud& hud) {
    GameObject& layer = HudWidgets::Element(root, "Tutorial Arrow", Spot::Fill());
    GameObject& arrow = HudWidgets::Element(layer, "Arrow", Spot::Centered({0, 0}, {72, 72}));
    HudWidgets::Picture(arrow, HudIcons::Pointer());
    auto& component = layer.AddComponent<TutorialArrow>();
    component.rectTransform = arrow.GetComponent<engine::RectTransform>();
    hud.tutorialArrow = &component;
}

void BuildSkipButton(GameObject& root, Hud& hud) {
    GameObject& holder = HudWidgets::Element(root, "Skip Tutorial", Spot::Fill());
    // Pinned to the bottom right corner: 14 units in from the right and 14 + 150 = 164 up from the
    // bottom.
    HudWidgets::WideButton(holder, "Skip", "tutorial_skip", HudIcons::Resume(), PANEL_RAISED,
                           Spot::Pinned({1, 0}, {1, 0}, {-MARGIN, MARGIN + 150}, {230, 64}));
    holder.SetActive(false);
    hud.skipTutorialButton = &holder;
}

// Shares its row with the tap prompt: both hang from the top middle, their upper edges 330 units
// down.
void BuildSwipeHint(GameObject& root, Hud& hud) {
    GameObject& hint = HudWidgets::Element(root, "Swipe Animation", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, PROMPT_ROW}, {220, 90}));
    HudWidgets::Picture(hint, HudIcons::Swipe());
    hint.SetActive(false);
    hud.swipeAnimation = &hint;
}

void BuildTapPrompt(GameObject& root, Hud& hud) {
    GameObject& prompt = HudWidgets::Element(root, "Tap Prompt", Spot::Pinned({0.5f, 1}, {0.5f, 1}, {0, PROMPT_ROW}, {220, 80}));
    // The plate takes no raycasts, so a tap on the prompt reaches what lies beneath it.
    HudWidgets::Panel(prompt, PANEL, engine::ImageShape::ROUNDED_RECTANGLE, 20).raycastTarget = false;
    HudWidgets::Term(HudWidgets::Element(prompt, "Text", Spot::Fill(8)), "tutorial_tap", 34, GOLD_LIGHT, true);
    prompt.SetActive(false);
    hud.tapPrompt = &prompt;
}

}  // namespace

void HudPromptsBuilder::Build(GameObject& root, Hud& hud) {
    BuildSwipeHint(root, hud);
    BuildTapPrompt(root, hud);
    BuildSkipButton(root, hud);
    BuildArrow(root, hud);
}
