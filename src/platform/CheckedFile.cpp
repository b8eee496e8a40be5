/*
 * Reads whole regular files up to a size limit. Read opens the file, checks type and size on the
 * descriptor, then lets ReadUpTo collect the bytes; it reports failure as nullopt plus a reason.
 * ReadContent wraps it for callers that want a ContentError thrown instead.
 */
#include "platform/CheckedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ContentError.h"

namespace engine {

namespace {
// Closes the file on each way out of Read. Copying is off because two owners would close the same
// number twice.
class Descriptor {
public:
    explicit Descriptor(int value_) : value(value_) {}
    ~Descriptor() {
        if (value >= 0) ::close(value);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int value;
};

// Call it straight after the failure, before another call can change errno.
std::string SystemError() { return std::strerror(errno); }

std::string TooLarge(std::uintmax_t limit) { return "larger than the limit of " + std::to_string(limit) + " bytes"; }

// Reads at most `limit` + 1 bytes, so a file that grew past its checked size is still caught.
bool ReadUpTo(int descriptor, std::uintmax_t limit, std::string& text, std::string& problem) {
    char buffer[65536];
    while (true) {
        ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            problem = "cannot read the file: " + SystemError();
            return false;
        }
        if (count == 0) return true;
        text.append(buffer, static_cast<size_t>(count));
        // Exactly limit bytes pass; one more fails.
        if (text.size() > limit) {
            problem = TooLarge(limit);
            return false;
        }
    }
}
}  // namespace

std::optional<std::string> CheckedFile::Read(const std::filesystem::path& file, std::uintmax_t limit, std::string& problem) {
    // Non-blocking, so opening a FIFO returns at once; the type is checked on what was opened,
    // not on the name, which could change in between.
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (descriptor.value < 0) {
        problem = "cannot open the file: " + SystemError();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(descriptor.value, &status) != 0) {
        problem = "cannot read the file: " + SystemError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        problem = TooLarge(limit);
        return std::nullopt;
    }
    std::string text;
    // Done only after the limit check, so an oversized file never causes a large allocation.
    text.reserve(static_cast<size_t>(status.st_size));
    if (!ReadUpTo(descriptor.value, limit, text, problem)) return std::nullopt;
    return text;
}

std::string CheckedFile::ReadContent(const std::filesystem::path& file, const std::string& name, std::uintmax_t limit) {
    std::string problem;
    std::optional<std::string> text = Read(file, limit, problem);
    // An empty file is a success with empty text and does not throw.
    if (!text) throw ContentError(name, "", problem);
    return std::move(*text);
}

std::string CheckedFile::InWorkingDirectory(const std::string& slashAndName) {
    std::error_code gone;
    // The error_code form does not throw; on failure "/game.log" becomes "./game.log". The
    // argument must bring its own leading slash.
    const std::filesystem::path directory = std::filesystem::current_path(gone);
    return (gone ? std::string(".") : directory.string()) + slashAndName;
}

}  // namespace engine
