#pragma once
// The component types scene content may name ("type": "SpriteRenderer"), each with the
// function that adds one to an object and reads its fields. The scene layer's own types are
// there from the start; the game registers its own beside them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/render/SortingLayers.h"

namespace engine {

class ComponentTypes {
public:
    using Reader = std::function<void(GameObject&, const ContentReader&)>;

    // The scene components, their sorting layers checked against `layers`.
    explicit ComponentTypes(const SortingLayers& layers = SortingLayers());

    void Register(const std::string& type, Reader reader);
    // A type whose Read(const ContentReader&) reads its fields.
    template <class T>
    void Register(const std::string& type) {
        Register(type, [](GameObject& object, const ContentReader& reader) { object.AddComponent<T>().Read(reader); });
    }
    const Reader* Find(std::string_view type) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Reader, std::less<>> readers;
};

}  // namespace engine
