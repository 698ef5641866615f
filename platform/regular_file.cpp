// The open does not wait: O_NONBLOCK lets a FIFO open without a writer, and the type
// is checked on the opened descriptor, so that nothing can be put in the file's
// place between a check and the open. Reads of a regular file never block, so the
// flag is then cleared only to leave a plain descriptor.

#include "platform/regular_file.h"

#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

bool IsRegular(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool ClearNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

int OpenRegularFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (IsRegular(fd) && ClearNonBlocking(fd)) return fd;
    close(fd);
    return -1;
}

std::optional<std::string> ReadRegularFile(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[64 * 1024];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    close(fd);
    if (count < 0) return std::nullopt;
    return content;
}

// Programs that write a file hold an exclusive flock on it until it is whole; a
// shared lock is had only while none does.
bool CanOpenDenyingWrites(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    const bool nobodyWriting = flock(fd, LOCK_SH | LOCK_NB) == 0;
    close(fd);
    return nobodyWriting;
}

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace platform
