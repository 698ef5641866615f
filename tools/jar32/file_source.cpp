/*
 * Reads one regular file through its own buffer, keeping position_ as the count of bytes handed
 * out or skipped so that Remaining (size_ minus position_) bounds every read and skip. Read in the
 * header serves bytes from the buffer and falls back to ReadPastBuffer, which refills the buffer
 * or reads large runs straight into the caller's memory. begin_ and end_ mark the unread part of
 * the buffer, which must be used up before the descriptor's own offset is moved.
 */
#include "tools/jar32/file_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/regular_file.h"
#include "tools/jar32/jar_error.h"

namespace jar {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

// A read of `count` bytes straight into `out`, going on after interrupted or short reads.
bool ReadFully(int fd, char* out, std::size_t count) {
    while (count > 0) {
        const ssize_t n = read(fd, out, count);
        if (n <= 0) {
            return false;
        }
        out += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileSource::FileSource(const std::string& path, const std::string& what)
    : fd_(platform::OpenRegularFile(path)), buffer_(kBufferBytes) {
    struct stat info {};
    if (fd_ < 0 || fstat(fd_, &info) != 0) {
        throw JarError(ExitCode::CannotOpen, "Cannot open " + what + " " + path);
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
}

FileSource::~FileSource() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool FileSource::Refill() {
    // Never asks for more than the file's remaining bytes as measured at open, so the buffer stops
    // at size_; nothing remaining means no refill.
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), Remaining()));
    if (wanted == 0) {
        return false;
    }
    const ssize_t n = read(fd_, buffer_.data(), wanted);
    if (n <= 0) {
        return false;
    }
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
}

bool FileSource::ReadPastBuffer(char* out, std::size_t count) {
    // Checked first, so a request past the end fails with nothing copied and position_ unchanged.
    if (count > Remaining()) {
        return false;
    }
    while (count > 0) {
        if (begin_ == end_ && count >= buffer_.size()) {
            // Large data goes straight to its place, not through the buffer.
            if (!ReadFully(fd_, out, count)) {
                return false;
            }
            position_ += count;
            return true;
        }
        if (begin_ == end_ && !Refill()) {
            return false;
        }
        const std::size_t part = std::min(count, end_ - begin_);
        std::memcpy(out, buffer_.data() + begin_, part);
        begin_ += part;
        position_ += part;
        out += part;
        count -= part;
    }
    return true;
}

bool FileSource::Skip(std::uint64_t count) {
    if (count > Remaining()) {
        return false;
    }
    const std::size_t buffered = end_ - begin_;
    if (count <= buffered) {
        begin_ += static_cast<std::size_t>(count);
    } else {
        // Buffered bytes have already been read from the descriptor, so only the part beyond them
        // is seeked: skipping 100 with 30 buffered moves the offset 70 and empties the buffer.
        if (lseek(fd_, static_cast<off_t>(count - buffered), SEEK_CUR) < 0) {
            return false;
        }
        begin_ = end_;
    }
    position_ += count;
    return true;
}

}  // namespace jar
