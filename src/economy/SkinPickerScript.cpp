/*
 * Presses menu buttons from code, so that one call can pick a skin card and follow it with a
 * second step.
 */
#include "economy/SkinPickerScript.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void SkinPickerScript::Describe(engine::Fields& f) {
    f.reference("skinCard4", skinCard4);
    f.reference("skinCard5", skinCard5);
    f.reference("buyButton", buyButton);
    f.reference("equipButton", equipButton);
    f.reference("descPanel", descPanel);
}

// The card is pressed first so that the action runs with whatever the card's press has set. A null
// button is skipped and the other still pressed.
void SkinPickerScript::PressThen(engine::Button* card, engine::Button* action) {
    if (card) card->Press();
    if (action) action->Press();
}

void SkinPickerScript::ShowDescriptionOf(engine::Button* card) {
    if (card) card->Press();
    if (descPanel) descPanel->SetActive(true);
}
