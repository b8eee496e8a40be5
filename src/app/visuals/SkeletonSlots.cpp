#include "app/visuals/SkeletonSlots.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/Skeleton.h"

void SkeletonSlots::SlotSettings::Describe(engine::Fields& f) {
    f.text("slot", slot);
    f.text("attachment", attachment);
}

void SkeletonSlots::Describe(engine::Fields& f) {
    f.records("slotSettings", slotSettings, MAX_SLOT_SETTINGS);
    f.reference("skeletonAnimation", skeletonAnimation);
}

void SkeletonSlots::Start() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation) return;
    for (const SlotSettings& setting : slotSettings)
        skeletonAnimation->skeleton().SetAttachment(setting.slot, setting.attachment);
}
