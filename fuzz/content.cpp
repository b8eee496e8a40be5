// Parses a content file and reads it as the game does: every field of every object (to a
// depth) with each kind of read, each drawing ("shapes") as a vector shape, and the whole
// file as a battle object (content/formats/units.md). A ContentError naming the field is the
// expected answer to bad content; any other way out is a find.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/TemplateReader.h"
#include "platform/ContentReader.h"
#include "platform/render/VectorShapeReader.h"
#include "units/UnitKinds.h"

namespace {

// Deeper than any content file nests; the game's readers go as deep as the file does.
constexpr int WALK_DEPTH = 32;
const std::string FILE_NAME = "Fuzz.json";

template <typename Read>
void Try(Read&& read) {
    try {
        read();
    } catch (const engine::ContentError&) {
    }
}

void ReadValue(const engine::ContentReader& value, int depth);

void ReadField(const engine::ContentReader& object, const std::string& field, int depth) {
    Try([&] { object.Float(field, 0); });
    Try([&] { object.Float(field, 0, -1, 1); });
    Try([&] { object.Int(field, 0); });
    Try([&] { object.Int(field, 0, -1, 1); });
    Try([&] { object.Bool(field, false); });
    Try([&] { object.String(field, ""); });
    Try([&] { object.Color(field, {}); });
    Try([&] { object.Vec2(field, {}); });
    Try([&] { ReadValue(object.RequireChild(field), depth + 1); });
    Try([&] {
        for (const engine::ContentReader& element : object.RequireArray(field)) ReadValue(element, depth + 1);
    });
    if (field == "shapes") Try([&] { (void)engine::VectorShapeReader::Read(object, field).Bounds(); });
}

void ReadValue(const engine::ContentReader& value, int depth) {
    if (depth > WALK_DEPTH) return;
    Try([&] { value.AsFloat(); });
    Try([&] { value.AsFloat(0, 1); });
    Try([&] { value.AsInt(); });
    Try([&] { value.AsBool(); });
    Try([&] { value.AsString(); });
    Try([&] { value.AsVec2(); });
    Try([&] {
        for (const engine::ContentReader& element : value.AsArray()) ReadValue(element, depth + 1);
    });
    if (!value.Json().is_object()) return;
    for (const std::string& field : value.Keys()) ReadField(value, field, depth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (UnitKinds::Register(), true);
    (void)registered;
    try {
        const nlohmann::json json = engine::ContentReader::Parse(std::string(reinterpret_cast<const char*>(data), size), FILE_NAME);
        const engine::ContentReader root(json, FILE_NAME);
        ReadValue(root, 0);
        if (json.is_object()) TemplateReader::Read(root, "Fuzz");
    } catch (const engine::ContentError&) {
        // A clear error naming the field is what bad content should give.
    }
    return 0;
}
