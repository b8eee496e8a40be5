#include "platform/ContentFields.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace engine {

void ContentFields::Read(Component& component, const ContentReader& reader) {
    ContentFields fields(reader, &component.gameObject());
    component.Describe(fields);
}

void ContentFields::Read(Component& component, const ContentReader& reader, ColorReader readColor) {
    ContentFields fields(reader, &component.gameObject(), std::move(readColor));
    component.Describe(fields);
}

void ContentFields::number(std::string_view name, float& value, Range range) {
    value = reader.Float(name, value, range.min, range.max);
}

void ContentFields::number(std::string_view name, int32_t& value, IntRange range) {
    value = reader.Int(name, value, range.min, range.max);
}

void ContentFields::flag(std::string_view name, bool& value) { value = reader.Bool(name, value); }

void ContentFields::text(std::string_view name, std::string& value) { value = reader.String(name, value); }

void ContentFields::texts(std::string_view name, std::vector<std::string>& values) {
    if (!reader.Has(name)) return;
    values.clear();
    for (const ContentReader& element : reader.RequireArray(name)) values.push_back(element.AsString());
}

void ContentFields::color(std::string_view name, Color& value) {
    value = readColor ? readColor(reader, name, value) : reader.Color(name, value);
}

void ContentFields::child(std::string_view name, GameObject*& found) {
    if (!reader.Has(name)) return;
    const std::string path = reader.RequireString(name);
    found = FindChild(path);
    if (!found) throw reader.Error(name, NoChild(path));
}

void ContentFields::children(std::string_view name, std::vector<GameObject*>& found) {
    if (!reader.Has(name)) return;
    found.clear();
    for (const ContentReader& element : reader.RequireArray(name)) {
        const std::string path = element.AsString();
        found.push_back(FindChild(path));
        if (!found.back()) throw element.Error(NoChild(path));
    }
}

GameObject* ContentFields::FindChild(const std::string& path) const { return object ? object->FindChild(path) : nullptr; }

std::string ContentFields::NoChild(const std::string& path) { return "no child object named \"" + path + "\""; }

}  // namespace engine
