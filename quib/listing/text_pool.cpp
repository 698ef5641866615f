#include "quib/listing/text_pool.h"

#include <cstring>
#include <iterator>
#include <stdexcept>

namespace {

constexpr const char* kPastReach = "The texts of the listing pass 4 GiB";

}  // namespace

TextRef TextPool::Add(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > kBlockSize) throw std::length_error("A text of the listing is longer than a block");
    if (text.size() > kBlockSize - used_) {
        if (blocks_.size() >= kMaxBlocks) throw std::length_error(kPastReach);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        used_ = 0;
    }
    const TextRef ref{static_cast<std::uint32_t>(((blocks_.size() - 1) << kBlockBits) + used_),
                      static_cast<std::uint32_t>(text.size())};
    std::memcpy(blocks_.back().get() + used_, text.data(), text.size());
    used_ += static_cast<std::uint32_t>(text.size());
    return ref;
}

std::uint32_t TextPool::Append(TextPool&& other) {
    if (other.blocks_.empty()) return 0;
    if (blocks_.size() + other.blocks_.size() > kMaxBlocks) throw std::length_error(kPastReach);
    const auto moved = static_cast<std::uint32_t>(blocks_.size() << kBlockBits);
    blocks_.insert(blocks_.end(), std::make_move_iterator(other.blocks_.begin()),
                   std::make_move_iterator(other.blocks_.end()));
    used_ = other.used_;
    other.blocks_.clear();
    other.used_ = kBlockSize;
    return moved;
}
