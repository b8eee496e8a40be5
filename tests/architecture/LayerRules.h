#pragma once
// The layer table of docs/architecture.md and the check of a source tree against it. The
// table's rows are read from the "Layers" section: `| <layer> | <folders> | <holds> |`, each
// folder in backticks ending in "/", a folder not yet built followed by "(planned)".
#include <filesystem>
#include <string>
#include <vector>

struct LayerRow {
    int layer = 0;
    std::string folder;  // relative to src/, ending in "/"
    bool planned = false;
};

class LayerRules {
public:
    // Reads the rows of the architecture doc's "Layers" section; throws when it has none.
    static std::vector<LayerRow> ReadTable(const std::string& architectureDoc);

    explicit LayerRules(std::vector<LayerRow> rows);

    // Every breach in the tree under srcRoot, one line each, naming the file (relative to
    // srcRoot) and, for an include, its line and the include.
    std::vector<std::string> Check(const std::filesystem::path& srcRoot) const;

private:
    // The row of the longest folder that holds the path; null when no row does.
    const LayerRow* RowOf(const std::string& path) const;
    void CheckFolders(const std::filesystem::path& srcRoot, std::vector<std::string>& breaches) const;
    void CheckIncludes(const std::filesystem::path& srcRoot, const std::string& file,
                       std::vector<std::string>& breaches) const;

    std::vector<LayerRow> rows;
};
