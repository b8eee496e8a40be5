#include "platform/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {
using nlohmann::json;

const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

std::string Got(const json& value) { return std::string("got ") + value.type_name(); }

template <typename Names>
std::string Joined(const Names& names) {
    std::string joined;
    for (std::string_view name : names) joined += (joined.empty() ? "" : ", ") + std::string(name);
    return joined;
}

template <typename Number>
std::string RangeProblem(Number min, Number max) {
    std::ostringstream text;
    text << "must be between " << min << " and " << max;
    return text.str();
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

nlohmann::json ContentReader::ReadFile(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(file, "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file);
}

ContentReader::ContentReader(const nlohmann::json& json, std::string file_, std::string path_)
    : node(&json), file(std::move(file_)), path(std::move(path_)) {}

bool ContentReader::Has(std::string_view field) const { return Object().contains(field); }

std::vector<std::string> ContentReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& item : Object().items()) keys.push_back(item.key());
    return keys;
}

void ContentReader::AllowOnly(std::initializer_list<std::string_view> fields) const {
    for (const auto& item : Object().items()) {
        const std::string& key = item.key();
        if (key == "comment" || std::find(fields.begin(), fields.end(), key) != fields.end()) continue;
        throw Error(key, "unknown field (expected one of: " + Joined(fields) + ")");
    }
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

float ContentReader::Float(std::string_view field, float fallback, float min, float max) const {
    return Has(field) ? At(field).AsFloat(min, max) : fallback;
}

int32_t ContentReader::Int(std::string_view field, int32_t fallback, int32_t min, int32_t max) const {
    if (!Has(field)) return fallback;
    int32_t number = RequireInt(field);
    if (number < min || number > max) throw Error(field, RangeProblem(min, max));
    return number;
}

float ContentReader::RequireFloat(std::string_view field) const { return At(field).AsFloat(); }

int32_t ContentReader::RequireInt(std::string_view field) const { return At(field).AsInt(); }

bool ContentReader::RequireBool(std::string_view field) const { return At(field).AsBool(); }

std::string ContentReader::RequireString(std::string_view field) const { return At(field).AsString(); }

Color ContentReader::RequireColor(std::string_view field) const {
    const char* expected = "expected a colour \"#rrggbb\" or \"#rrggbbaa\", ";
    ContentReader value = At(field);
    if (!value.node->is_string()) throw value.Error(expected + Got(*value.node));
    engine::Color color;
    if (!engine::Color::FromHex(value.node->get_ref<const std::string&>().c_str(), color))
        throw value.Error(expected + std::string("got ") + value.node->dump());
    return color;
}

Vec2 ContentReader::RequireVec2(std::string_view field) const { return At(field).AsVec2(); }

float ContentReader::AsFloat() const {
    if (!node->is_number()) throw Error("expected a number, " + Got(*node));
    double number = node->get<double>();
    if (std::fabs(number) > std::numeric_limits<float>::max())
        throw Error("number " + node->dump() + " is out of range");
    return static_cast<float>(number);
}

float ContentReader::AsFloat(float min, float max) const {
    // Compared as float, the type it is used in: 0.95 in the file is within a 0.95f limit.
    float number = AsFloat();
    if (number < min || number > max) throw Error(RangeProblem(min, max));
    return number;
}

int32_t ContentReader::AsInt() const {
    if (!node->is_number()) throw Error("expected an integer, " + Got(*node));
    // Editors write 3.0 for 3; only a fraction is a mistake.
    double number = node->get<double>();
    if (node->is_number_float() && std::trunc(number) != number)
        throw Error("expected an integer, got " + node->dump());
    bool fits = node->is_number_unsigned()
                    ? node->get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                    : number >= std::numeric_limits<int32_t>::min() &&
                          number <= std::numeric_limits<int32_t>::max();
    if (!fits) throw Error("integer " + node->dump() + " is out of range");
    return node->is_number_float() ? static_cast<int32_t>(number) : node->get<int32_t>();
}

bool ContentReader::AsBool() const {
    if (!node->is_boolean()) throw Error("expected true or false, " + Got(*node));
    return node->get<bool>();
}

std::string ContentReader::AsString() const {
    if (!node->is_string()) throw Error("expected a string, " + Got(*node));
    return node->get<std::string>();
}

Vec2 ContentReader::AsVec2() const {
    if (node->is_array() && node->size() == 2) {
        std::vector<ContentReader> xy = AsArray();
        return {xy[0].AsFloat(), xy[1].AsFloat()};
    }
    if (node->is_object()) return {RequireFloat("x"), RequireFloat("y")};
    throw Error("expected [x, y] or {\"x\": x, \"y\": y}, " + Got(*node));
}

std::vector<ContentReader> ContentReader::AsArray() const {
    if (!node->is_array()) throw Error("expected an array, " + Got(*node));
    std::vector<ContentReader> items;
    items.reserve(node->size());
    for (size_t i = 0; i < node->size(); ++i)
        items.emplace_back((*node)[i], file, path + "[" + std::to_string(i) + "]");
    return items;
}

ContentReader ContentReader::Child(std::string_view field) const {
    if (!Has(field)) return {EmptyObject(), file, FieldPath(field)};
    return RequireChild(field);
}

ContentReader ContentReader::RequireChild(std::string_view field) const {
    ContentReader child = At(field);
    if (!child.node->is_object()) throw child.Error("expected an object, " + Got(*child.node));
    return child;
}

std::vector<ContentReader> ContentReader::Array(std::string_view field) const {
    if (!Has(field)) return {};
    return RequireArray(field);
}

std::vector<ContentReader> ContentReader::RequireArray(std::string_view field) const {
    return At(field).AsArray();
}

ContentError ContentReader::Error(std::string_view field, const std::string& problem) const {
    return ContentError(file, FieldPath(field), problem);
}

ContentError ContentReader::Error(const std::string& problem) const {
    return ContentError(file, path, problem);
}

std::string ContentReader::FieldPath(std::string_view field) const {
    if (field.empty()) return path;
    if (path.empty()) return std::string(field);
    return path + "." + std::string(field);
}

ContentReader ContentReader::At(std::string_view field) const {
    return {Required(field), file, FieldPath(field)};
}

const nlohmann::json& ContentReader::Required(std::string_view field) const {
    const json& object = Object();
    auto found = object.find(field);
    if (found == object.end()) throw Error(field, "required field is missing");
    return *found;
}

const nlohmann::json& ContentReader::Object() const {
    if (!node->is_object()) throw Error("expected an object, " + Got(*node));
    return *node;
}

ContentError ContentReader::UnknownName(std::string_view field, const std::string& name,
                                        const std::vector<std::string_view>& names) const {
    return Error(field, "unknown value \"" + name + "\" (expected one of: " + Joined(names) + ")");
}

}  // namespace engine
