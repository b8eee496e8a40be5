#pragma once
// A control that calls its actions when pressed and released over it while it is interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public ComponentOf<Button, Selectable> {
public:
    UiEvent<> onClick;

    // Presses it from code, under the same conditions as a click.
    void Press();
    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
