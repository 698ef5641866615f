// Writing a file that appears under its name only once it is whole, and the readers'
// side of the flock lock by which other programs mark a file they are still writing.

#include "platform/files.h"
#include "platform/new_file.h"

#include <sys/file.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace platform {

ExclusiveWriter::ExclusiveWriter(const std::string& path) : file_(std::make_unique<FileBeside>(path)) {}

ExclusiveWriter::~ExclusiveWriter() { close(); }

bool ExclusiveWriter::isOpen() const { return file_ != nullptr && file_->isOpen(); }

bool ExclusiveWriter::write(std::string_view text) {
    const bool written = isOpen() && file_->write(text);
    if (!written) failed_ = true;
    return written;
}

bool ExclusiveWriter::close() {
    const bool placed = isOpen() && !failed_ && file_->putInPlace();
    file_.reset();
    return placed;
}

bool CanOpenDenyingWrites(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    const bool nobodyWriting = flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return nobodyWriting;
}

}  // namespace platform
