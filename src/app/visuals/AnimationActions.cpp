/*
 * Hands the names its animator's events carry to the matching actions, in list order.
 */
#include "app/visuals/AnimationActions.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

void AnimationActions::Describe(engine::Fields& f) { f.records("events", events, MAX_EVENTS); }

void AnimationActions::InvokeAnimationAction(const std::string& name) const {
    // The search goes on after a match, as names may repeat; a name without a match does nothing.
    for (const AnimationAction& action : events)
        if (action.name == name) action.InvokeAnimationAction();
}

void AnimationActions::Start() {
    // The listener holds `this`, so it counts on the component being there whenever the animator
    // passes an event.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->onEvent.AddListener([this](const std::string& name) { InvokeAnimationAction(name); });
}
