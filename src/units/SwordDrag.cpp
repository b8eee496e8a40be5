/*
 * Picks a unit's drag by the first state that applies: falling, stunned, running, then slowing
 * down.
 */
#include "units/SwordDrag.h"

#include "battle/Unit.h"
#include "platform/Time.h"
#include "platform/scene/SkeletonAnimation.h"

float SwordDrag::For(const Unit& unit, float runDrag) {
    const float now = static_cast<float>(engine::Time::time());
    if (unit.IsFalling()) {
        const engine::TrackEntry* fall = unit.skeletonAnimation->state().GetCurrent(0);
        return fall->AnimationTime() < 0.8f ? 0.0f : 4.0f;
    }
    if (unit.IsStunned()) return unit.runningDrag;
    if (now - unit.lastRunCommand < 0.1f) return runDrag;
    // Between 0.1 and 1 second after the last run command the stopping drag holds, then the static
    // one.
    return now - unit.lastRunCommand > 1 ? unit.staticDrag : unit.stoppingDrag;
}
