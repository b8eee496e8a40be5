/*
 * Reads typed fields from one JSON object and turns each mismatch into a ContentError that says
 * where it is. The typed getters go through Find, and Find through Object, so a reader built on
 * something other than an object fails at its first field lookup, not when constructed. Child and
 * Array hand out further readers with the same file name and a longer path, which is how an error
 * deep in the data still names its full location.
 */
#include "platform/audio/SoundFieldReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

const nlohmann::json& EmptyObject() {
    // Static because a reader keeps only a pointer: the reader of a missing child may outlive the
    // call that made it.
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

std::string Describe(float value) {
    // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string RangeProblem(float min, float max) {
    return "must be between " + Describe(min) + " and " + Describe(max);
}

}  // namespace

SoundFieldReader::SoundFieldReader(const nlohmann::json& json_, std::string file_, std::string path_)
    : json(&json_), file(std::move(file_)), path(std::move(path_)) {}

nlohmann::json SoundFieldReader::ReadFile(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path);
    if (!in) throw ContentError(file, "", "cannot open the file");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(file, "", std::string("not valid JSON: ") + error.what());
    }
}

const nlohmann::json& SoundFieldReader::Object() const {
    if (!json->is_object()) throw Error("expected an object, got " + std::string(json->type_name()));
    return *json;
}

const nlohmann::json* SoundFieldReader::Find(std::string_view field) const {
    auto found = Object().find(std::string(field));
    // The pointer leads into the caller's JSON, so it lasts only as long as that document is left
    // unchanged.
    return found == json->end() ? nullptr : &*found;
}

// A field set to null counts as present, so the typed getters reject it instead of using the
// fallback.
bool SoundFieldReader::Has(std::string_view field) const { return Find(field) != nullptr; }

float SoundFieldReader::Number(std::string_view field, float fallback, float min, float max) const {
    const nlohmann::json* value = Find(field);
    // The fallback skips the range check, so a caller may pass one outside min..max to mean "not
    // given".
    if (!value) return fallback;
    if (!value->is_number()) throw Error(field, "expected a number, got " + std::string(value->type_name()));
    const float number = value->get<float>();
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(number >= min && number <= max)) throw Error(field, RangeProblem(min, max));
    return number;
}

int SoundFieldReader::Integer(std::string_view field, int fallback, int min, int max) const {
    const nlohmann::json* value = Find(field);
    if (!value) return fallback;
    // A number written as 3.0 is stored as floating point and rejected here.
    if (!value->is_number_integer())
        throw Error(field, "expected an integer, got " + std::string(value->type_name()));
    // Read wide and narrowed only after the range check, so 5000000000 is compared as it stands.
    const long long number = value->get<long long>();
    if (number < min || number > max)
        throw Error(field, RangeProblem(static_cast<float>(min), static_cast<float>(max)));
    return static_cast<int>(number);
}

bool SoundFieldReader::Bool(std::string_view field, bool fallback) const {
    const nlohmann::json* value = Find(field);
    if (!value) return fallback;
    if (!value->is_boolean())
        throw Error(field, "expected true or false, got " + std::string(value->type_name()));
    return value->get<bool>();
}

std::string SoundFieldReader::String(std::string_view field, std::string_view fallback) const {
    const nlohmann::json* value = Find(field);
    if (!value) return std::string(fallback);
    if (!value->is_string()) throw Error(field, "expected a string, got " + std::string(value->type_name()));
    return value->get<std::string>();
}

SoundFieldReader SoundFieldReader::Child(std::string_view field) const {
    const nlohmann::json* value = Find(field);
    if (!value) return {EmptyObject(), file, FieldPath(field)};
    if (!value->is_object()) throw Error(field, "expected an object, got " + std::string(value->type_name()));
    return {*value, file, FieldPath(field)};
}

std::vector<SoundFieldReader> SoundFieldReader::Array(std::string_view field) const {
    const nlohmann::json* value = Find(field);
    std::vector<SoundFieldReader> items;
    if (!value) return items;
    if (!value->is_array()) throw Error(field, "expected an array, got " + std::string(value->type_name()));
    for (std::size_t i = 0; i < value->size(); ++i)
        items.emplace_back((*value)[i], file, FieldPath(field) + "[" + std::to_string(i) + "]");
    return items;
}

void SoundFieldReader::AllowOnly(std::initializer_list<std::string_view> fields) const {
    // The default JSON object keeps its keys sorted, so of several unknown fields the
    // alphabetically first is reported.
    for (const auto& [key, value] : Object().items())
        if (key != "comment" && std::find(fields.begin(), fields.end(), key) == fields.end())
            throw Error(key, "unknown field");
}

// With path "layers[2]", field "pan" gives "layers[2].pan"; with path "layers", index "[2]" gives
// "layers[2]" without a dot. At the root the field stands alone.
std::string SoundFieldReader::FieldPath(std::string_view field) const {
    if (path.empty()) return std::string(field);
    if (!field.empty() && field.front() == '[') return path + std::string(field);
    return path + "." + std::string(field);
}

// Returns the exception for the caller to throw, so the throw stays visible where the check fails.
ContentError SoundFieldReader::Error(std::string_view field, const std::string& problem) const {
    return ContentError(file, FieldPath(field), problem);
}

ContentError SoundFieldReader::Error(const std::string& problem) const {
    return ContentError(file, path, problem);
}

}  // namespace engine
