// Loads a preference file: the input is prefs.json in a fresh data directory. A file the store
// cannot read is moved aside, which is fine; whatever it kept must save to a file that the
// next run loads without moving it aside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Broken.h"
#include "platform/PreferenceStore.h"

namespace {
namespace fs = std::filesystem;

fs::path NewDataDirectory() {
    std::string pattern = (fs::temp_directory_path() / "statuefall-fuzz-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Broken("a scratch directory can be made");
    return pattern;
}

size_t FilesMovedAside(const fs::path& directory) {
    size_t count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().starts_with(std::string(engine::PreferenceStore::FILE_NAME) + ".corrupt-"))
            ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path directory = NewDataDirectory();
    std::ofstream(directory / engine::PreferenceStore::FILE_NAME, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::PreferenceStore store(directory);
        if (!store.Save()) Broken("a store saves into a writable directory");
    }
    const size_t movedAside = FilesMovedAside(directory);
    engine::PreferenceStore reloaded(directory);
    if (FilesMovedAside(directory) != movedAside) Broken("a saved store loads back");
    fs::remove_all(directory);
    return 0;
}
