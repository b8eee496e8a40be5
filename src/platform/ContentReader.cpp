/*
 * Parses game content into JSON and gives typed, checked access to it, with errors that carry the
 * file name and the path of the value. Parse first tries a quick hand-written reader and falls
 * back to nlohmann's parser, which also words the syntax errors. A ContentReader is a light view:
 * a pointer into the parsed JSON, a shared file name and a path that grows with nesting. Optional
 * getters go through Find and return the fallback, required ones go through Required and throw;
 * both share the Read functions, which build a path only when a value is refused or needs the
 * slower As functions.
 */
#include "platform/ContentReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/CheckedFile.h"

namespace engine {

namespace {
using nlohmann::json;

// Static because a reader keeps only the address of its node: Child hands out readers of this
// object for absent fields.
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
std::string DescribeRange(Number min, Number max) {
    // A stream prints 0.95f as 0.95, where std::to_string would give 0.950000.
    std::ostringstream text;
    text << "must be between " << min << " and " << max;
    return text.str();
}

// A number that fits a float; false for anything else.
bool ToFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // Checked before the cast, because converting a double beyond float's range is undefined. 1e39
    // is refused, as the largest float is about 3.4e38.
    if (std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

// A whole number that fits an int32_t; false for anything else. Editors write 3.0 for 3.
bool ToInt(const json& value, int32_t& out) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // 3.0 equals its truncation and passes; 3.5 does not.
    if (value.is_number_float() && std::trunc(number) != number) return false;
    // Unsigned values are compared as integers, so 2147483647 fits and 2147483648 does not. The
    // others are compared as doubles, which hold both int32_t limits exactly.
    bool fits = value.is_number_unsigned()
                    ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                    : number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
    if (!fits) return false;
    // The cast from double comes after the range check, without which it could be undefined.
    out = value.is_number_float() ? static_cast<int32_t>(number) : value.get<int32_t>();
    return true;
}

// Content is written in plain JSON: ASCII strings without escapes, numbers, literals, arrays
// and objects. Read by hand, that builds the same values as nlohmann's parser in half the time,
// which counts for the megabytes of skeleton keys read before the first battle. Anything else
// (an escape, another character, a fault) gives up, and nlohmann parses or reports the text.
struct PlainText {
    // The reading position. A failed read may leave it part way, since the whole attempt is then
    // dropped.
    const char* at;
    const char* end;

    bool Next(char c) const { return at < end && *at == c; }
};

// Declared ahead because objects and arrays read their values through it, and it in turn calls
// them.
bool ReadPlain(PlainText& text, json& out, int depth);

void SkipSpace(PlainText& text) {
    while (text.at < text.end && (*text.at == ' ' || *text.at == '\n' || *text.at == '\r' || *text.at == '\t'))
        ++text.at;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* at, const char* end) {
    while (at < end && IsDigit(*at)) ++at;
    return at;
}

bool IsPlainCharacter(char c) {
    // Where char is signed, bytes from 0x80 up would be negative; as unsigned they fail the upper
    // bound as intended.
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code < 0x80 && c != '"' && c != '\\';
}

// The text between a plain string's quotes, still in the file's text.
bool ScanPlainString(PlainText& text, std::string_view& out) {
    // The caller has already seen the opening quote at text.at, so it is skipped unchecked.
    const char* start = text.at + 1;
    const char* at = start;
    while (at < text.end && IsPlainCharacter(*at)) ++at;
    if (at == text.end || *at != '"') return false;
    out = std::string_view(start, static_cast<size_t>(at - start));
    text.at = at + 1;
    return true;
}

bool ReadPlainString(PlainText& text, std::string& out) {
    std::string_view value;
    if (!ScanPlainString(text, value)) return false;
    out.assign(value);
    return true;
}

// The types nlohmann gives: unsigned for a whole number, signed for a negative one, double
// with a fraction or an exponent. A number out of a type's range is nlohmann's to judge.
template <typename Number>
bool ConvertPlainNumber(const char* from, const char* to, json& out) {
    Number number;
    const auto [end, error] = std::from_chars(from, to, number);
    // The conversion must use up the whole span. 18446744073709551616 is one more than a uint64_t
    // holds, so it reports an error here and the text goes to nlohmann.
    if (error != std::errc() || end != to) return false;
    out = number;
    return true;
}

bool ReadPlainNumber(PlainText& text, json& out) {
    const char* start = text.at;
    const char* at = start;
    if (at < text.end && *at == '-') ++at;
    if (at == text.end || !IsDigit(*at)) return false;
    // JSON allows no leading zeros, so a 0 ends the whole part. "01" reads as 0, and the caller
    // then finds a 1 where it needs a comma, a bracket or the end, and gives up.
    at = *at == '0' ? at + 1 : SkipDigits(at, text.end);
    bool whole = true;
    if (at < text.end && *at == '.') {
        const char* digits = at + 1;
        at = SkipDigits(digits, text.end);
        // A point needs a digit after it: "1." is refused, as is "1e" below.
        if (at == digits) return false;
        whole = false;
    }
    if (at < text.end && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at < text.end && (*at == '+' || *at == '-')) ++at;
        const char* digits = at;
        at = SkipDigits(digits, text.end);
        if (at == digits) return false;
        whole = false;
    }
    text.at = at;
    // So 12 becomes a uint64_t, -12 an int64_t, and both 1.5 and 1e2 a double, even though 1e2 is
    // whole.
    if (!whole) return ConvertPlainNumber<double>(start, at, out);
    return *start == '-' ? ConvertPlainNumber<int64_t>(start, at, out) : ConvertPlainNumber<uint64_t>(start, at, out);
}

bool ReadPlainWord(PlainText& text, std::string_view word, json value, json& out) {
    // The length is tested first so that the view never reaches past the end. Letters after the
    // word, as in "trueish", are left for the caller to stumble on.
    if (static_cast<size_t>(text.end - text.at) < word.size() || std::string_view(text.at, word.size()) != word)
        return false;
    text.at += word.size();
    out = std::move(value);
    return true;
}

bool ReadPlainObject(PlainText& text, json& out, int depth) {
    ++text.at;
    out = json(json::value_t::object);
    // Refers to the map inside `out`, so `out` must not be assigned again while its entries are
    // read.
    json::object_t& object = out.get_ref<json::object_t&>();
    SkipSpace(text);
    if (text.Next('}')) {
        ++text.at;
        return true;
    }
    while (true) {
        std::string_view key;
        // A key is required after a comma, so a trailing comma as in {"a": 1,} gives up at the
        // closing brace.
        if (!text.Next('"') || !ScanPlainString(text, key)) return false;
        SkipSpace(text);
        if (!text.Next(':')) return false;
        ++text.at;
        // Keys mostly come sorted, as the map keeps them; a repeated key keeps its last value.
        auto entry = object.emplace_hint(object.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                         std::forward_as_tuple());
        // The value is built directly in its place in the map. For a repeated key emplace_hint
        // returned the existing entry, which this overwrites: {"a": 1, "a": 2} ends with 2.
        if (!ReadPlain(text, entry->second, depth + 1)) return false;
        SkipSpace(text);
        if (text.Next('}')) {
            ++text.at;
            return true;
        }
        if (!text.Next(',')) return false;
        ++text.at;
        SkipSpace(text);
    }
}

bool ReadPlainArray(PlainText& text, json& out, int depth) {
    ++text.at;
    out = json(json::value_t::array);
    json::array_t& array = out.get_ref<json::array_t&>();
    SkipSpace(text);
    if (text.Next(']')) {
        ++text.at;
        return true;
    }
    while (true) {
        // The reference from emplace_back stays valid, as the array grows again only after this
        // element is finished. In [1,] the second pass finds the closing bracket, which
        // ReadPlainNumber refuses.
        if (!ReadPlain(text, array.emplace_back(), depth + 1)) return false;
        SkipSpace(text);
        if (text.Next(']')) {
            ++text.at;
            return true;
        }
        if (!text.Next(',')) return false;
        ++text.at;
    }
}

bool ReadPlain(PlainText& text, json& out, int depth) {
    SkipSpace(text);
    if (text.at == text.end) return false;
    // Too deep a file is nlohmann's to report.
    if (depth >= ContentReader::MAX_DEPTH && (*text.at == '{' || *text.at == '[')) return false;
    switch (*text.at) {
    case '{': return ReadPlainObject(text, out, depth);
    case '[': return ReadPlainArray(text, out, depth);
    case 't': return ReadPlainWord(text, "true", true, out);
    case 'f': return ReadPlainWord(text, "false", false, out);
    case 'n': return ReadPlainWord(text, "null", nullptr, out);
    case '"': {
        std::string value;
        if (!ReadPlainString(text, value)) return false;
        out = std::move(value);
        return true;
    }
    // Whatever starts none of the forms above ends here too, and is refused unless it begins with
    // a minus or a digit.
    default: return ReadPlainNumber(text, out);
    }
}

bool ParsePlain(std::string_view text, json& out) {
    PlainText plain{text.data(), text.data() + text.size()};
    if (!ReadPlain(plain, out, 0)) return false;
    SkipSpace(plain);
    // Text left over after the value, as in "{} x", means the result cannot be used.
    return plain.at == plain.end;
}
}  // namespace

nlohmann::json ContentReader::Parse(const std::string& text, const std::string& file) {
    // A failed attempt may have filled `plain` in part; it goes out of scope here and the text is
    // parsed again from the start.
    if (json plain; ParsePlain(text, plain)) return plain;
    // Copies, dumps and readers of a value walk it recursively: refused here, no nesting gets
    // deep enough to overflow their stack.
    auto limitDepth = [&file](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // nlohmann also passes 0 for the outermost container, so both parsers share one limit. The
        // ContentError passes the catch below, which takes only json::exception.
        if (opens && depth >= MAX_DEPTH)
            throw ContentError(file, "", "arrays and objects nested deeper than " + std::to_string(MAX_DEPTH));
        // Returning false would make nlohmann discard the value.
        return true;
    };
    try {
        return json::parse(text, limitDepth);
    } catch (const json::exception& error) {
        // nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 8: ..."; a
        // number beyond a double's range it reports without a place.
        std::string_view what = error.what();
        constexpr std::string_view marker = "parse error ";
        size_t at = what.find(marker);
        if (at == std::string_view::npos) throw ContentError(file, "", "invalid JSON: " + std::string(what));
        throw ContentError(file, "", "invalid JSON " + std::string(what.substr(at + marker.size())));
    }
}

nlohmann::json ContentReader::ReadFile(const std::filesystem::path& path, const std::string& file, std::uintmax_t limit) {
    // Both steps get the same `file` name, so a file that cannot be read and one that cannot be
    // parsed are reported alike.
    return Parse(CheckedFile::ReadContent(path, file, limit), file);
}

ContentReader::ContentReader(const nlohmann::json& json, std::string file_, std::string path_)
    : ContentReader(json, std::make_shared<const std::string>(std::move(file_)), std::move(path_)) {}

// Keeps the address of the JSON, not a copy: the value must outlive this reader and those made
// from it. The file name is shared, so a reader per array element does not copy the string.
ContentReader::ContentReader(const nlohmann::json& json, SharedFile file_, std::string path_)
    : node(&json), file(std::move(file_)), path(std::move(path_)) {}

bool ContentReader::Has(std::string_view field) const { return Find(field) != nullptr; }

std::vector<std::string> ContentReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Object().get_ref<const json::object_t&>()) keys.push_back(key);
    return keys;
}

void ContentReader::AllowOnly(std::initializer_list<std::string_view> fields) const {
    AllowOnly(std::span<const std::string_view>(fields.begin(), fields.size()));
}

void ContentReader::AllowOnly(std::span<const std::string_view> fields) const {
    for (const auto& [key, value] : Object().get_ref<const json::object_t&>()) {
        const std::string_view name = key;
        // A field called "comment" is accepted in any object checked here, without being listed.
        if (name == "comment" || std::find(fields.begin(), fields.end(), name) != fields.end()) continue;
        throw Error(name, "unknown field (expected one of: " + Joined(fields) + ")");
    }
}

// Only a missing field gives the fallback. A field written as null is found, and fails as a value
// of the wrong type.
float ContentReader::Float(std::string_view field, float fallback) const {
    const json* value = Find(field);
    return value ? ReadFloat(field, *value) : fallback;
}

int32_t ContentReader::Int(std::string_view field, int32_t fallback) const {
    const json* value = Find(field);
    return value ? ReadInt(field, *value) : fallback;
}

bool ContentReader::Bool(std::string_view field, bool fallback) const {
    const json* value = Find(field);
    return value ? ReadBool(field, *value) : fallback;
}

std::string ContentReader::String(std::string_view field, std::string_view fallback) const {
    const json* value = Find(field);
    return value ? ReadString(field, *value) : std::string(fallback);
}

Color ContentReader::Color(std::string_view field, engine::Color fallback) const {
    const json* value = Find(field);
    return value ? ReadColor(field, *value) : fallback;
}

Vec2 ContentReader::Vec2(std::string_view field, engine::Vec2 fallback) const {
    const json* value = Find(field);
    return value ? ReadVec2(field, *value) : fallback;
}

std::string ContentReader::RangeProblem(float min, float max) { return DescribeRange(min, max); }

std::string ContentReader::RangeProblem(int32_t min, int32_t max) { return DescribeRange(min, max); }

float ContentReader::Float(std::string_view field, float fallback, float min, float max) const {
    const json* value = Find(field);
    if (!value) return fallback;
    // Compared as float, the type it is used in: 0.95 in the file is within a 0.95f limit.
    float number = ReadFloat(field, *value);
    // Both limits are allowed values. The fallback has already been returned above without being
    // compared.
    if (number < min || number > max) throw Error(field, RangeProblem(min, max));
    return number;
}

int32_t ContentReader::Int(std::string_view field, int32_t fallback, int32_t min, int32_t max) const {
    const json* value = Find(field);
    if (!value) return fallback;
    int32_t number = ReadInt(field, *value);
    if (number < min || number > max) throw Error(field, RangeProblem(min, max));
    return number;
}

Vec2 ContentReader::Vec2(std::string_view field, engine::Vec2 fallback, float min, float max) const {
    const engine::Vec2 xy = Vec2(field, fallback);
    // Has keeps the range from being applied to the fallback. An object without the field returns
    // its fallback even when that lies outside the limits.
    if (Has(field) && !(xy.x >= min && xy.x <= max && xy.y >= min && xy.y <= max))
        throw Error(field, RangeProblem(min, max));
    return xy;
}

float ContentReader::RequireFloat(std::string_view field) const { return ReadFloat(field, Required(field)); }

int32_t ContentReader::RequireInt(std::string_view field) const { return ReadInt(field, Required(field)); }

bool ContentReader::RequireBool(std::string_view field) const { return ReadBool(field, Required(field)); }

std::string ContentReader::RequireString(std::string_view field) const { return ReadString(field, Required(field)); }

Color ContentReader::RequireColor(std::string_view field) const { return ReadColor(field, Required(field)); }

Vec2 ContentReader::RequireVec2(std::string_view field) const { return ReadVec2(field, Required(field)); }

// Converts directly in the usual case. Only a refused value gets a reader with its own path, whose
// AsFloat tests again and throws the fitting message. ReadInt, ReadBool and ReadString work the
// same way.
float ContentReader::ReadFloat(std::string_view field, const json& value) const {
    float number;
    return ToFloat(value, number) ? number : Reader(field, value).AsFloat();
}

int32_t ContentReader::ReadInt(std::string_view field, const json& value) const {
    int32_t number;
    return ToInt(value, number) ? number : Reader(field, value).AsInt();
}

bool ContentReader::ReadBool(std::string_view field, const json& value) const {
    return value.is_boolean() ? value.get<bool>() : Reader(field, value).AsBool();
}

std::string ContentReader::ReadString(std::string_view field, const json& value) const {
    return value.is_string() ? value.get<std::string>() : Reader(field, value).AsString();
}

Color ContentReader::ReadColor(std::string_view field, const json& value) const {
    engine::Color color;
    if (value.is_string() && engine::Color::FromHex(value.get_ref<const std::string&>().c_str(), color)) return color;
    const char* expected = "expected a colour \"#rrggbb\" or \"#rrggbbaa\", ";
    // A string is quoted as written, giving got "red"; for other values the type is named, as in
    // "got number".
    throw Error(field, expected + (value.is_string() ? "got " + value.dump() : Got(value)));
}

Vec2 ContentReader::ReadVec2(std::string_view field, const json& value) const {
    float x, y;
    // The quick way for [x, y]. The object form and faulty values go on to AsVec2, which reads the
    // one and reports the other.
    if (value.is_array() && value.size() == 2 && ToFloat(value[0], x) && ToFloat(value[1], y)) return {x, y};
    return Reader(field, value).AsVec2();
}

float ContentReader::AsFloat() const {
    // Tested apart from the conversion so that the two faults read differently: a string is
    // "expected a number", 1e39 is "out of range".
    if (!node->is_number()) throw Error("expected a number, " + Got(*node));
    float number;
    if (!ToFloat(*node, number)) throw Error("number " + node->dump() + " is out of range");
    return number;
}

float ContentReader::AsFloat(float min, float max) const {
    // Compared as float, the type it is used in: 0.95 in the file is within a 0.95f limit.
    float number = AsFloat();
    if (number < min || number > max) throw Error(RangeProblem(min, max));
    return number;
}

int32_t ContentReader::AsInt() const {
    if (!node->is_number()) throw Error("expected an integer, " + Got(*node));
    double number = node->get<double>();
    // The fraction is tested before the range: 3.5 is reported as no integer, 3000000000 as out of
    // range.
    if (node->is_number_float() && std::trunc(number) != number)
        throw Error("expected an integer, got " + node->dump());
    int32_t whole;
    if (!ToInt(*node, whole)) throw Error("integer " + node->dump() + " is out of range");
    return whole;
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
        // Read through element readers, so a bad second value is reported with [1] after the path.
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
    for (size_t i = 0; i < node->size(); ++i) {
        // Built in one piece: arrays of keyframes make many of these.
        const std::string index = std::to_string(i);
        std::string elementPath;
        // The 2 is for the brackets: "bones" with index 12 needs 5 + 2 + 2 = 9 characters,
        // "bones[12]".
        elementPath.reserve(path.size() + index.size() + 2);
        elementPath.append(path).append("[").append(index).append("]");
        items.push_back(ContentReader((*node)[i], file, std::move(elementPath)));
    }
    return items;
}

ContentReader ContentReader::Child(std::string_view field) const {
    // With an empty object, optional fields below an absent child give their fallbacks, and a
    // required one still throws with its full path.
    if (!Has(field)) return {EmptyObject(), file, FieldPath(field)};
    return RequireChild(field);
}

ContentReader ContentReader::RequireChild(std::string_view field) const {
    ContentReader child = At(field);
    // Raised by the child, whose path already includes the field.
    if (!child.node->is_object()) throw child.Error("expected an object, " + Got(*child.node));
    return child;
}

std::vector<ContentReader> ContentReader::Array(std::string_view field) const {
    // Absent means no entries, but a field that is present and not an array still throws.
    if (!Has(field)) return {};
    return RequireArray(field);
}

std::vector<ContentReader> ContentReader::RequireArray(std::string_view field) const {
    // The temporary reader ends here; its elements stay usable because they point into the JSON
    // itself and share the file name.
    return At(field).AsArray();
}

// Errors are returned, not thrown, so the throw stands at the place that found the fault.
ContentError ContentReader::Error(std::string_view field, const std::string& problem) const {
    return ContentError(*file, FieldPath(field), problem);
}

ContentError ContentReader::Error(const std::string& problem) const {
    return ContentError(*file, path, problem);
}

// The path "waves[2]" and field "count" give "waves[2].count". At the root the path is empty and
// the field stands alone, without a leading dot.
std::string ContentReader::FieldPath(std::string_view field) const {
    if (field.empty()) return path;
    if (path.empty()) return std::string(field);
    return path + "." + std::string(field);
}

ContentReader ContentReader::At(std::string_view field) const { return Reader(field, Required(field)); }

ContentReader ContentReader::Reader(std::string_view field, const json& value) const {
    return {value, file, FieldPath(field)};
}

const nlohmann::json* ContentReader::Find(std::string_view field) const {
    // Object throws when the node is not an object, so even an optional lookup fails on, say, an
    // array.
    const json& object = Object();
    auto found = object.find(field);
    // Points into the parsed JSON, with null kept for "not there".
    return found == object.end() ? nullptr : &*found;
}

const nlohmann::json& ContentReader::Required(std::string_view field) const {
    const json* value = Find(field);
    if (!value) throw Error(field, "required field is missing");
    return *value;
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
