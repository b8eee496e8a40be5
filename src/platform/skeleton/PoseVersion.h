#pragma once
// What the bones of one skeleton share to tell whether a world transform is current: the
// skeleton's own transform (position, scale, mirror) and a count that every change to it or to
// a bone's pose moves on. A bone computes its world transform when it is read and the count has
// moved since, so poses nobody reads cost nothing and a read always sees the current pose.
// An animation state may owe the skeleton its latest pose (AnimationState::ApplyWhenRead): the
// debt is settled before any bone pose or slot colour is read or written, which are all it
// lays, so whatever reaches the skeleton sees the pose as if it had been laid at once.
#include <cstdint>

#include "platform/skeleton/WorldTransform.h"

namespace engine {

// A pose laid on a skeleton when it is next read.
class OwedPose {
public:
    virtual void Settle() = 0;
    // The skeleton goes away: nothing is owed any more.
    virtual void Forget() = 0;

protected:
    ~OwedPose() = default;
};

struct PoseVersion {
    WorldTransform root;
    uint64_t count = 1;
    OwedPose* owed = nullptr;

    void Settle() {
        if (!owed) return;
        OwedPose* debt = owed;
        owed = nullptr;
        debt->Settle();
    }
};

}  // namespace engine
