#pragma once
// "One thread" for a benchmark that means it: the pool gets one thread and every thread of the
// process (those already running included) is bound to the CPU the caller runs on, so the wall
// time is what one core spends, not a pool thread's work beside an idle main thread. The main
// thread's CPU time is Google Benchmark's CPU column; the wall time its Time column. CpuCounters
// states both as counters, beside the CPU time of every thread of the process, which another
// program on the same core does not inflate as it does the wall time.
#include <QDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace benchpin {

inline std::vector<pid_t> threadsOfThisProcess() {
    std::vector<pid_t> ids;
    for (const QString &name :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.push_back(pid_t(name.toInt()));
    return ids;
}

struct OneThread {
    int savedPool = QThreadPool::globalInstance()->maxThreadCount();
    cpu_set_t savedMask;
    OneThread() {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        sched_getaffinity(0, sizeof savedMask, &savedMask);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        for (pid_t id : threadsOfThisProcess())
            sched_setaffinity(id, sizeof one, &one);
    }
    ~OneThread() {
        for (pid_t id : threadsOfThisProcess())
            sched_setaffinity(id, sizeof savedMask, &savedMask);
        QThreadPool::globalInstance()->setMaxThreadCount(savedPool);
    }
};

// Per iteration: wallMs, mainCpuMs (the benchmark's own thread) and processCpuMs (all threads).
// start() right before the benchmark loop, stop() right after it.
class CpuCounters {
public:
    explicit CpuCounters(benchmark::State &state)
        : m_state(state) {}
    void start() {
        m_wall = std::chrono::steady_clock::now();
        m_thread = seconds(CLOCK_THREAD_CPUTIME_ID);
        m_process = seconds(CLOCK_PROCESS_CPUTIME_ID);
    }
    void stop() {
        if (m_state.iterations() == 0)
            return;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count();
        const auto perIteration = [&](double totalSeconds) {
            return benchmark::Counter(totalSeconds * 1e3, benchmark::Counter::kAvgIterations);
        };
        m_state.counters["wallMs"] = perIteration(wall);
        m_state.counters["mainCpuMs"] = perIteration(seconds(CLOCK_THREAD_CPUTIME_ID) - m_thread);
        m_state.counters["processCpuMs"] = perIteration(seconds(CLOCK_PROCESS_CPUTIME_ID) - m_process);
    }

private:
    static double seconds(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    benchmark::State &m_state;
    std::chrono::steady_clock::time_point m_wall;
    double m_thread = 0;
    double m_process = 0;
};

} // namespace benchpin
