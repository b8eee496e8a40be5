/*
 * Picks the pose once, at start, from the state the animator is in at that moment.
 */
#include "app/visuals/GotoRandomAndStop.h"

#include <string>

#include "app/visuals/CosmeticRandom.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

void GotoRandomAndStop::Describe(engine::Fields& f) { f.reference("animator", animator); }

void GotoRandomAndStop::Start() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    const std::string state = animator->CurrentState();
    animator->Play(state, CosmeticRandom::Value());
    // The speed goes to 0 only after Play has set the random point, and nothing here raises it
    // again.
    animator->speed = 0;
}
