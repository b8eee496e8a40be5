#include "app/visuals/SkeletonSlots.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/Skeleton.h"

void SkeletonSlots::Describe(engine::Fields& f) { f.reference("skeletonAnimation", skeletonAnimation); }

void SkeletonSlots::Start() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation) return;
    for (const SlotSettings& setting : slotSettings)
        skeletonAnimation->skeleton().SetAttachment(setting.slot, setting.attachment);
}
