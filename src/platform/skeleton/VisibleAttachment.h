#pragma once
// What the renderer needs to draw one slot: the drawing, where it goes and its tint.
#include "platform/Math.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/WorldTransform.h"

namespace engine {

class Slot;

struct VisibleAttachment {
    const Attachment* attachment;  // Shape() to rasterize, Id() to cache it under
    const Slot* slot;
    WorldTransform transform;      // attachment units to the skeleton's world
    Color color;                   // the slot's tint, alpha included
};

}  // namespace engine
