/*
 * Start applies the listed pairs in list order, so later changes to the list have no effect.
 */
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
    figure.Describe(f);
}

void SkeletonSlots::Start() {
    // Must come first: skeleton() needs a figure, and without one the list is skipped.
    if (!figure.Find(gameObject())) return;
    for (const SlotSettings& setting : slotSettings)
        figure.skeleton().SetAttachment(setting.slot, setting.attachment);
}
