/*
 * These are the two out-of-line steps of the pool: opening a larger block for a text that does not
 * fit, and taking over another pool. Both check the limit before they change anything, so a throw
 * leaves every pool as it was.
 */
#include "quib/listing/text_pool.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace {

constexpr const char* kPastLimit = "The texts of the listing pass 4 GiB";

}  // namespace

TextRef TextPool::AddInNewBlock(std::string_view text) {
    if (text.size() > kBlockSize) throw std::length_error("A text of the listing is longer than a block");
    if (!HasRoomFor(text.size())) throw std::length_error(kPastLimit);
    if (text.size() > lastSize_ - used_) {
        // The block size doubles from kFirstBlockSize up to kBlockSize. The first block is 16 KiB,
        // since a lastSize_ of 0 is clamped up, then 32 KiB, and so on.
        const std::uint32_t grown = std::clamp(2 * lastSize_, kFirstBlockSize, kBlockSize);
        // A text longer than the doubled size gets the next power of two. With a 32768-byte grown
        // size, a 40000-byte text gets a 65536-byte block.
        const std::uint32_t size = std::max(grown, std::bit_ceil(static_cast<std::uint32_t>(text.size())));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        lastSize_ = size;
        used_ = 0;
    }
    return Add(text);
}

std::uint64_t TextPool::Append(TextPool&& other) {
    if (other.blocks_.empty()) return 0;
    if (!HasRoomFor(other.held_)) throw std::length_error(kPastLimit);
    std::uint64_t moved = 0;
    // The test adds 3- and 5-byte texts, then appends a pool holding 12 bytes. Those 12 bytes go
    // into the same block at offset End() = 8.
    if (other.blocks_.size() == 1 && !blocks_.empty() && other.used_ <= lastSize_ - used_) {
        moved = End();
        std::memcpy(blocks_.back().get() + used_, other.blocks_.front().get(), other.used_);
        used_ += other.used_;
    } else {
        // The other pool's blocks start on the next block boundary, so the room left in this
        // pool's last block is never used again. Later Adds go into the other pool's last block.
        moved = std::uint64_t{blocks_.size()} << kBlockBits;
        blocks_.insert(blocks_.end(), std::make_move_iterator(other.blocks_.begin()),
                       std::make_move_iterator(other.blocks_.end()));
        lastSize_ = other.lastSize_;
        used_ = other.used_;
    }
    held_ += other.held_;
    other.blocks_.clear();
    other.lastSize_ = 0;
    other.used_ = 0;
    other.held_ = 0;
    return moved;
}
