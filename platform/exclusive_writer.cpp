// Writing a file that readers denying writes cannot open until it is complete.
// The lock is an flock lock, which holds across processes.

#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace platform {
namespace {

// Creates a file no one else knows of in the target's folder.
int CreateUnique(const std::string& path, std::string& created) {
    static std::atomic<unsigned> sequence{0};
    int fd = -1;
    do {
        created = path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(sequence++);
        fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    return fd;
}

}  // namespace

ExclusiveWriter::ExclusiveWriter(const std::string& path) {
    std::string temporary;
    const int fd = CreateUnique(path, temporary);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX) == 0 && rename(temporary.c_str(), path.c_str()) == 0) {
        fd_ = fd;
        return;
    }
    unlink(temporary.c_str());
    ::close(fd);
}

ExclusiveWriter::~ExclusiveWriter() { close(); }

bool ExclusiveWriter::isOpen() const { return fd_ >= 0; }

bool ExclusiveWriter::write(std::string_view text) {
    while (isOpen() && !text.empty()) {
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return isOpen();
}

void ExclusiveWriter::close() {
    if (!isOpen()) return;
    ::close(fd_);
    fd_ = -1;
}

bool CanOpenDenyingWrites(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool nobodyWriting = flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return nobodyWriting;
}

}  // namespace platform
