#include "platform/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace platform {

FileBeside::FileBeside(const std::string& target) : target_(target) {
    static std::atomic<unsigned> sequence{0};
    do {
        name_ = target + ".part-" + std::to_string(getpid()) + "-" + std::to_string(sequence++);
        fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EEXIST);
    if (fd_ < 0) name_.clear();
}

FileBeside::~FileBeside() { discard(); }

bool FileBeside::write(std::string_view text) {
    if (!isOpen()) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The close is checked before the rename: some file systems report a failed write
// only there, and by then the old file must still be in place.
bool FileBeside::putInPlace() {
    if (!isOpen()) return false;
    const bool synced = fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (synced && closed && rename(name_.c_str(), target_.c_str()) == 0) {
        name_.clear();
        return true;
    }
    discard();
    return false;
}

void FileBeside::discard() {
    if (isOpen()) ::close(fd_);
    fd_ = -1;
    if (!name_.empty()) unlink(name_.c_str());
    name_.clear();
}

}  // namespace platform
