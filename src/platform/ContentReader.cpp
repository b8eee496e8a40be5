#include "platform/ContentReader.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
using nlohmann::json;

const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

std::string Got(const json& value) { return std::string("got ") + value.type_name(); }

float ToFloat(const json& value, const ContentReader& at, std::string_view field) {
    if (!value.is_number()) throw at.Error(field, "expected a number, " + Got(value));
    double number = value.get<double>();
    if (std::fabs(number) > std::numeric_limits<float>::max())
        throw at.Error(field, "number " + value.dump() + " is out of range");
    return static_cast<float>(number);
}

int32_t ToInt(const json& value, const ContentReader& at, std::string_view field) {
    if (!value.is_number()) throw at.Error(field, "expected an integer, " + Got(value));
    // Editors write 3.0 for 3; only a fraction is a mistake.
    double number = value.get<double>();
    if (value.is_number_float() && std::trunc(number) != number)
        throw at.Error(field, "expected an integer, got " + value.dump());
    bool fits = value.is_number_unsigned()
                    ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                    : number >= std::numeric_limits<int32_t>::min() &&
                          number <= std::numeric_limits<int32_t>::max();
    if (!fits) throw at.Error(field, "integer " + value.dump() + " is out of range");
    return value.is_number_float() ? static_cast<int32_t>(number) : value.get<int32_t>();
}

bool ToBool(const json& value, const ContentReader& at, std::string_view field) {
    if (!value.is_boolean()) throw at.Error(field, "expected true or false, " + Got(value));
    return value.get<bool>();
}

std::string ToString(const json& value, const ContentReader& at, std::string_view field) {
    if (!value.is_string()) throw at.Error(field, "expected a string, " + Got(value));
    return value.get<std::string>();
}

Color ToColor(const json& value, const ContentReader& at, std::string_view field) {
    const char* expected = "expected a colour \"#rrggbb\" or \"#rrggbbaa\", ";
    if (!value.is_string()) throw at.Error(field, expected + Got(value));
    Color color;
    if (!Color::FromHex(value.get_ref<const std::string&>().c_str(), color))
        throw at.Error(field, expected + std::string("got ") + value.dump());
    return color;
}

Vec2 ToVec2(const json& value, const ContentReader& at, std::string_view field) {
    if (value.is_array() && value.size() == 2) {
        std::string element(field);
        return {ToFloat(value[0], at, element + "[0]"), ToFloat(value[1], at, element + "[1]")};
    }
    if (value.is_object()) {
        ContentReader object = at.RequireChild(field);
        return {object.RequireFloat("x"), object.RequireFloat("y")};
    }
    throw at.Error(field, "expected [x, y] or {\"x\": x, \"y\": y}, " + Got(value));
}
}  // namespace

nlohmann::json ContentReader::Parse(const std::string& text, const std::string& file) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        // nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 8: ...".
        std::string_view what = error.what();
        constexpr std::string_view marker = "parse error ";
        size_t at = what.find(marker);
        if (at == std::string_view::npos) throw ContentError(file, "", "invalid JSON: " + std::string(what));
        throw ContentError(file, "", "invalid JSON " + std::string(what.substr(at + marker.size())));
    }
}

ContentReader::ContentReader(const nlohmann::json& json, std::string file_, std::string path_)
    : node(&json), file(std::move(file_)), path(std::move(path_)) {}

bool ContentReader::Has(std::string_view field) const { return Object().contains(field); }

std::vector<std::string> ContentReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& item : Object().items()) keys.push_back(item.key());
    return keys;
}

float ContentReader::Float(std::string_view field, float fallback) const {
    return Has(field) ? RequireFloat(field) : fallback;
}

int32_t ContentReader::Int(std::string_view field, int32_t fallback) const {
    return Has(field) ? RequireInt(field) : fallback;
}

bool ContentReader::Bool(std::string_view field, bool fallback) const {
    return Has(field) ? RequireBool(field) : fallback;
}

std::string ContentReader::String(std::string_view field, std::string_view fallback) const {
    return Has(field) ? RequireString(field) : std::string(fallback);
}

Color ContentReader::Color(std::string_view field, engine::Color fallback) const {
    return Has(field) ? RequireColor(field) : fallback;
}

Vec2 ContentReader::Vec2(std::string_view field, engine::Vec2 fallback) const {
    return Has(field) ? RequireVec2(field) : fallback;
}

float ContentReader::RequireFloat(std::string_view field) const {
    return ToFloat(Required(field), *this, field);
}

int32_t ContentReader::RequireInt(std::string_view field) const {
    return ToInt(Required(field), *this, field);
}

bool ContentReader::RequireBool(std::string_view field) const {
    return ToBool(Required(field), *this, field);
}

std::string ContentReader::RequireString(std::string_view field) const {
    return ToString(Required(field), *this, field);
}

Color ContentReader::RequireColor(std::string_view field) const {
    return ToColor(Required(field), *this, field);
}

Vec2 ContentReader::RequireVec2(std::string_view field) const {
    return ToVec2(Required(field), *this, field);
}

float ContentReader::AsFloat() const { return ToFloat(*node, *this, ""); }

int32_t ContentReader::AsInt() const { return ToInt(*node, *this, ""); }

bool ContentReader::AsBool() const { return ToBool(*node, *this, ""); }

std::string ContentReader::AsString() const { return ToString(*node, *this, ""); }

ContentReader ContentReader::Child(std::string_view field) const {
    if (!Has(field)) return {EmptyObject(), file, FieldPath(field)};
    return RequireChild(field);
}

ContentReader ContentReader::RequireChild(std::string_view field) const {
    const json& value = Required(field);
    if (!value.is_object()) throw Error(field, "expected an object, " + Got(value));
    return {value, file, FieldPath(field)};
}

std::vector<ContentReader> ContentReader::Array(std::string_view field) const {
    if (!Has(field)) return {};
    return RequireArray(field);
}

std::vector<ContentReader> ContentReader::RequireArray(std::string_view field) const {
    const json& value = Required(field);
    if (!value.is_array()) throw Error(field, "expected an array, " + Got(value));
    std::vector<ContentReader> items;
    items.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i)
        items.emplace_back(value[i], file, FieldPath(field) + "[" + std::to_string(i) + "]");
    return items;
}

ContentError ContentReader::Error(std::string_view field, const std::string& problem) const {
    return ContentError(file, FieldPath(field), problem);
}

std::string ContentReader::FieldPath(std::string_view field) const {
    if (field.empty()) return path;
    if (path.empty()) return std::string(field);
    return path + "." + std::string(field);
}

const nlohmann::json& ContentReader::Required(std::string_view field) const {
    const json& object = Object();
    auto found = object.find(field);
    if (found == object.end()) throw Error(field, "required field is missing");
    return *found;
}

const nlohmann::json& ContentReader::Object() const {
    if (!node->is_object()) throw Error("", "expected an object, " + Got(*node));
    return *node;
}

ContentError ContentReader::UnknownName(std::string_view field, const std::string& name,
                                        const std::vector<std::string_view>& names) const {
    std::string expected;
    for (std::string_view entry : names) expected += (expected.empty() ? "" : ", ") + std::string(entry);
    return Error(field, "unknown value \"" + name + "\" (expected one of: " + expected + ")");
}

}  // namespace engine
