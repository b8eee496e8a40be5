#pragma once
// A game process killed with SIGKILL (no handler, no flush): the work runs in a child that
// reports each completed step through a pipe; the child is killed `delay` after its first
// report, and the last step it reported is returned.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace killed_child {

// Tells the parent that step `step` is complete; a broken pipe ends the child.
inline void Report(int reportTo, int step) {
    if (::write(reportTo, &step, sizeof step) != sizeof step) ::_exit(2);
}

inline int RunAndKill(const std::function<void(int reportTo)>& work, std::chrono::microseconds delay) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        work(pipe[1]);
        for (;;) ::pause();
    }
    ::close(pipe[1]);
    // The delay runs from the first completed step, so that a slow machine (or a sanitizer
    // build) kills its games as late in their work as a fast one.
    int last = 0, step = 0;
    if (::read(pipe[0], &step, sizeof step) == sizeof step) last = step;
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(pipe[0], &step, sizeof step) == sizeof step) last = step;
    ::close(pipe[0]);
    return last;
}

}  // namespace killed_child
