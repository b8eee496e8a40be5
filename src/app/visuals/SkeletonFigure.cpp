/*
 * Puts two kinds of skeleton component behind one interface: Find settles which pointer is used,
 * and the accessors forward to it, preferring `skeletonAnimation` when both are set. Call Find
 * first and go on only if it returns true, because the accessors dereference `skeletonGraphic`
 * unchecked when the other is null.
 */
#include "app/visuals/SkeletonFigure.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/ui/SkeletonGraphic.h"

void SkeletonFigure::Describe(engine::Fields& f) {
    f.reference("skeletonAnimation", skeletonAnimation);
    f.reference("skeletonGraphic", skeletonGraphic);
}

bool SkeletonFigure::Find(engine::GameObject& object) {
    // A reference of either kind that is already set ends the search.
    if (!skeletonAnimation && !skeletonGraphic) {
        skeletonAnimation = object.GetComponent<engine::SkeletonAnimation>();
        if (!skeletonAnimation) skeletonGraphic = object.GetComponent<engine::SkeletonGraphic>();
    }
    return skeletonAnimation || skeletonGraphic;
}

engine::Skeleton& SkeletonFigure::skeleton() const {
    return skeletonAnimation ? skeletonAnimation->skeleton() : skeletonGraphic->skeleton();
}

engine::AnimationState& SkeletonFigure::state() const {
    return skeletonAnimation ? skeletonAnimation->state() : skeletonGraphic->state();
}

void SkeletonFigure::SetTimeScale(float timeScale) const {
    if (skeletonAnimation) skeletonAnimation->timeScale = timeScale;
    else skeletonGraphic->timeScale = timeScale;
}
