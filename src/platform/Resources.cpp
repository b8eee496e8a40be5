/*
 * Turns paths relative to a content root into parsed JSON documents, kept in a cache and shared
 * between callers. Load checks the path, settles which file it names and looks in the cache before
 * it reads; LoadAll passes each path from List through Load, so both fill the same cache. The root
 * and the cache are one process-wide state without a lock. A read that throws adds nothing to the
 * cache, so a later Load tries again.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/CheckedFile.h"

#ifndef STATUEFALL_CONTENT_DIR
// Relative, so it depends on the working directory when the build sets no other.
#define STATUEFALL_CONTENT_DIR "content"
#endif

namespace engine {

namespace {
namespace fs = std::filesystem;
constexpr std::string_view EXTENSION = ".json";

struct Store {
    fs::path root = STATUEFALL_CONTENT_DIR;
    std::map<std::string, std::shared_ptr<const Resource>> cache;  // by file name
};

// Built on first use, so it is ready even for a call made while other globals are being
// constructed.
Store& State() {
    static Store store;
    return store;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Content paths stay inside the root: no absolute paths, no "..".
bool IsInsideRoot(const fs::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    // Compares whole parts: "a..b" passes, while "a/../b" is refused even though it would end
    // inside the root.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

void RequireInsideRoot(std::string_view path) {
    if (!IsInsideRoot(fs::path(path)))
        throw ContentError(std::string(path), "", "a resource path is relative to the content root, without \"..\"");
}

// The file a resource path names, relative to the root: an explicit extension is honoured
// when that file exists, otherwise ".json" is added.
std::string FileNameOf(std::string_view path) {
    // One spelling per file, so "a/./b" and "a/b" share a cache entry.
    fs::path given = fs::path(path).lexically_normal();
    // A dot alone proves nothing: "wave.1" without such a file becomes "wave.1.json".
    if (given.has_extension() && fs::is_regular_file(State().root / given)) return given.generic_string();
    return given.generic_string() + std::string(EXTENSION);
}

// Another extension stays, since without it the path would name a different file.
std::string ResourcePathOf(const std::string& fileName) {
    return EndsWith(fileName, EXTENSION) ? fileName.substr(0, fileName.size() - EXTENSION.size()) : fileName;
}

std::string ReadText(const fs::path& file, const std::string& fileName) {
    std::error_code error;
    if (!fs::exists(file, error))
        throw ContentError(fileName, "", "no such file under the content root " + State().root.string());
    return CheckedFile::ReadContent(file, fileName);
}

std::shared_ptr<const Resource> ReadResource(const std::string& fileName) {
    auto resource = std::make_shared<Resource>();
    resource->fileName = fileName;
    resource->path = ResourcePathOf(fileName);
    resource->file = State().root / fileName;
    resource->document = std::make_shared<const nlohmann::json>(ContentReader::Parse(ReadText(resource->file, fileName), fileName));
    return resource;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& directory) {
    State().root = directory;
    // The keys are relative to the old root and would return its documents under the new one.
    // Resources already handed out live on through their shared_ptr.
    State().cache.clear();
}

const std::filesystem::path& Resources::Root() { return State().root; }

std::shared_ptr<const Resource> Resources::Load(std::string_view path) {
    RequireInsideRoot(path);
    std::string fileName = FileNameOf(path);
    auto& cache = State().cache;
    auto cached = cache.find(fileName);
    if (cached != cache.end()) return cached->second;
    auto resource = ReadResource(fileName);
    cache.emplace(fileName, resource);
    return resource;
}

bool Resources::Exists(std::string_view path) {
    // Answers false where Load would throw.
    if (!IsInsideRoot(fs::path(path))) return false;
    std::error_code error;
    return fs::is_regular_file(State().root / FileNameOf(path), error);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    if (!folder.empty()) RequireInsideRoot(folder);
    fs::path directory = State().root / fs::path(folder);
    std::vector<std::string> paths;
    std::error_code error;
    // A missing folder gives an empty list, not an error.
    if (!fs::is_directory(directory, error)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(directory, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != EXTENSION) continue;
        // Lexically: a file that is a link keeps the name it has here, wherever it points.
        paths.push_back(ResourcePathOf(entry.path().lexically_relative(State().root).generic_string()));
    }
    // Directory order is the file system's whim; the game's order must not be.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::shared_ptr<const Resource>> Resources::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<const Resource>> resources;
    // List drops the extension, so it is put back: a bare "wave.1" could pick a file of just that
    // name over "wave.1.json".
    for (const std::string& path : List(folder)) resources.push_back(Load(path + std::string(EXTENSION)));
    return resources;
}

}  // namespace engine
