#pragma once
// Settings for a whole branch of a canvas: its alpha multiplies into every picture below,
// `interactable` false makes every control below ignore the pointer (they still catch it), and
// `blocksRaycasts` false lets the pointer pass through the branch to whatever lies beneath.
// A group that ignores parent groups starts the branch afresh.
#include <vector>

#include "platform/Component.h"

namespace engine {

class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Describe(Fields& f) override;

    // The groups on and above the object, nearest first, enabled or not.
    static std::vector<const CanvasGroup*> GroupsOf(const GameObject& object);
    // Whether the enabled ones of these groups, nearest first, let controls respond.
    static bool AllowInteraction(const std::vector<const CanvasGroup*>& groups);
};

}  // namespace engine
