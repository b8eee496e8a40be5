#pragma once
// Skeleton data by resource path ("skeletons/sandbox_figure"), read once per content root and
// shared by every skeleton of that kind. Main thread only.
#include <memory>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
public:
    // Throws ContentError naming the file (and the field) when it is missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);
    static void Clear();
};

}  // namespace engine
