#include "tools/jar32/output_buffer.h"

#include <algorithm>
#include <utility>

namespace jar {

// A block of at least one byte, so that a character always finds room after a flush.
OutputBuffer::OutputBuffer(Receiver out, std::size_t bytes) : out_(std::move(out)), buffer_(std::max<std::size_t>(bytes, 1)) {}

char* OutputBuffer::RoomAfterFlush(std::size_t count) {
    Flush();
    if (count > buffer_.size()) {
        buffer_.resize(count);
    }
    return buffer_.data();
}

// A text longer than the room left: what is gathered goes first, then the text
// is gathered afresh, or written straight through when it is longer than the block.
void OutputBuffer::LongText(std::string_view text) {
    Flush();
    if (text.size() > buffer_.size()) {
        out_(text);
        return;
    }
    Text(text);
}

void OutputBuffer::Flush() {
    out_(std::string_view(buffer_.data(), used_));
    used_ = 0;
}

}  // namespace jar
