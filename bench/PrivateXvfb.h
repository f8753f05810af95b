#pragma once
// A private X server for a benchmark: Xvfb on the first free display from :140 (its lock file
// decides, so parallel runs never share one), DISPLAY set to it, stopped with the object.
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace benchx {

class PrivateXvfb {
public:
    // Starts the server unless `onlyWithoutDisplay` and DISPLAY is already set.
    explicit PrivateXvfb(bool onlyWithoutDisplay = true) {
        const char *display = std::getenv("DISPLAY");
        if (onlyWithoutDisplay && display && *display) {
            m_ok = true;
            return;
        }
        for (int number = 140; number < 240 && !m_ok; ++number) {
            int ready[2];
            if (pipe(ready) != 0)
                return;
            const pid_t pid = fork();
            if (pid == 0) {
                close(ready[0]);
                const std::string name = ":" + std::to_string(number);
                const std::string fd = std::to_string(ready[1]);
                execlp("Xvfb", "Xvfb", name.c_str(), "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
                       "-screen", "0", "1920x1080x24", static_cast<char *>(nullptr));
                _exit(127);
            }
            close(ready[1]);
            char buffer[16] = {};
            const ssize_t got = read(ready[0], buffer, sizeof buffer - 1);
            close(ready[0]);
            if (got > 0) {
                m_pid = pid;
                m_ok = true;
                setenv("DISPLAY", (":" + std::to_string(std::atoi(buffer))).c_str(), 1);
            } else {
                waitpid(pid, nullptr, 0); // that number was taken: the server exited
            }
        }
        if (!m_ok)
            std::fprintf(stderr, "Xvfb did not start\n");
    }
    ~PrivateXvfb() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    PrivateXvfb(const PrivateXvfb &) = delete;
    PrivateXvfb &operator=(const PrivateXvfb &) = delete;

    bool ok() const { return m_ok; }

private:
    pid_t m_pid = 0;
    bool m_ok = false;
};

} // namespace benchx
