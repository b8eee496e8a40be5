#include "app/DataFolder.h"

#include <cstdlib>

namespace {
// A relative or empty value is not a place to write to; the base directory rules say to ignore it.
std::filesystem::path Absolute(const char* value) {
    if (!value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}
}  // namespace

std::filesystem::path DataFolder::For(const LaunchOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (options.headless || !options.screenshot.empty()) return {};
    return Default(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path DataFolder::Default(const char* xdgDataHome, const char* home) {
    if (std::filesystem::path data = Absolute(xdgDataHome); !data.empty()) return data / NAME;
    if (std::filesystem::path user = Absolute(home); !user.empty()) return user / ".local" / "share" / NAME;
    return {};
}
