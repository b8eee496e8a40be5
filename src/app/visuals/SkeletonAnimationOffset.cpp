#include "app/visuals/SkeletonAnimationOffset.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"

void SkeletonAnimationOffset::Describe(engine::Fields& f) {
    f.number("offset", offset, {0, 600});
    f.reference("skeletonAnimation", skeletonAnimation);
}

void SkeletonAnimationOffset::Start() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation) return;
    if (engine::TrackEntry* entry = skeletonAnimation->state().GetCurrent(0)) entry->SetTrackTime(offset);
}
