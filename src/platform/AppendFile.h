#pragma once
// A file the game adds lines to over many runs (a record of events), opened only when it is a
// plain file: opening a FIFO for writing would wait for a reader for ever, and a link to a
// device would take every byte and keep nothing. Opening never blocks; a write that cannot be
// made says why and changes nothing else.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AppendFile {
public:
    // Opens `file` for appending, making it when missing; see IsOpen and Problem.
    explicit AppendFile(std::filesystem::path file);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    // Why the file is not open or the last write failed ("not a regular file").
    const std::string& Problem() const { return problem; }
    // Bytes in the file, counting what this writer added.
    std::uintmax_t Size() const { return size; }
    // Writes all of `text` at the end; false (see Problem) when it could not.
    bool Append(std::string_view text);

private:
    void Open();
    void Close();

    std::filesystem::path file;
    int descriptor = -1;
    std::uintmax_t size = 0;
    std::string problem;
};

}  // namespace engine
