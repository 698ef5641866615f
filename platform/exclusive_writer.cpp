// The one writer of whole files, and the readers' side of the flock lock by which
// other programs mark a file they are still writing.

#include "platform/files.h"
#include "platform/new_file.h"

#include <sys/file.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace platform {

ExclusiveWriter::ExclusiveWriter(const std::string& path, Flush flush) : flush_(flush) {
    WrittenPlace place;
    result_ = FindWrittenPlace(path, place);
    if (result_ != SaveResult::Saved) return;
    file_ = std::make_unique<NewFile>(std::move(place));
    if (!file_->isOpen()) result_ = SaveResult::CannotCreate;
}

ExclusiveWriter::~ExclusiveWriter() = default;

bool ExclusiveWriter::isOpen() const { return file_ != nullptr && file_->isOpen(); }

bool ExclusiveWriter::write(std::string_view text) {
    if (!isOpen()) return false;
    const bool written = result_ == SaveResult::Saved && file_->write(text);
    if (!written) result_ = SaveResult::Failed;
    return written;
}

bool ExclusiveWriter::close() {
    if (!isOpen()) return false;
    if (result_ == SaveResult::Saved && !file_->putInPlace(flush_ == Flush::ToDisk)) result_ = SaveResult::Failed;
    file_.reset();
    return result_ == SaveResult::Saved;
}

bool CanOpenDenyingWrites(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    const bool nobodyWriting = flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return nobodyWriting;
}

}  // namespace platform
