/*
 * Walks the visible attachments of a posed skeleton and adds each to the draw list, all under one
 * sort key.
 */
#include "platform/scene/SkeletonDrawing.h"

namespace engine {

void SkeletonDrawing::Submit(const Skeleton& pose, const Affine& place, Color tint, DrawList& list, SortKey key,
                             DrawSpace space, std::string& cacheKey) {
    pose.ForEachVisibleAttachment([&](const VisibleAttachment& visible) {
        const WorldTransform& t = visible.transform;
        // Attachment 7 gives "attachment#7", a key that depends on neither figure nor pose, so
        // figures sharing an attachment share it.
        cacheKey.assign("attachment#");
        cacheKey.append(std::to_string(visible.attachment->Id()));
        const Color c = visible.color;
        list.AddVectorShape(visible.attachment->Shape(), cacheKey, place * Affine{t.a, t.b, t.c, t.d, t.x, t.y},
                            {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}, key, space);
    });
}

}  // namespace engine
