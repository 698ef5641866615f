#pragma once
// Reads a file front to back through a buffer of its own, and passes over parts of
// it without reading them: the archive's listings skip every file's data.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace jar {

class FileSource {
public:
    // Throws JarError CannotOpen, naming the file as `what`.
    FileSource(const std::string& path, const std::string& what);
    ~FileSource();
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Bytes from the current place to the end of the file.
    std::uint64_t Remaining() const { return size_ - position_; }

    // Both give false when the file ends first or cannot be read.
    bool Read(char* out, std::size_t count) {
        if (count > end_ - begin_) {
            return ReadPastBuffer(out, count);
        }
        // The archive's headers are read field by field, nearly always from the buffer.
        std::memcpy(out, buffer_.data() + begin_, count);
        begin_ += count;
        position_ += count;
        return true;
    }
    bool Skip(std::uint64_t count);

private:
    bool ReadPastBuffer(char* out, std::size_t count);
    bool Refill();

    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // the buffered bytes not yet taken: [begin_, end_)
    std::size_t end_ = 0;
};

}  // namespace jar
