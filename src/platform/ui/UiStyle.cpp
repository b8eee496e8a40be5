/*
 * Keeps four tables from name to value and answers lookups made by content. The setters fill the
 * tables, and setting a name again replaces its value. The public lookups take the name from the
 * reader and share Require, so an unknown name gives the same kind of error in each table.
 */
#include "platform/ui/UiStyle.h"

#include <utility>

namespace engine {

void UiStyle::SetColor(const std::string& name, Color color) { colors[name] = color; }

void UiStyle::SetDrawing(const std::string& name, std::shared_ptr<const VectorShape> drawing) {
    drawings[name] = std::move(drawing);
}

void UiStyle::SetControl(const std::string& name, Control control) { controls[name] = std::move(control); }

void UiStyle::SetBehaviour(const std::string& name, Behaviour add) { behaviours[name] = std::move(add); }

Color UiStyle::RequireColor(const ContentReader& reader, std::string_view field) const {
    return Require(colors, reader, field, reader.RequireString(field), "colour");
}

std::shared_ptr<const VectorShape> UiStyle::RequireDrawing(const ContentReader& reader, std::string_view field) const {
    return Require(drawings, reader, field, reader.RequireString(field), "drawing");
}

// The reference points into the table, so a later SetControl with the same name changes what the
// caller sees.
const UiStyle::Control& UiStyle::RequireControl(const ContentReader& reader, std::string_view field) const {
    return Require(controls, reader, field, reader.RequireString(field), "control style");
}

// The entry is itself the string, as in an array of names, so the error is given an empty field.
const UiStyle::Behaviour& UiStyle::RequireBehaviour(const ContentReader& entry) const {
    return Require(behaviours, entry, "", entry.AsString(), "behaviour");
}

const UiStyle& UiStyle::Plain() {
    // Lives until the program ends, so a layout may keep a pointer to it.
    static const UiStyle plain;
    return plain;
}

template <class T>
const T& UiStyle::Require(const Table<T>& table, const ContentReader& reader, std::string_view field,
                          const std::string& name, const char* kind) {
    if (const auto found = table.find(name); found != table.end()) return found->second;
    std::string known;
    // The map is sorted by name, so the message is too: "gold, red".
    for (const auto& entry : table) known += (known.empty() ? "" : ", ") + entry.first;
    throw reader.Error(field, "unknown " + std::string(kind) + " \"" + name +
                                  "\" (the style has: " + (known.empty() ? "none" : known) + ")");
}

}  // namespace engine
