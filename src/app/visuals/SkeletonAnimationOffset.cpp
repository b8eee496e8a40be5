/*
 * At start, the animation already playing on track 0 is moved to `offset` seconds; with no figure
 * or an empty track nothing happens.
 */
#include "app/visuals/SkeletonAnimationOffset.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/TrackEntry.h"

void SkeletonAnimationOffset::Describe(engine::Fields& f) {
    f.number("offset", offset, {0, 600});
    figure.Describe(f);
}

void SkeletonAnimationOffset::Start() {
    if (!figure.Find(gameObject())) return;
    if (engine::TrackEntry* entry = figure.state().GetCurrent(0)) entry->SetTrackTime(offset);
}
