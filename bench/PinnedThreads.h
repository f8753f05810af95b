#pragma once
// "One thread" for a benchmark that means it: the pool gets one thread and every thread of the
// process (those already running included) is bound to the CPU the caller runs on, so the wall
// time is what one core spends, not a pool thread's work beside an idle main thread. The main
// thread's CPU time is Google Benchmark's CPU column; the wall time its Time column.
#include <QDir>
#include <QThreadPool>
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

} // namespace benchpin
