#pragma once
// Paints a picture in bands of rows at once, on worker threads and the calling thread. Each
// row of a blit is computed from that row alone, so the bands paint exactly the pixels one
// thread would. Bands are handed out in order to whichever thread is free, so a band of sky
// and a band of crowd even out.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RowBands {
public:
    // At most this many threads paint, the caller included.
    static constexpr int MAX_THREADS = 8;
    // Bands per painting thread.
    static constexpr int BANDS_PER_THREAD = 4;

    // `threads` painting threads, the caller included; 0 for one per usable core up to MAX_THREADS.
    explicit RowBands(int threads = 0);
    ~RowBands();
    RowBands(const RowBands&) = delete;
    RowBands& operator=(const RowBands&) = delete;

    int Threads() const { return static_cast<int>(workers.size()) + 1; }
    // Calls paint(top, bottom) for bands covering rows [0, height) and returns when all are done.
    void Run(int height, const std::function<void(int top, int bottom)>& paint);

private:
    void Work();
    // Paints bands of the current run until none is left.
    void PaintBands();

    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake, done;
    const std::function<void(int, int)>* job = nullptr;
    int rows = 0, bandCount = 0, nextBand = 0, bandsLeft = 0;
    uint64_t generation = 0;
    bool stopping = false;
};

}  // namespace engine
