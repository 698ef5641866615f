#pragma once
// Short texts stored back to back in large blocks, each found again by a small
// reference. A block is never moved, so a view of a stored text stays valid while
// the pool lives; a listing's texts cost their characters and little more.
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

// TextRef{} is the empty text. A default-initialised reference holds nothing
// defined, so that blocks of files can be allocated without being written.
struct TextRef {
    std::uint32_t offset;  // from the pool's start, over all blocks
    std::uint32_t length;

    // The same text after its pool's texts moved by `by` within a larger pool.
    TextRef MovedBy(std::uint32_t by) const { return length == 0 ? TextRef{} : TextRef{offset + by, length}; }
};

class TextPool {
public:
    // Texts longer than a block are not taken: std::length_error. So is a text
    // past the 4 GiB that a reference can reach.
    TextRef Add(std::string_view text);
    // Takes over other's blocks after its own, as they stand: a reference of other
    // finds its text here when moved by the returned offset. The block this pool was
    // filling takes no more texts. Past 4 GiB in all: std::length_error.
    std::uint32_t Append(TextPool&& other);
    std::string_view View(TextRef ref) const {
        if (ref.length == 0) return {};
        return {blocks_[ref.offset >> kBlockBits].get() + (ref.offset & kOffsetMask), ref.length};
    }

private:
    static constexpr unsigned kBlockBits = 20;
    static constexpr std::uint32_t kBlockSize = std::uint32_t{1} << kBlockBits;
    static constexpr std::uint32_t kOffsetMask = kBlockSize - 1;
    static constexpr std::size_t kMaxBlocks = (std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1) >> kBlockBits;

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::uint32_t used_ = kBlockSize;  // in the last block; a full block makes the first Add open one
};
