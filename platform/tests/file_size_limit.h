#pragma once
// A child process whose files may not grow beyond a limit, for the tests of what a
// program does when a write crosses it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

// Runs body in a forked child whose files may hold at most limit bytes; SIGXFSZ
// starts at its default there, which ends the process unless body ignores it. The
// child's exit code (body's result), or 128 + the signal that ended it.
inline int RunUnderFileSizeLimit(rlim_t limit, const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit bounds{};
        getrlimit(RLIMIT_FSIZE, &bounds);
        bounds.rlim_cur = limit;
        _exit(setrlimit(RLIMIT_FSIZE, &bounds) == 0 ? body() : 127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
