/*
 * Awake sets a single flag on the skeleton, taking the object's own skeleton when no reference is
 * set; without one nothing happens.
 */
#include "app/visuals/SkeletonAnimatorWhenGamePaused.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/SkeletonAnimation.h"

void SkeletonAnimatorWhenGamePaused::Describe(engine::Fields& f) { f.reference("skeletonAnimation", skeletonAnimation); }

void SkeletonAnimatorWhenGamePaused::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (skeletonAnimation) skeletonAnimation->useRealTime = true;
}
