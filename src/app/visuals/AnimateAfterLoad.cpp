/*
 * Switches the animator off on enable and leaves it to a routine to switch it on again one frame
 * later.
 */
#include "app/visuals/AnimateAfterLoad.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

void AnimateAfterLoad::Describe(engine::Fields& f) { f.reference("animator", animator); }

void AnimateAfterLoad::OnEnable() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetEnabled(false);
    StartRoutine(SwitchOnNextFrame());
}

engine::Routine AnimateAfterLoad::SwitchOnNextFrame() {
    // OnEnable starts this routine only once it has an animator, so the pointer is not checked
    // here.
    co_await engine::NextFrame{};
    animator->SetEnabled(true);
}
