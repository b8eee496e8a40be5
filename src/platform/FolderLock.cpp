#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / FILE_NAME;
    // Non-blocking: a FIFO put where the lock file belongs must not stall the start.
    int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (opened < 0) return;
    // A lock belongs to the open file, not the process, so a second FolderLock here is refused too.
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        ::close(opened);
        return;
    }
    descriptor = opened;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace engine
