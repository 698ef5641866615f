#pragma once
// Short texts stored back to back in blocks that grow with the pool, each found
// again by a small reference. A block is never moved, so a view of a stored text
// stays valid while the pool lives; a listing's texts cost their characters and
// little more, and a small listing's a small block.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// The most text a listing holds: "The texts of the listing pass 4 GiB" past it.
inline constexpr std::uint64_t kTextLimit = std::uint64_t{4} << 30;

// TextRef{} is the empty text. A default-initialised reference holds nothing
// defined, so that blocks of files can be allocated without being written.
struct TextRef {
    static constexpr unsigned kLengthBits = 21;  // up to a block's length
    static constexpr unsigned kOffsetBits = 42;  // the top bit is left clear for whoever packs a reference
    static constexpr std::uint64_t kLengthMask = (std::uint64_t{1} << kLengthBits) - 1;

    // The length in the low bits, above it the offset from the pool's start, over
    // all blocks.
    std::uint64_t bits;

    static TextRef At(std::uint64_t offset, std::uint64_t length) { return {offset << kLengthBits | length}; }
    std::uint64_t Offset() const { return bits >> kLengthBits; }
    std::size_t Length() const { return static_cast<std::size_t>(bits & kLengthMask); }
    // The same text after its pool's texts moved by `by` within a larger pool.
    TextRef MovedBy(std::uint64_t by) const { return Length() == 0 ? TextRef{} : TextRef{bits + (by << kLengthBits)}; }
};
static_assert(TextRef::kLengthBits + TextRef::kOffsetBits < 64);

class TextPool {
public:
    TextPool() = default;
    // A pool that holds at most limit bytes of text; every listing's holds kTextLimit.
    explicit TextPool(std::uint64_t limit) : limit_(limit) {}

    // Texts longer than a block are not taken: std::length_error. So is a text
    // past the pool's limit.
    TextRef Add(std::string_view text) {
        if (text.empty()) return {};
        if (text.size() > lastSize_ - used_ || !HasRoomFor(text.size())) return AddInNewBlock(text);
        const TextRef ref = TextRef::At(End(), text.size());
        std::memcpy(blocks_.back().get() + used_, text.data(), text.size());
        used_ += static_cast<std::uint32_t>(text.size());
        held_ += text.size();
        return ref;
    }
    // Whether texts of so many bytes in all fit in this pool besides its own.
    bool HasRoomFor(std::uint64_t bytes) const { return bytes <= limit_ - held_; }
    std::uint64_t Held() const { return held_; }
    std::uint64_t Limit() const { return limit_; }
    // Takes over other's texts after its own: a reference of other finds its text
    // here when moved by the returned offset. Texts that all stand in one block
    // and fit in what this pool's last block has left are copied there; any others
    // keep their blocks, which follow this pool's, and this pool's last block takes
    // no more texts. Other is left empty, and views of its texts end with it. Past
    // the limit: std::length_error, and neither pool changes.
    std::uint64_t Append(TextPool&& other);
    std::string_view View(TextRef ref) const {
        if (ref.Length() == 0) return {};
        const std::uint64_t offset = ref.Offset();
        return {blocks_[offset >> kBlockBits].get() + (offset & kOffsetMask), ref.Length()};
    }

private:
    // The largest block; every block, whatever its size, takes this much of the
    // references' offsets, so that a block is found from an offset by a shift.
    static constexpr unsigned kBlockBits = 20;
    static constexpr std::uint32_t kBlockSize = std::uint32_t{1} << kBlockBits;
    static constexpr std::uint64_t kOffsetMask = kBlockSize - 1;
    // The first block; each next one is twice the last, or as large as the text
    // that opens it, up to kBlockSize.
    static constexpr std::uint32_t kFirstBlockSize = std::uint32_t{1} << 14;

    // A block is opened, or a pool's one block taken over whole, only when the last
    // block has less room than its text or the pool's texts: what the last block
    // holds and what opened the next are then more than the last block's size, at
    // least kFirstBlockSize, and each text is counted so at most twice. A pool of
    // several blocks taken over adds one more block to its own. A listing takes
    // over pools that took over none, so it holds at most 4 * texts /
    // kFirstBlockSize blocks and a few, whose offsets stay far within reach.
    static_assert(kBlockSize <= TextRef::kLengthMask);
    static_assert((4 * kTextLimit / kFirstBlockSize + 2) * kBlockSize < std::uint64_t{1} << TextRef::kOffsetBits);

    // A text that does not fit in the last block, or past the limit.
    TextRef AddInNewBlock(std::string_view text);
    std::uint64_t End() const { return (std::uint64_t{blocks_.size()} << kBlockBits) - (kBlockSize - used_); }

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::uint32_t lastSize_ = 0;  // of the last block; no block has no room, so the first Add opens one
    std::uint32_t used_ = 0;      // in the last block
    std::uint64_t held_ = 0;
    std::uint64_t limit_ = kTextLimit;
};
