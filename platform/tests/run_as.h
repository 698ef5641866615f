#pragma once
// A forked child that takes another user's identity, for the tests of files that
// belong to someone else. Taking one takes the rights of root.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs body as the user and group, with the group as its one supplementary group;
// body's result, or -1 when the child could not become that user.
inline int RunAs(uid_t user, gid_t group, const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        const bool became = setgroups(1, &group) == 0 && setgid(group) == 0 && setuid(user) == 0;
        _exit(became ? body() : 255);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}
