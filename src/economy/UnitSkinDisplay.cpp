/*
 * Dresses one family's tile and switches its star. Awake fills in a figure or button that was not
 * set, and Init and SetSelected skip a part that is missing.
 */
#include "economy/UnitSkinDisplay.h"

#include "economy/SkinFigure.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/SkeletonGraphic.h"

void UnitSkinDisplay::Describe(engine::Fields& f) {
    f.reference("figure", figure);
    f.reference("selectedStar", selectedStar);
    f.reference("button", button);
}

void UnitSkinDisplay::Awake() {
    if (!figure) figure = gameObject().GetComponentInChildren<engine::SkeletonGraphic>(true);
    if (!button) button = GetComponent<engine::Button>();
}

void UnitSkinDisplay::Init(const Kelvora::Skin& skin) {
    // The tile takes its family from the skin, so a skin of another family would change unitType
    // too.
    unitType = skin.unit;
    shownSkin = &skin;
    if (figure) SkinFigure::Dress(*figure, skin, SkinFigure::MENU_LEVEL, true);
}

void UnitSkinDisplay::SetSelected(bool selected) {
    if (selectedStar) selectedStar->SetActive(selected);
}
