#pragma once
// Reads fields of a parsed content file and knows where it is reading, so a bad value is
// reported as "Levels/Level3.json: teams[0].gold: expected a number, got string".
// Optional reads (Float, Int...) give the default when the field is missing; a present field
// of the wrong type is always an error. Require... reads also fail when the field is missing.
// Ranged reads (Float(field, fallback, min, max)...) also fail on a value outside [min, max].
// The reader refers to the JSON it was given: keep that alive while the reader is used.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/CheckedFile.h"
#include "platform/ContentError.h"
#include "platform/Math.h"

namespace engine {

class ContentReader {
public:
    ContentReader(const nlohmann::json& json, std::string file, std::string path = "");

    // Content nests a dozen levels at most; a deeper file is refused.
    static constexpr int MAX_DEPTH = 64;

    // Parses a file's text; bad JSON is a ContentError naming the file, line and column, and
    // so is nesting deeper than MAX_DEPTH.
    static nlohmann::json Parse(const std::string& text, const std::string& file);
    // Reads and parses a file outside the content root; file is how errors name it. A file
    // that is not regular or is larger than `limit` is a ContentError too.
    static nlohmann::json ReadFile(const std::filesystem::path& path, const std::string& file,
                                   std::uintmax_t limit = CheckedFile::CONTENT_LIMIT);

    const nlohmann::json& Json() const { return *node; }
    const std::string& File() const { return *file; }
    // Where this reader sits in the file, "" at the top ("teams[0]" further down).
    const std::string& Path() const { return path; }

    bool Has(std::string_view field) const;
    // The fields of an object, sorted.
    std::vector<std::string> Keys() const;
    // Fails on the first field not in the list (besides "comment", allowed everywhere): a
    // misspelt field would otherwise be ignored without a word.
    void AllowOnly(std::initializer_list<std::string_view> fields) const;
    void AllowOnly(std::span<const std::string_view> fields) const;

    float Float(std::string_view field, float fallback) const;
    int32_t Int(std::string_view field, int32_t fallback) const;
    bool Bool(std::string_view field, bool fallback) const;
    std::string String(std::string_view field, std::string_view fallback) const;
    engine::Color Color(std::string_view field, engine::Color fallback) const;
    engine::Vec2 Vec2(std::string_view field, engine::Vec2 fallback) const;
    float Float(std::string_view field, float fallback, float min, float max) const;
    int32_t Int(std::string_view field, int32_t fallback, int32_t min, int32_t max) const;
    // Both coordinates within [min, max].
    engine::Vec2 Vec2(std::string_view field, engine::Vec2 fallback, float min, float max) const;

    float RequireFloat(std::string_view field) const;
    int32_t RequireInt(std::string_view field) const;
    bool RequireBool(std::string_view field) const;
    std::string RequireString(std::string_view field) const;
    engine::Color RequireColor(std::string_view field) const;
    engine::Vec2 RequireVec2(std::string_view field) const;

    // The value this reader stands on, for arrays of plain values.
    float AsFloat() const;
    float AsFloat(float min, float max) const;
    int32_t AsInt() const;
    bool AsBool() const;
    std::string AsString() const;
    engine::Vec2 AsVec2() const;
    // The elements of an array value, for arrays of arrays ("notes[2][1]").
    std::vector<ContentReader> AsArray() const;

    // A missing child reads as an empty object, so its fields take their defaults.
    ContentReader Child(std::string_view field) const;
    ContentReader RequireChild(std::string_view field) const;
    // A missing array reads as empty.
    std::vector<ContentReader> Array(std::string_view field) const;
    std::vector<ContentReader> RequireArray(std::string_view field) const;

    template <typename E>
    using EnumTable = std::initializer_list<std::pair<std::string_view, E>>;
    template <typename E, size_t N>
    using EnumArray = std::pair<std::string_view, E>[N];

    // A string field naming one of the table's values. The table is a braced list or, for
    // tables shared by several readers, a constexpr array of the same pairs.
    template <typename E>
    E Enum(std::string_view field, EnumTable<E> table, E fallback) const {
        return Has(field) ? RequireEnum(field, table) : fallback;
    }
    template <typename E, size_t N>
    E Enum(std::string_view field, const EnumArray<E, N>& table, E fallback) const {
        return Has(field) ? RequireEnum(field, table) : fallback;
    }
    template <typename E>
    E RequireEnum(std::string_view field, EnumTable<E> table) const {
        return FindEnum(field, std::span<const std::pair<std::string_view, E>>(table.begin(), table.size()));
    }
    template <typename E, size_t N>
    E RequireEnum(std::string_view field, const EnumArray<E, N>& table) const {
        return FindEnum(field, std::span<const std::pair<std::string_view, E>>(table));
    }

    // "must be between 0 and 10", the words of every ranged read.
    static std::string RangeProblem(float min, float max);
    static std::string RangeProblem(int32_t min, int32_t max);

    ContentError Error(std::string_view field, const std::string& problem) const;
    // An error about the value this reader stands on.
    ContentError Error(const std::string& problem) const;

private:
    // Shared by every reader of one file: content files are read a field at a time, and a copy
    // of the name for each would cost more than the read.
    using SharedFile = std::shared_ptr<const std::string>;

    ContentReader(const nlohmann::json& json, SharedFile file, std::string path);

    const nlohmann::json* node;
    SharedFile file;
    std::string path;

    std::string FieldPath(std::string_view field) const;
    // A reader on a field that must be there.
    ContentReader At(std::string_view field) const;
    ContentReader Reader(std::string_view field, const nlohmann::json& value) const;
    // The field's value; null when it is missing.
    const nlohmann::json* Find(std::string_view field) const;
    const nlohmann::json& Required(std::string_view field) const;
    const nlohmann::json& Object() const;
    // Reads a field's value in place; only a fault builds the reader whose path the error names.
    float ReadFloat(std::string_view field, const nlohmann::json& value) const;
    int32_t ReadInt(std::string_view field, const nlohmann::json& value) const;
    bool ReadBool(std::string_view field, const nlohmann::json& value) const;
    std::string ReadString(std::string_view field, const nlohmann::json& value) const;
    engine::Color ReadColor(std::string_view field, const nlohmann::json& value) const;
    engine::Vec2 ReadVec2(std::string_view field, const nlohmann::json& value) const;
    template <typename E>
    E FindEnum(std::string_view field, std::span<const std::pair<std::string_view, E>> table) const {
        std::string name = RequireString(field);
        std::vector<std::string_view> names;
        for (const auto& [entry, value] : table) {
            if (entry == name) return value;
            names.push_back(entry);
        }
        throw UnknownName(field, name, names);
    }
    ContentError UnknownName(std::string_view field, const std::string& name,
                             const std::vector<std::string_view>& names) const;
};

}  // namespace engine
