/*
 * Builds a tree of template objects from nested scene content. Read creates the root, then
 * ReadInto fills an object's own fields, hands its components to the readers registered for their
 * types, and calls itself for the children. Faults surface as exceptions, so a caller gets a
 * finished tree or nothing.
 */
#include "platform/scene/SceneObjectReader.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/Resources.h"
#include "platform/render/VectorShapeReader.h"

namespace engine {

namespace {
// Degrees either way, and a factor either way: room for any scene, far from Box2D's limits.
constexpr float MAX_ROTATION = 3600;
constexpr float MAX_SCALE = 1000;
}  // namespace

std::unique_ptr<GameObject> SceneObjectReader::Read(const ContentReader& reader) const {
    // The name is taken here, and for children in ReadInto's loop, because an object needs it at
    // creation; ReadInto itself only permits the field.
    auto object = GameObject::CreateTemplate(reader.RequireString("name"));
    ReadInto(*object, reader);
    return object;
}

std::unique_ptr<GameObject> SceneObjectReader::Load(std::string_view resourcePath) const {
    std::shared_ptr<const Resource> resource = Resources::Load(resourcePath);
    return Read(resource->Reader());
}

void SceneObjectReader::ReadInto(GameObject& object, const ContentReader& reader) const {
    reader.AllowOnly({"name", "tag", "active", "position", "rotation", "scale", "components", "children"});
    object.tag = reader.String("tag", object.tag);
    Transform& transform = object.transform();
    transform.localPosition = ReadPosition(reader);
    transform.localRotation = reader.Float("rotation", 0, -MAX_ROTATION, MAX_ROTATION);
    transform.localScale = ReadScale(reader);
    for (const ContentReader& component : reader.Array("components")) ReadComponent(object, component);
    for (const ContentReader& child : reader.Array("children"))
        ReadInto(object.CreateChild(child.RequireString("name")), child);
    // Applied last, once the components and the whole subtree below are in place.
    object.SetActive(reader.Bool("active", true));
}

void SceneObjectReader::ReadComponent(GameObject& object, const ContentReader& reader) const {
    const std::string type = reader.RequireString("type");
    const ComponentTypes::Reader* read = types.Find(type);
    if (!read) {
        // The error lists the registered types, joined as "A, B, C", so a misspelt type can be
        // corrected from the message alone.
        std::string known;
        for (const std::string& name : types.Names()) known += (known.empty() ? "" : ", ") + name;
        throw reader.Error("type", "unknown component type \"" + type + "\" (known: " + known + ")");
    }
    // The type field is the reader's own; the component sees only its fields.
    nlohmann::json fields = reader.Json();
    // This erases from a copy, so the scene content keeps its type field. File and path are passed
    // on unchanged, so the component's errors still name the right place.
    fields.erase("type");
    (*read)(object, ContentReader(fields, reader.File(), reader.Path()));
}

Vec3 SceneObjectReader::ReadPosition(const ContentReader& reader) {
    if (!reader.Has("position")) return {};
    const nlohmann::json& p = reader.Json()["position"];
    // The shape is checked before any element is used: the range test below calls get on each
    // value, and the return line indexes the first two.
    const bool numbers = p.is_array() && (p.size() == 2 || p.size() == 3) &&
                         std::all_of(p.begin(), p.end(), [](const nlohmann::json& v) { return v.is_number(); });
    if (!numbers) throw reader.Error("position", "expected [x, y] or [x, y, z]");
    const bool within = std::all_of(p.begin(), p.end(), [](const nlohmann::json& v) {
        // Compared as a double, so the limit is tested on the value before it is narrowed to
        // float.
        return std::fabs(v.get<double>()) <= VectorShapeReader::MAX_EXTENT;
    });
    if (!within) throw reader.Error("position", ContentReader::RangeProblem(-VectorShapeReader::MAX_EXTENT, VectorShapeReader::MAX_EXTENT));
    return {p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f};
}

Vec3 SceneObjectReader::ReadScale(const ContentReader& reader) {
    if (!reader.Has("scale")) return {1, 1, 1};
    const nlohmann::json& s = reader.Json()["scale"];
    // A single number scales x and y alike and leaves z at 1, so 2 gives {2, 2, 1}.
    if (s.is_number()) {
        const float both = reader.Float("scale", 1, -MAX_SCALE, MAX_SCALE);
        return {both, both, 1};
    }
    Vec2 xy = reader.RequireVec2("scale");
    // Only the magnitude is limited; a negative factor is accepted and mirrors that axis.
    if (std::fabs(xy.x) > MAX_SCALE || std::fabs(xy.y) > MAX_SCALE)
        throw reader.Error("scale", ContentReader::RangeProblem(-MAX_SCALE, MAX_SCALE));
    return {xy.x, xy.y, 1};
}

}  // namespace engine
