/*
 * Maps the type names of scene content to functions that add a component and read its fields. The
 * constructor fills the table, using Sorted for the types whose Read also takes the sorting
 * layers.
 */
#include "platform/scene/ComponentTypes.h"

#include "platform/GameObject.h"
#include "platform/scene/AudioSourceComponent.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/LineRendererComponent.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/scene/SpriteRenderer.h"

namespace engine {

namespace {
template <class T>
ComponentTypes::Reader Sorted(const SortingLayers& layers) {
    // The layers are captured by value because the reader outlives the constructor's argument,
    // which may be a temporary default.
    return [layers](GameObject& object, const ContentReader& reader) { object.AddComponent<T>().Read(reader, layers); };
}
}  // namespace

ComponentTypes::ComponentTypes(const SortingLayers& layers) {
    Register<CameraComponent>("Camera");
    Register<AudioSourceComponent>("AudioSource");
    Register("SpriteRenderer", Sorted<SpriteRenderer>(layers));
    Register("SkeletonAnimation", Sorted<SkeletonAnimation>(layers));
    Register("ParticleEmitter", Sorted<ParticleEmitter>(layers));
    Register("LineRenderer", Sorted<LineRendererComponent>(layers));
}

// Registering a name again replaces its earlier reader.
void ComponentTypes::Register(const std::string& type, Reader reader) { readers[type] = std::move(reader); }

const ComponentTypes::Reader* ComponentTypes::Find(std::string_view type) const {
    auto found = readers.find(type);
    // The pointer leads into the map and stays valid as other types are added, since map nodes do
    // not move.
    return found == readers.end() ? nullptr : &found->second;
}

std::vector<std::string> ComponentTypes::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : readers) names.push_back(entry.first);
    return names;
}

}  // namespace engine
