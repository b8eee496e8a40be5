#pragma once
// One process at a time writes a data folder: the game holds this lock on its folder for the
// whole run, so a second copy started on the same folder is refused before it writes anything.
// The lock is the kernel's (flock on <folder>/folder.lock), so a holder that dies, however it
// dies, lets go of it; the file itself stays and means nothing. Advisory: it keeps out other
// copies of the game, nothing else.
#include <filesystem>
#include <string_view>

namespace engine {

class FolderLock {
public:
    static constexpr std::string_view FILE_NAME = "folder.lock";

    // Takes the lock, making the folder when it is missing; an empty folder takes nothing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Neither held nor busy: no folder, or one that cannot be made or written to, where the
    // game writes nothing anyway.
    bool Held() const { return descriptor >= 0; }
    // Someone else holds it: another process, or another FolderLock of this one.
    bool Busy() const { return busy; }

private:
    int descriptor = -1;
    bool busy = false;
};

}  // namespace engine
