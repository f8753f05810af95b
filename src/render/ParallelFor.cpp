#include "render/ParallelFor.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace quarlo {

int renderThreadCount() {
    return std::max(1, QThreadPool::globalInstance()->maxThreadCount());
}

namespace {
struct SharedWork {
    std::function<void(int, int)> body;
    int count = 0;
    int chunkSize = 1;
    int chunks = 0;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    int done = 0;

    // Takes chunks until none is left; returns how many this thread finished.
    void drain() {
        int finishedHere = 0;
        for (int chunk = next.fetch_add(1); chunk < chunks; chunk = next.fetch_add(1)) {
            const int begin = chunk * chunkSize;
            body(begin, std::min(count, begin + chunkSize));
            ++finishedHere;
        }
        if (finishedHere > 0) {
            std::lock_guard lock(mutex);
            done += finishedHere;
            if (done == chunks)
                finished.notify_all();
        }
    }
};
} // namespace

void parallelFor(int count, int minChunk, const std::function<void(int begin, int end)> &body) {
    if (count <= 0)
        return;
    const int threads = renderThreadCount();
    minChunk = std::max(1, minChunk);
    // A few chunks per thread even out uneven rows (e.g. a tilted layer covering only some strips).
    int chunks = std::min(threads == 1 ? 1 : threads * 3, (count + minChunk - 1) / minChunk);
    if (chunks <= 1) {
        body(0, count);
        return;
    }
    auto work = std::make_shared<SharedWork>();
    work->body = body;
    work->count = count;
    work->chunkSize = (count + chunks - 1) / chunks;
    work->chunks = (count + work->chunkSize - 1) / work->chunkSize;
    const int helpers = std::min(threads - 1, work->chunks - 1);
    for (int i = 0; i < helpers; ++i)
        QThreadPool::globalInstance()->start([work] { work->drain(); });
    work->drain();
    std::unique_lock lock(work->mutex);
    work->finished.wait(lock, [&] { return work->done == work->chunks; });
}

} // namespace quarlo
