#include "platform/scene/SkeletonDataCache.h"

#include <map>
#include <string>

#include "platform/Resources.h"
#include "platform/skeleton/SkeletonJson.h"

namespace engine {

namespace {
// Keyed by root and path, so tests that swap content roots never see another root's data.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::Load(std::string_view resourcePath) {
    const std::string key = Resources::Root().string() + "|" + std::string(resourcePath);
    if (auto found = Cache().find(key); found != Cache().end()) return found->second;
    std::shared_ptr<const Resource> resource = Resources::Load(resourcePath);
    std::shared_ptr<const SkeletonData> data = SkeletonJson::ReadJson(resource->Json(), resource->fileName);
    Cache().emplace(key, data);
    return data;
}

void SkeletonDataCache::Clear() { Cache().clear(); }

}  // namespace engine
