/*
 * Holds one descriptor for appending to a regular file. The constructor runs Open, which leaves
 * either a descriptor and the starting size, or no descriptor and a reason in problem; Append
 * refuses in the second case.
 */
#include "platform/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

AppendFile::AppendFile(std::filesystem::path file_) : file(std::move(file_)) { Open(); }

AppendFile::~AppendFile() { Close(); }

void AppendFile::Open() {
    // Non-blocking, so a FIFO without a reader fails at once instead of waiting for one.
    descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (descriptor < 0) {
        problem = "cannot open the file: " + std::string(std::strerror(errno));
        return;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = "not a regular file";
        Close();
        return;
    }
    size = static_cast<std::uintmax_t>(status.st_size);
}

void AppendFile::Close() {
    if (descriptor >= 0) ::close(descriptor);
    // Makes a second Close harmless, as when the destructor follows a failed Open.
    descriptor = -1;
}

bool AppendFile::Append(std::string_view text) {
    if (!IsOpen()) return false;
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            problem = "cannot write to the file: " + std::string(std::strerror(errno));
            return false;
        }
        // A write may take only part: 10 of 25 bytes leaves 15 for the next round. Bytes written
        // before a failure stay counted.
        size += static_cast<std::uintmax_t>(count);
        text.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

}  // namespace engine
