/*
 * Switches the armory's family tabs by index: one pass over both arrays tints the tabs and
 * activates the matching upgrade group, so entry i of each array must belong to the same family.
 */
#include "economy/ArmoryUnitButtonScript.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

void ArmoryUnitButtonScript::Describe(engine::Fields& f) {
    for (engine::Button*& button : buttons) f.reference("buttons", button);
    for (engine::GameObject*& object : objects) f.reference("objects", object);
    f.color("standart", standart);
    f.color("selected", selected);
}

void ArmoryUnitButtonScript::Show(Family family) {
    for (size_t i = 0; i < FAMILIES; ++i) {
        const bool pressed = i == family;
        // An empty slot, or a button without a target graphic, is skipped.
        if (engine::Graphic* picture = buttons[i] ? buttons[i]->TargetGraphic() : nullptr)
            picture->color = pressed ? selected : standart;
        if (objects[i]) objects[i]->SetActive(pressed);
    }
}
