#pragma once
// Splits [0, count) into contiguous chunks and runs them on the global QThreadPool, the calling
// thread taking chunks too, so a call never waits on a task that has not started (safe from pool
// threads and with a pool of one). The thread budget is QThreadPool::globalInstance()->
// maxThreadCount(); 1 runs everything on the caller. Returns when every chunk has finished.
#include <functional>

namespace quarlo {

// `body(begin, end)` is called once per chunk; chunks are at least `minChunk` long.
void parallelFor(int count, int minChunk, const std::function<void(int begin, int end)> &body);

// The number of threads parallelFor may use.
int renderThreadCount();

} // namespace quarlo
