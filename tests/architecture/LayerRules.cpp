/*
 * Checks a source tree against a layer table written in a Markdown document. ReadTable turns the
 * table into LayerRow values, which the constructor keeps; Check then compares the folders on disk
 * with those rows and scans the include lines of the .h and .cpp files. Both passes ask RowOf
 * which row a path belongs to and append what they find to one shared vector, so a breach is a
 * returned line and not an exception. A document without the section or without rows throws
 * instead.
 */
#include "LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr const char* PLATFORM = "platform/";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The Layers section: from its heading to the next second-level heading.
std::string LayersSection(const std::string& text) {
    // The added newline lets a heading on the very first line match, since the search needs a line
    // break before it.
    const std::string doc = "\n" + text;
    const size_t start = doc.find("\n## Layers\n");
    if (start == std::string::npos) throw std::runtime_error("architecture doc: no \"## Layers\" section");
    // Searching from one past the match skips the section's own heading. A "### " subheading does
    // not end the section, because a space must follow the two hashes.
    const size_t end = doc.find("\n## ", start + 1);
    return doc.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The engine's third-party libraries, which only platform/ may include.
bool IsEngineLibrary(const std::string& header) {
    return StartsWith(header, "SDL") || StartsWith(header, "box2d") || StartsWith(header, "cairo");
}

bool IsSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

// The generic form uses forward slashes on every platform, which the prefix comparison with the
// table's folders needs.
std::string Relative(const fs::path& path, const fs::path& root) { return path.lexically_relative(root).generic_string(); }

}  // namespace

std::vector<LayerRow> LayerRules::ReadTable(const std::string& architectureDoc) {
    // A row must open with a numeric cell, so the header and the dashed line under it are passed
    // over.
    static const std::regex ROW(R"(^\|\s*(\d+)\s*\|([^|]*)\|)");
    static const std::regex FOLDER(R"(`([^`]+/)`(\s*\(planned\))?)");
    std::vector<LayerRow> rows;
    std::istringstream lines(LayersSection(architectureDoc));
    for (std::string line; std::getline(lines, line);) {
        std::smatch row;
        if (!std::regex_search(line, row, ROW)) continue;
        const int layer = std::stoi(row[1]);
        const std::string folders = row[2];
        // One cell can yield several rows: "`low/`, `side/`" gives two with the same layer, which
        // may then not include each other.
        for (std::sregex_iterator it(folders.begin(), folders.end(), FOLDER), end; it != end; ++it)
            rows.push_back({layer, (*it)[1], (*it)[2].matched});
    }
    if (rows.empty()) throw std::runtime_error("architecture doc: the Layers section has no table rows");
    return rows;
}

LayerRules::LayerRules(std::vector<LayerRow> rows_) : rows(std::move(rows_)) {}

const LayerRow* LayerRules::RowOf(const std::string& path) const {
    // For "high/core/Service.h" both "high/" and "high/core/" match, and the longer one wins. The
    // result points into rows, so callers can compare rows by address.
    const LayerRow* best = nullptr;
    for (const LayerRow& row : rows)
        if (StartsWith(path, row.folder) && (!best || row.folder.size() > best->folder.size())) best = &row;
    return best;
}

std::vector<std::string> LayerRules::Check(const fs::path& srcRoot) const {
    std::vector<std::string> breaches;
    CheckFolders(srcRoot, breaches);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(Relative(entry.path(), srcRoot));
    // Directory iteration has no fixed order; sorting keeps the include breaches in the same order
    // on each run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) CheckIncludes(srcRoot, file, breaches);
    return breaches;
}

void LayerRules::CheckFolders(const fs::path& srcRoot, std::vector<std::string>& breaches) const {
    for (const LayerRow& row : rows) {
        const bool exists = fs::is_directory(srcRoot / row.folder);
        if (!exists && !row.planned) breaches.push_back(row.folder + ": in the table but missing, and not marked planned");
        if (exists && row.planned) breaches.push_back(row.folder + ": marked planned but exists");
    }
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        // Without the slash a directory would miss its own row, as "high" does not start with
        // "high/".
        const std::string path = Relative(entry.path(), srcRoot) + (entry.is_directory() ? "/" : "");
        if (!RowOf(path)) breaches.push_back(path + ": not covered by the layer table");
    }
}

void LayerRules::CheckIncludes(const fs::path& srcRoot, const std::string& file,
                               std::vector<std::string>& breaches) const {
    static const std::regex INCLUDE(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    const LayerRow* own = RowOf(file);
    // CheckFolders has already reported a file without a row.
    if (!own) return;
    std::ifstream in(srcRoot / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch include;
        if (!std::regex_search(line, include, INCLUDE)) continue;
        const std::string header = include[2];
        const std::string where = file + ":" + std::to_string(number) + ": " + line;
        if (include[1] == "<") {
            if (own->folder != PLATFORM && IsEngineLibrary(header))
                breaches.push_back(where + " (only platform/ includes SDL, Box2D or cairo)");
            continue;
        }
        // A quoted name without a slash is taken as a neighbour in the includer's own folder.
        if (header.find('/') == std::string::npos) continue;
        const LayerRow* target = RowOf(header);
        // The order matters: platform/ gets its own message before layers are compared. From
        // "high/core/" (2), "high/" (3) is a breach, while from "high/" the layer 2 folder is
        // allowed.
        if (!target) {
            breaches.push_back(where + " (a folder the layer table does not cover)");
        } else if (own->folder == PLATFORM && target != own) {
            breaches.push_back(where + " (platform/ knows nothing of the game)");
        } else if (target != own && target->layer >= own->layer) {
            breaches.push_back(where + " (" + own->folder + " is layer " + std::to_string(own->layer) + ", " +
                               target->folder + " layer " + std::to_string(target->layer) + ")");
        }
    }
}
