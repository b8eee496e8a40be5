/*
 * Draws one entry of LOOKS at start and puts it on the skeleton: the skin, then the slots, then
 * the looping animation on track 0.
 */
#include "app/visuals/SceletonGraphicRandomize.h"

#include "app/visuals/CosmeticRandom.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

void SceletonGraphicRandomize::Describe(engine::Fields& f) { f.reference("skeletonAnimation", skeletonAnimation); }

void SceletonGraphicRandomize::Start() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation) return;
    // The upper bound is exclusive, so the nine looks give indexes 0 to 8.
    Show(LOOKS[CosmeticRandom::Range(0, static_cast<int>(LOOKS.size()))]);
}

void SceletonGraphicRandomize::Show(const Look& look) {
    // Show relies on skeletonAnimation being set; Start returns before calling it otherwise.
    engine::Skeleton& skeleton = skeletonAnimation->skeleton();
    skeleton.SetSkin(look.skin);
    // Done after the skin change, so that the slots take their setup attachments from the new
    // skin.
    skeleton.SetSlotsToSetupPose();
    skeletonAnimation->state().SetAnimation(0, look.animation, true);
}
