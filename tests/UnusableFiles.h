#pragma once
// Things that stand where the game expects a file to read and must never hang, flood or crash
// it: a FIFO (opening it for reading waits for a writer), a link to a device that never ends,
// a directory, and a file one byte over the reader's size limit (sparse, so it costs no disk).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace unusable {

enum class Kind { Fifo, LinkToEndlessDevice, Directory, OverLimit };

struct Case {
    const char* name;
    Kind kind;
    const char* problem;  // as the reader says it
};

inline const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"Fifo", Kind::Fifo, "not a regular file"},
        {"LinkToEndlessDevice", Kind::LinkToEndlessDevice, "not a regular file"},
        {"Directory", Kind::Directory, "not a regular file"},
        {"OverLimit", Kind::OverLimit, "larger than the limit of "},
    };
    return cases;
}

inline void Make(Kind kind, const std::filesystem::path& file, std::uintmax_t limit) {
    namespace fs = std::filesystem;
    switch (kind) {
        case Kind::Fifo: ::mkfifo(file.c_str(), 0644); break;
        case Kind::LinkToEndlessDevice: fs::create_symlink("/dev/zero", file); break;
        case Kind::Directory: fs::create_directory(file); break;
        case Kind::OverLimit:
            std::ofstream(file, std::ios::binary).put('{');
            fs::resize_file(file, limit + 1);
            break;
    }
}

inline std::string Name(const testing::TestParamInfo<Case>& info) { return info.param.name; }

}  // namespace unusable
