#pragma once
// Short texts stored back to back in large blocks, each found again by a small
// reference. A block is never moved, so a view of a stored text stays valid while
// the pool lives; a listing's texts cost their characters and little more.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct TextRef {
    std::uint32_t offset = 0;  // from the pool's start, over all blocks
    std::uint32_t length = 0;
};

class TextPool {
public:
    // Texts longer than a block are not taken: std::length_error. So is a text
    // past the 4 GiB that a reference can reach.
    TextRef Add(std::string_view text);
    std::string_view View(TextRef ref) const {
        if (ref.length == 0) return {};
        return {blocks_[ref.offset >> kBlockBits].get() + (ref.offset & kOffsetMask), ref.length};
    }

private:
    static constexpr unsigned kBlockBits = 20;
    static constexpr std::uint32_t kBlockSize = std::uint32_t{1} << kBlockBits;
    static constexpr std::uint32_t kOffsetMask = kBlockSize - 1;

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::uint32_t used_ = kBlockSize;  // in the last block; a full block makes the first Add open one
};
