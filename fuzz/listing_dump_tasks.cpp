// The listing dump "Quib.DMP" from the bytes in memory, its lines cut into pieces
// that the listing's own split reads on tasks at the same time, against the same
// lines read line after line, at any text limit. Every task started costs a
// thread for each input, which is why this split has a target of its own beside
// the reader's.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/support/listing_reads.h"
#include "quib/listing/dump_pieces.h"

namespace {

// Pieces of at least this many bytes, on up to this many tasks.
constexpr std::size_t kPieceSize = 64;
constexpr int kTasks = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view dump(reinterpret_cast<const char*>(data), size);
    const std::size_t oneBlock = size + 1;
    const DumpSplit onTasks{oneBlock, kPieceSize, kTasks};
    const auto split = [&onTasks](ListingDumpReader& listing, std::span<const char> lines) {
        ReadLinesInPieces(listing, lines, onTasks);
    };
    const fuzz::Outcome whole = fuzz::ReadDump(dump, oneBlock, fuzz::LineAfterLine);
    if (fuzz::ReadDump(dump, oneBlock, split) != whole) std::abort();
    // A text limit the texts meet partway, where a piece may find no room left for
    // its texts.
    const std::uint64_t partway = fuzz::PartwayTextLimit(whole);
    if (fuzz::ReadDump(dump, oneBlock, split, partway) != fuzz::ReadDump(dump, oneBlock, fuzz::LineAfterLine, partway)) {
        std::abort();
    }
    return 0;
}
