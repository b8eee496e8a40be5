#pragma once
// A vector drawing that a slot shows, placed relative to the slot's bone.
#include <cstdint>
#include <string>

#include "platform/render/VectorShape.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/WorldTransform.h"

namespace engine {

class Attachment {
public:
    Attachment(std::string name, BonePose offset, VectorShape shape);
    // The identity is the texture-cache key, so an attachment is never copied.
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& Name() const { return name; }
    const BonePose& Offset() const { return offset; }
    const VectorShape& Shape() const { return shape; }
    // Unique for the life of the process: the renderer caches the rasterized shape under it.
    uint64_t Id() const { return id; }
    // From attachment units to the bone's space.
    const WorldTransform& ToBone() const { return toBone; }

private:
    std::string name;
    BonePose offset;
    VectorShape shape;
    WorldTransform toBone;
    uint64_t id;
};

}  // namespace engine
