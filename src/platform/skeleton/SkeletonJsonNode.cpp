/*
 * Walks a parsed JSON document as a tree of nodes, each holding pointers to its object and the
 * file name plus its own path text. Lookups go through Find, typed reads check the value's type
 * before converting it, and a mismatch throws an error built from the path. Members and the
 * element readers make the child nodes and extend the path as they go, so a fault deep in the
 * document carries its place. A child that is not an object is rejected when its node is built.
 */
#include "platform/skeleton/SkeletonJsonNode.h"

namespace engine {

namespace {

std::string TypeName(const nlohmann::json& value) {
    return value.type_name();
}

}  // namespace

SkeletonJsonNode::SkeletonJsonNode(const nlohmann::json& json_, const std::string& file_, std::string path_)
    : json(&json_), file(&file_), path(std::move(path_)) {
    // Error reads file and path, so both are set in the initialiser list before this test. Later
    // reads count on json being an object.
    if (!json->is_object()) throw Error("expected an object, got " + TypeName(*json));
}

// With path "animations.Run", the key "bones" gives "animations.Run.bones" and "[2]" gives
// "animations.Run[2]". An empty key means the node itself, and when path is empty the key stands
// alone without a leading dot.
std::string SkeletonJsonNode::FieldPath(std::string_view key) const {
    if (key.empty()) return path;
    if (path.empty()) return std::string(key);
    if (key.front() == '[') return path + std::string(key);
    return path + "." + std::string(key);
}

ContentError SkeletonJsonNode::Error(std::string_view key, const std::string& problem) const {
    return ContentError(*file, FieldPath(key), problem);
}

ContentError SkeletonJsonNode::Error(const std::string& problem) const {
    return ContentError(*file, path, problem);
}

// A null pointer means the field is absent; a field set to JSON null is found and gives a pointer.
// The pointer leads into the document, so it lasts only as long as that does.
const nlohmann::json* SkeletonJsonNode::Find(std::string_view key) const {
    if (key.empty()) return json;
    auto found = json->find(key);
    return found == json->end() ? nullptr : &*found;
}

const nlohmann::json& SkeletonJsonNode::Require(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (!value) throw Error(key, "is required");
    return *value;
}

bool SkeletonJsonNode::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool SkeletonJsonNode::IsNull(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_null();
}

void SkeletonJsonNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : json->items()) {
        bool known = false;
        for (std::string_view allowed : keys) known = known || allowed == key;
        if (known) continue;
        std::string expected;
        for (std::string_view allowed : keys) expected += (expected.empty() ? "" : ", ") + std::string(allowed);
        throw Error(key, "unknown field (expected one of: " + expected + ")");
    }
}

float SkeletonJsonNode::Float(std::string_view key, float fallback) const {
    // An explicit null is present, so it throws rather than giving the fallback.
    return Has(key) ? RequireFloat(key) : fallback;
}

float SkeletonJsonNode::RequireFloat(std::string_view key) const {
    const nlohmann::json& value = Require(key);
    if (!value.is_number()) throw Error(key, "expected a number, got " + TypeName(value));
    return value.get<float>();
}

int SkeletonJsonNode::Int(std::string_view key, int fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    // A number written with a decimal point is refused, even 2.0, while RequireFloat accepts both
    // 2 and 2.0.
    if (!value->is_number_integer()) throw Error(key, "expected an integer, got " + TypeName(*value));
    return value->get<int>();
}

std::string SkeletonJsonNode::String(std::string_view key, std::string_view fallback) const {
    return Has(key) ? RequireString(key) : std::string(fallback);
}

std::string SkeletonJsonNode::RequireString(std::string_view key) const {
    const nlohmann::json& value = Require(key);
    if (!value.is_string()) throw Error(key, "expected a string, got " + TypeName(value));
    return value.get<std::string>();
}

// Only a missing field gives nullopt; a badly written colour throws, so it cannot pass for an
// absent one.
std::optional<Color> SkeletonJsonNode::OptionalColor(std::string_view key) const {
    if (!Has(key)) return std::nullopt;
    std::string text = RequireString(key);
    engine::Color color;
    if (!Color::FromHex(text.c_str(), color)) {
        throw Error(key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + text + "\"");
    }
    return color;
}

Vec2 SkeletonJsonNode::ToPoint(const nlohmann::json& value, std::string_view key) const {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw Error(key, "expected a pair of numbers [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

Vec2 SkeletonJsonNode::Point(std::string_view key, engine::Vec2 fallback) const {
    return Has(key) ? RequirePoint(key) : fallback;
}

Vec2 SkeletonJsonNode::RequirePoint(std::string_view key) const {
    return ToPoint(Require(key), key);
}

std::vector<Vec2> SkeletonJsonNode::RequirePoints(std::string_view key, size_t minimum) const {
    const nlohmann::json& value = Require(key);
    if (!value.is_array()) throw Error(key, "expected an array of [x, y] points, got " + TypeName(value));
    if (value.size() < minimum) throw Error(key, "needs at least " + std::to_string(minimum) + " points");
    std::vector<engine::Vec2> points;
    points.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // The index goes into the key, so a bad third point is reported at "[2]" of the array.
        points.push_back(ToPoint(value[i], std::string(key) + "[" + std::to_string(i) + "]"));
    }
    return points;
}

// Each member must itself be an object, since the node's constructor throws on anything else. The
// returned nodes point into the same document and share this node's file name.
std::vector<std::pair<std::string, SkeletonJsonNode>> SkeletonJsonNode::Members(std::string_view key) const {
    std::vector<std::pair<std::string, SkeletonJsonNode>> members;
    const nlohmann::json* value = Find(key);
    if (!value) return members;
    if (!value->is_object()) throw Error(key, "expected an object, got " + TypeName(*value));
    std::string base = FieldPath(key);
    for (const auto& [name, member] : value->items()) {
        members.emplace_back(name, SkeletonJsonNode(member, *file, base + "." + name));
    }
    return members;
}

std::vector<SkeletonJsonNode> SkeletonJsonNode::Elements(std::string_view key) const {
    return Has(key) ? RequireElements(key) : std::vector<SkeletonJsonNode>{};
}

std::vector<SkeletonJsonNode> SkeletonJsonNode::RequireElements(std::string_view key) const {
    const nlohmann::json& value = Require(key);
    if (!value.is_array()) throw Error(key, "expected an array, got " + TypeName(value));
    std::vector<SkeletonJsonNode> elements;
    elements.reserve(value.size());
    std::string base = FieldPath(key);
    for (size_t i = 0; i < value.size(); ++i) {
        // Building the node throws for an element that is not an object, so an array of plain
        // numbers fails at "[0]".
        elements.emplace_back(value[i], *file, base + "[" + std::to_string(i) + "]");
    }
    return elements;
}

}  // namespace engine
