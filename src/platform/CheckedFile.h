#pragma once
// Reads a whole file that comes from outside the game (content, an override, the preference
// store), and only when it is a plain file of sensible size: a FIFO under a content name would
// block the game for ever, a link to a device would never end, and a huge file would exhaust
// memory. Every reader of such files goes through here, so the checks hold for all of them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class CheckedFile {
public:
    // Ten times the largest skeleton the game ships.
    static constexpr std::uintmax_t CONTENT_LIMIT = 8u << 20;
    // A hand-written override of a few numbers.
    static constexpr std::uintmax_t OVERRIDE_LIMIT = 1u << 20;
    static constexpr std::uintmax_t STORE_LIMIT = 16u << 20;

    // The file's bytes; none when it is missing, not a regular file, larger than `limit` or
    // unreadable, and then `problem` says which, as errors put it after the file's name
    // ("not a regular file").
    static std::optional<std::string> Read(const std::filesystem::path& file, std::uintmax_t limit, std::string& problem);
    // The same, but a file that cannot be read is a ContentError naming it as `name`.
    static std::string ReadContent(const std::filesystem::path& file, const std::string& name,
                                   std::uintmax_t limit = CONTENT_LIMIT);
    // Where a tester's override file `/name` next to the game is looked for: the working
    // directory, or "." when it was deleted (which holds no file either).
    static std::string InWorkingDirectory(const std::string& slashAndName);
};

}  // namespace engine
