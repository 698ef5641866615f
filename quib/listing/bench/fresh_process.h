#pragma once
// A piece of work in a process forked for it, as a newly started program meets
// it: fresh memory, every page touched for the first time. The child reports the
// work's time and how far its resident memory rose, from its start to its peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

struct FreshRun {
    double seconds = 0;
    double peakMegabytes = 0;
};

namespace fresh_process {

inline double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

}  // namespace fresh_process

// What the child hands back: its run, or the message of what it raised.
struct FreshReport {
    FreshRun run;
    bool failed = false;
    char message[256] = {};
};

// prepare runs untimed, then work is timed; both in the child. What either raises
// is raised again here, with its message: the child never goes on with the
// caller's work.
template <typename Prepare, typename Work>
FreshRun RunInFreshProcess(Prepare prepare, Work work) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("no pipe for the fresh process");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fresh process");
    if (child == 0) {
        close(channel[0]);
        FreshReport report;
        try {
            const double start = fresh_process::ResidentMegabytes();
            prepare();
            const auto begin = std::chrono::steady_clock::now();
            work();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            report.run = {took.count(), fresh_process::PeakMegabytes() - start};
        } catch (const std::exception& failure) {
            report.failed = true;
            std::snprintf(report.message, sizeof report.message, "%s", failure.what());
        }
        const bool written = write(channel[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    FreshReport report;
    const bool read = ::read(channel[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the fresh process failed");
    if (report.failed) throw std::runtime_error(report.message);
    return report.run;
}
