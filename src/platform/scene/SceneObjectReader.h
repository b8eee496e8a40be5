#pragma once
// Reads object templates from scene content: a name, tag, active flag, transform, components
// (by type, see ComponentTypes) and children, as content/formats/scene.md describes. The result
// is a template for World::Instantiate.
#include <memory>
#include <string_view>

#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/scene/ComponentTypes.h"

namespace engine {

class SceneObjectReader {
public:
    explicit SceneObjectReader(const ComponentTypes& types) : types(types) {}

    // Throws ContentError naming the file and the field on any fault.
    std::unique_ptr<GameObject> Read(const ContentReader& reader) const;
    // A whole file: the resource's top-level object is one template.
    std::unique_ptr<GameObject> Load(std::string_view resourcePath) const;

private:
    void ReadInto(GameObject& object, const ContentReader& reader) const;
    void ReadComponent(GameObject& object, const ContentReader& reader) const;
    static Vec3 ReadPosition(const ContentReader& reader);
    static Vec3 ReadScale(const ContentReader& reader);

    const ComponentTypes& types;
};

}  // namespace engine
