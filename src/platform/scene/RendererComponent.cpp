/*
 * Supplies what drawing components share: a sort key worked out when they submit, the object's
 * placement as an affine, and the reading of the sorting fields.
 */
#include "platform/scene/RendererComponent.h"

#include <set>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace engine {

namespace {
int ResolveLayer(const SortingLayers& layers, const std::string& name) {
    if (std::optional<int> id = layers.Find(name)) return *id;
    // One set serves all components for the whole run, so a wrong name used in every frame logs
    // once.
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        Log::Write("[ERROR][Render] Unknown sorting layer \"" + name + "\"; drawing on \"Default\"");
    return layers.Default();
}
}  // namespace

SortKey RendererComponent::SortKeyIn(const SortingLayers& layers) const {
    return {ResolveLayer(layers, sortingLayer), sortingOrder, transform().position().z};
}

Affine RendererComponent::WorldFromLocal() const {
    Affine m = transform().LocalToWorld();
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

void RendererComponent::ReadSorting(const ContentReader& reader, const SortingLayers& layers) {
    SortKey key = layers.ReadSortKey(reader.Json(), 0, reader.File(), reader.Path());
    // Kept as a name, not an id, so SortKeyIn looks it up in the layers it is given.
    sortingLayer = layers.Name(key.layer);
    sortingOrder = key.order;
}

}  // namespace engine
