#pragma once
// A place in a skeleton file being read: typed reads that fail with a ContentError naming the
// file and the field's path ("animations.Run.bones.hip.rotate[2].angle").
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"
#include "platform/Math.h"

namespace engine {

class SkeletonJsonNode {
public:
    // `json` and `file` must outlive the node.
    SkeletonJsonNode(const nlohmann::json& json, const std::string& file, std::string path);

    bool Has(std::string_view key) const;
    bool IsNull(std::string_view key) const;
    // A misspelt field is an error rather than a silent default.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Missing fields give the fallback; present ones must have the right type.
    float Float(std::string_view key, float fallback) const;
    float RequireFloat(std::string_view key) const;
    int Int(std::string_view key, int fallback) const;
    std::string String(std::string_view key, std::string_view fallback) const;
    std::string RequireString(std::string_view key) const;
    std::optional<engine::Color> OptionalColor(std::string_view key) const;
    // An [x, y] pair.
    engine::Vec2 Point(std::string_view key, engine::Vec2 fallback) const;
    engine::Vec2 RequirePoint(std::string_view key) const;
    std::vector<engine::Vec2> RequirePoints(std::string_view key, size_t minimum) const;

    // A missing object or array reads as empty. An empty key reads this node's own members.
    std::vector<std::pair<std::string, SkeletonJsonNode>> Members(std::string_view key = "") const;
    std::vector<SkeletonJsonNode> Elements(std::string_view key) const;
    std::vector<SkeletonJsonNode> RequireElements(std::string_view key) const;

    ContentError Error(std::string_view key, const std::string& problem) const;
    // An error about the node itself.
    ContentError Error(const std::string& problem) const;

private:
    const nlohmann::json* json;
    const std::string* file;
    std::string path;

    std::string FieldPath(std::string_view key) const;
    const nlohmann::json* Find(std::string_view key) const;
    const nlohmann::json& Require(std::string_view key) const;
    engine::Vec2 ToPoint(const nlohmann::json& value, std::string_view key) const;
};

}  // namespace engine
