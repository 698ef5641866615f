#include "platform/in_place_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool ReadAll(int fd, std::string& content) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = pread(fd, buffer, sizeof buffer, static_cast<off_t>(content.size()));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

// A file system that cannot reserve room says so; the write then finds out.
bool MakeRoom(int fd, std::size_t size) {
    if (size == 0 || fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return true;
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

}  // namespace

// Not following a link at the name: the place is where every link was followed.
InPlaceFile::InPlaceFile(WrittenPlace place) : place_(std::move(place)) {
    Descriptor file(openat(place_.folder.get(), place_.name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.isOpen() || fstat(file.get(), &info) != 0) {
        Fail();
        return;
    }
    if (!place_.old || !S_ISREG(info.st_mode) || !SameFile(info, *place_.old)) {
        error_ = EAGAIN;
        return;
    }
    if (!ReadAll(file.get(), old_)) {
        Fail();
        return;
    }
    file_ = std::move(file);
}

bool InPlaceFile::write(std::string_view text) {
    if (!isOpen()) return false;
    new_.append(text);
    return true;
}

// The file is taken to the disk whatever was asked: only while it is still open can
// a failure be undone, and the close of a file on the disk has nothing left to fail.
bool InPlaceFile::putInPlace(bool) {
    if (!isOpen()) return false;
    const bool written = (MakeRoom(file_.get(), new_.size()) && writeContent(new_)) || Fail();
    if (!written) writeContent(old_);
    file_.close();
    return written;
}

bool InPlaceFile::writeContent(std::string_view content) {
    const int fd = file_.get();
    return lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, content) &&
           ftruncate(fd, static_cast<off_t>(content.size())) == 0 && fsync(fd) == 0;
}

}  // namespace platform
