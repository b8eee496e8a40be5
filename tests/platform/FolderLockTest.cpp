/*
 * Checks that a folder has at most one holder, inside one process and between two, and that the
 * hold ends with the lock object or with its process. A lock is tried on construction and then
 * asked for the outcome: a refused one is Busy, while one given an empty path is neither Held nor
 * Busy.
 */
#include "platform/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FolderLockTest : public testing::Test {
protected:
    // The process id and test name keep parallel runs apart. The data folder itself is not made
    // here, and TearDown removes its parent to take everything along.
    fs::path folder = fs::temp_directory_path() /
                      ("statuefall-FolderLockTest-" + std::to_string(::getpid()) + "-" +
                       testing::UnitTest::GetInstance()->current_test_info()->name()) / "data";

    void TearDown() override { fs::remove_all(folder.parent_path()); }
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheNextAfterItLetsGo) {
    {
        FolderLock first(folder);
        ASSERT_TRUE(first.Held()) << "the folder is made for it";
        FolderLock second(folder);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.Busy());
    }
    FolderLock after(folder);
    EXPECT_TRUE(after.Held());
    EXPECT_FALSE(after.Busy());
}

TEST_F(FolderLockTest, NoFolderTakesNothing) {
    FolderLock none{fs::path()};
    EXPECT_FALSE(none.Held());
    EXPECT_FALSE(none.Busy());
}

TEST_F(FolderLockTest, AHolderThatIsKilledLetsGo) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Forked before any lock is taken, so the hold belongs to the child alone.
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that failed half-way
        FolderLock lock(folder);
        const char held = lock.Held() ? 'y' : 'n';
        (void)::write(ready[1], &held, 1);
        while (true) ::pause();
    }
    char held = 0;
    // Blocks until the child has tried for the lock; without this wait the parent could get there
    // first.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(FolderLock(folder).Busy()) << "another process holds it";
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The child has been waited for by now, so its hold ended with it before this attempt.
    EXPECT_TRUE(FolderLock(folder).Held());
}

}  // namespace
}  // namespace engine
