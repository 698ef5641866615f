#pragma once
// Text gathered in one large block and handed to its receiver in large writes, so
// that a long listing costs a few writes in place of a stream insert per field.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace jar {

// Room for the decimal text of any 64-bit number.
inline constexpr std::size_t kDecimalRoom = std::numeric_limits<std::uint64_t>::digits10 + 1;

// Writes the decimal text of value at `out`, which has kDecimalRoom bytes, and gives its end.
inline char* WriteDecimal(char* out, std::uint64_t value) { return std::to_chars(out, out + kDecimalRoom, value).ptr; }

class OutputBuffer {
public:
    static constexpr std::size_t kDefaultBytes = 1024 * 1024;

    // Where the gathered text goes: a stream or a file, which keeps track of a
    // write that failed.
    using Receiver = std::function<void(std::string_view)>;

    explicit OutputBuffer(Receiver out, std::size_t bytes = kDefaultBytes);

    void Text(std::string_view text) {
        if (text.size() > Free()) {
            LongText(text);
            return;
        }
        std::memcpy(buffer_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void Char(char c) {
        if (Free() == 0) {
            Flush();
        }
        buffer_[used_++] = c;
    }
    void Decimal(std::uint64_t value) { Commit(WriteDecimal(Room(kDecimalRoom), value)); }

    // At least `count` bytes of room at the end; the caller fills some of them and
    // hands their end to Commit.
    char* Room(std::size_t count) { return count <= Free() ? buffer_.data() + used_ : RoomAfterFlush(count); }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    // Hands everything gathered to the receiver.
    void Flush();

private:
    std::size_t Free() const { return buffer_.size() - used_; }
    void LongText(std::string_view text);
    char* RoomAfterFlush(std::size_t count);

    Receiver out_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace jar
