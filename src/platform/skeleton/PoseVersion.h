#pragma once
// What the bones of one skeleton share to tell whether a world transform is current: the
// skeleton's own transform (position, scale, mirror) and a count that every change to it or to
// a bone's pose moves on. A bone computes its world transform when it is read and the count has
// moved since, so poses nobody reads cost nothing and a read always sees the current pose.
#include <cstdint>

#include "platform/skeleton/WorldTransform.h"

namespace engine {

struct PoseVersion {
    WorldTransform root;
    uint64_t count = 1;
};

}  // namespace engine
