/*
 * Gives each attachment the next number of one process-wide atomic counter and turns its offset
 * pose into a matrix once, at construction.
 */
#include "platform/skeleton/Attachment.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextAttachmentId{1};
}

// toBone is computed from the offset member, so offset must stay declared before it.
Attachment::Attachment(std::string name_, BonePose offset_, VectorShape shape_)
    : name(std::move(name_)), offset(offset_), shape(std::move(shape_)),
      toBone(WorldTransform::FromPose(offset.position, offset.rotation, offset.scale)),
      id(nextAttachmentId.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace engine
