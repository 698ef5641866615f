// Writing a file that readers denying writes cannot open until it is complete.
// The lock is an flock lock, which holds across processes.

#include "platform/files.h"
#include "platform/new_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

ExclusiveWriter::ExclusiveWriter(const std::string& path) {
    std::string temporary;
    const int fd = CreateFileBeside(path, temporary);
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

bool ExclusiveWriter::write(std::string_view text) { return isOpen() && WriteAll(fd_, text); }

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
