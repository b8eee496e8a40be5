#pragma once
// The game names its data by resource path ("Levels/Level3", "Units", "Configs/DefaultSiegeConfig");
// these map onto JSON files under one content root (content/Levels/Level3.json).
// Parsed files are cached for the life of the process; the cache belongs to the main thread.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ContentReader.h"

namespace engine {

// The parsed file is held by pointer so that this header, which most of the game includes,
// needs only the JSON library's declarations.
struct Resource {
    std::string path;             // the resource path without extension: "Levels/Level3"
    std::string fileName;         // relative to the root, as errors name it: "Levels/Level3.json"
    std::filesystem::path file;   // where it was read from
    std::shared_ptr<const nlohmann::json> document;

    const nlohmann::json& Json() const { return *document; }
    ContentReader Reader() const { return {*document, fileName}; }
};

class Resources {
public:
    // Set once at startup, before anything loads (--content-dir). Setting it again drops the
    // cache, which is what tests that swap roots want.
    static void SetRoot(const std::filesystem::path& directory);
    static const std::filesystem::path& Root();

    // "Levels/Level3" or "Levels/Level3.json". Throws ContentError when the file is missing
    // or is not valid JSON (with line and column).
    static std::shared_ptr<const Resource> Load(std::string_view path);
    static bool Exists(std::string_view path);
    // Resource paths of every .json under the folder and its subfolders, sorted; none when the
    // folder is missing; "" lists the whole root.
    static std::vector<std::string> List(std::string_view folder);
    // Every resource of List(folder), in that order.
    static std::vector<std::shared_ptr<const Resource>> LoadAll(std::string_view folder);
};

}  // namespace engine
