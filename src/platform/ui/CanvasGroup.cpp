/*
 * Collects the groups above an object and decides from them whether it may be interacted with.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"

namespace engine {

// The order is nearest first, from the object itself up to the root, and disabled groups are
// included. AllowInteraction depends on that order.
std::vector<const CanvasGroup*> CanvasGroup::GroupsOf(const GameObject& object) {
    std::vector<const CanvasGroup*> groups;
    // Walked in place: a list per object on the way up cost more than the walk.
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& component : o->Components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && !group->IsDestroyed())
                groups.push_back(group);
    return groups;
}

bool CanvasGroup::AllowInteraction(const std::vector<const CanvasGroup*>& groups) {
    for (const CanvasGroup* group : groups) {
        // A disabled group has no say, so its ignoreParentGroups does not stop the walk either.
        if (!group->enabled()) continue;
        if (!group->interactable) return false;
        // Every enabled group up to here allowed it, and those further out no longer count.
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

void CanvasGroup::Describe(Fields& f) {
    f.number("alpha", alpha, {0, 1});
    f.flag("interactable", interactable);
    f.flag("blocksRaycasts", blocksRaycasts);
    f.flag("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
