/*
 * Splits a run of rows into bands that the workers and the caller take from a shared counter. The
 * mutex guards the run's state but is released while a band is painted. Run publishes a job, wakes
 * the workers, paints alongside them and waits for the last band. There is one set of run state,
 * so calls to Run must not overlap.
 */
#include "platform/render/RowBands.h"

#include <algorithm>
#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

namespace {

// The cores this process may run on: a process held to one core (taskset, a container's share)
// paints faster on one thread than by switching between four.
int UsableCores() {
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

RowBands::RowBands(int threads) {
    if (threads <= 0) threads = std::min(UsableCores(), MAX_THREADS);
    // hardware_concurrency may return 0 when the count is unknown, which becomes one thread here.
    threads = std::clamp(threads, 1, MAX_THREADS);
    // Starts at 1 because the calling thread is the first painter.
    for (int i = 1; i < threads; ++i) workers.emplace_back([this] { Work(); });
}

RowBands::~RowBands() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers) worker.join();
}

void RowBands::Run(int height, const std::function<void(int, int)>& paint) {
    if (workers.empty() || height <= 1) {
        paint(0, height);
        return;
    }
    {
        std::lock_guard lock(mutex);
        job = &paint;
        rows = height;
        bandCount = std::min(height, Threads() * BANDS_PER_THREAD);
        nextBand = 0;
        bandsLeft = bandCount;
        // Tells a waiting worker that this is a new run. One that wakes late finds no bands left
        // and goes back to waiting.
        ++generation;
    }
    wake.notify_all();
    PaintBands();
    std::unique_lock lock(mutex);
    // The job points at the caller's function, so Run can't return while a band is still being
    // painted.
    done.wait(lock, [this] { return bandsLeft == 0; });
    job = nullptr;
}

void RowBands::Work() {
    uint64_t seen = 0;
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [&] { return stopping || generation != seen; });
        if (stopping) return;
        seen = generation;
        lock.unlock();
        PaintBands();
        lock.lock();
    }
}

void RowBands::PaintBands() {
    std::unique_lock lock(mutex);
    while (nextBand < bandCount) {
        const int band = nextBand++;
        // Neighbouring bands share a border, leaving no gap or overlap: 10 rows in 4 bands split
        // at 0, 2, 5, 7 and 10. The 64-bit product can't overflow.
        const int top = static_cast<int>(static_cast<int64_t>(rows) * band / bandCount);
        const int bottom = static_cast<int>(static_cast<int64_t>(rows) * (band + 1) / bandCount);
        const std::function<void(int, int)>& paint = *job;
        lock.unlock();
        paint(top, bottom);
        lock.lock();
        if (--bandsLeft == 0) done.notify_all();
    }
}

}  // namespace engine
