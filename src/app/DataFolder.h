#pragma once
// The folder a run keeps its files in (the preference store, the log): --data-dir when given;
// otherwise, for a run a player sees in a window, $XDG_DATA_HOME/statuefall, else
// ~/.local/share/statuefall. Headless and screenshot runs (tools, tests) keep nothing without
// --data-dir, so they never touch a player's folder.
#include <filesystem>

#include "app/CommandLine.h"

class DataFolder {
public:
    static constexpr const char* NAME = "statuefall";

    // Empty when the run keeps no files.
    static std::filesystem::path For(const LaunchOptions& options);
    // The player's folder from the environment's values (null when unset); empty when neither
    // gives an absolute path.
    static std::filesystem::path Default(const char* xdgDataHome, const char* home);
};
