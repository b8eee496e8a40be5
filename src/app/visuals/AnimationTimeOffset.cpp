/*
 * Freezes the animator through its speed when enabled, then leaves an endless routine to restart
 * the named animation after each wait.
 */
#include "app/visuals/AnimationTimeOffset.h"

#include "app/visuals/CosmeticRandom.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

void AnimationTimeOffset::Describe(engine::Fields& f) {
    f.text("animation", animation);
    f.number("randomPeriodToWaitFor", randomPeriodToWaitFor, {0, 600});
    f.number("constantPeriodToWaitFor", constantPeriodToWaitFor, {0, 600});
    f.reference("animator", animator);
}

void AnimationTimeOffset::OnEnable() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    animator->speed = 0;
    StartRoutine(PlayAfterWaits());
}

engine::Routine AnimationTimeOffset::PlayAfterWaits() {
    for (;;) {
        // The random part is drawn anew each round: with 2 constant and 3 random seconds, a draw
        // of 0.5 waits 3.5 seconds.
        co_await engine::WaitForSeconds(constantPeriodToWaitFor + CosmeticRandom::Value() * randomPeriodToWaitFor);
        // Only the first wait is spent frozen; the speed stays 1 afterwards, so the animation runs
        // on during later waits.
        animator->speed = 1;
        animator->Play(animation, 0);
    }
}
