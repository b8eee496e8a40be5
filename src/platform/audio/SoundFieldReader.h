#pragma once
// Typed reads of the sound and mixer JSON files that know where they are, so a bad value reads
// "sounds/Hit1.json: layers[2].envelope.attack: must be between 0 and 10". A missing field
// gives its default; a present one of the wrong type or out of range is a ContentError.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"

namespace engine {

class SoundFieldReader {
public:
    // The reader refers to the JSON it was given: keep that alive while the reader is used.
    SoundFieldReader(const nlohmann::json& json, std::string file, std::string path = "");
    // Parses a whole file; file is how errors name it.
    static nlohmann::json ReadFile(const std::filesystem::path& path, const std::string& file);

    const nlohmann::json& Json() const { return *json; }
    bool Has(std::string_view field) const;

    float Number(std::string_view field, float fallback, float min, float max) const;
    int Integer(std::string_view field, int fallback, int min, int max) const;
    bool Bool(std::string_view field, bool fallback) const;
    std::string String(std::string_view field, std::string_view fallback) const;

    template <typename E>
    E Choice(std::string_view field, std::initializer_list<std::pair<std::string_view, E>> table,
             E fallback) const {
        if (!Has(field)) return fallback;
        const std::string name = String(field, "");
        std::string known;
        for (const auto& [entry, value] : table) {
            if (entry == name) return value;
            known += (known.empty() ? "" : ", ") + std::string(entry);
        }
        throw Error(field, "unknown value \"" + name + "\" (expected one of " + known + ")");
    }

    // A missing child reads as an empty object, so its fields take their defaults.
    SoundFieldReader Child(std::string_view field) const;
    // A missing array reads as empty; elements may be of any type.
    std::vector<SoundFieldReader> Array(std::string_view field) const;
    // Fails on the first field not in the list (besides "comment", allowed everywhere); a
    // misspelt field would otherwise be ignored without a word.
    void AllowOnly(std::initializer_list<std::string_view> fields) const;

    // field may be a key ("attack") or an index ("[1]").
    ContentError Error(std::string_view field, const std::string& problem) const;
    ContentError Error(const std::string& problem) const;
    std::string FieldPath(std::string_view field) const;

private:
    const nlohmann::json* json;
    std::string file;
    std::string path;

    const nlohmann::json& Object() const;
    const nlohmann::json* Find(std::string_view field) const;
};

}  // namespace engine
