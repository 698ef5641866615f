#include "quib/listing/text_pool.h"

#include <cstring>
#include <limits>
#include <stdexcept>

TextRef TextPool::Add(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > kBlockSize) throw std::length_error("A text of the listing is longer than a block");
    if (text.size() > kBlockSize - used_) {
        if (blocks_.size() >= (std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1) >> kBlockBits) {
            throw std::length_error("The texts of the listing pass 4 GiB");
        }
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        used_ = 0;
    }
    const TextRef ref{static_cast<std::uint32_t>(((blocks_.size() - 1) << kBlockBits) + used_),
                      static_cast<std::uint32_t>(text.size())};
    std::memcpy(blocks_.back().get() + used_, text.data(), text.size());
    used_ += static_cast<std::uint32_t>(text.size());
    return ref;
}
