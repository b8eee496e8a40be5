#pragma once
// Settings for a whole branch of a canvas: its alpha multiplies into every picture below,
// `interactable` false makes every control below ignore the pointer (they still catch it), and
// `blocksRaycasts` false lets the pointer pass through the branch to whatever lies beneath.
// A group that ignores parent groups starts the branch afresh.
#include "platform/Component.h"

namespace engine {

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the enabled groups on and above the object let its controls respond.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
