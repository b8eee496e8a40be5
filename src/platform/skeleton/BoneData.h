#pragma once
// A bone of a skeleton's rig: where it hangs and how it stands in the setup pose.
#include <string>

#include "platform/Math.h"

namespace engine {

// A bone's transform relative to its parent.
struct BonePose {
    Vec2 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // an earlier bone's index; -1 hangs the bone on the skeleton itself
    float length = 0;
    BonePose setup;
};

}  // namespace engine
