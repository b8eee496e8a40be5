/*
 * Restarts whatever the animator plays by default by switching it off and on, so no animation name
 * is needed; an endless routine begun on enable does so after each wait.
 */
#include "app/visuals/AnimationTimeOffsetForAnimations.h"

#include "app/visuals/CosmeticRandom.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

void AnimationTimeOffsetForAnimations::Describe(engine::Fields& f) {
    f.number("randomPeriodToWaitFor", randomPeriodToWaitFor, {0, 600});
    f.number("constantPeriodToWaitFor", constantPeriodToWaitFor, {0, 600});
    f.reference("animator", animator);
}

void AnimationTimeOffsetForAnimations::OnEnable() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetEnabled(false);
    StartRoutine(RestartAfterWaits());
}

engine::Routine AnimationTimeOffsetForAnimations::RestartAfterWaits() {
    for (;;) {
        // With 1 constant and 4 random seconds, a draw of 0.25 waits 2 seconds.
        co_await engine::WaitForSeconds(constantPeriodToWaitFor + CosmeticRandom::Value() * randomPeriodToWaitFor);
        // From the second round on the animator is already running, so it has to go off first for
        // the switching on to be a fresh start.
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }
}
