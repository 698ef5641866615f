// The listing dump "Quib.DMP" as the window reads it after JAR32 listed an archive,
// from the bytes in memory and on this thread alone: line after line, in small
// blocks, and cut at FILE lines into pieces that readers of their own read apart,
// joined as the listing's tasks join them. Each must give the same listing, at any
// text limit.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "fuzz/support/listing_reads.h"
#include "quib/listing/file_entries.h"
#include "vcl/sysutils_exceptions.h"

namespace {

using fuzz::LineAfterLine;

constexpr std::string_view kFileLineStart = "FILE=";
// Small blocks: a block's edge falls inside lines and long lines.
constexpr std::size_t kSmallBlock = 97;
// The pieces of a block that are read apart.
constexpr std::size_t kPieces = 3;

// Where lines are cut into pieces that each begin with a FILE line: 0, then the
// FILE lines that part the FILE blocks into even shares by their count.
std::vector<std::size_t> PieceStarts(std::string_view text)
{
    std::vector<std::size_t> fileLines;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(kFileLineStart)) fileLines.push_back(at);
        const std::size_t lineBreak = text.find('\n', at);
        if (lineBreak == std::string_view::npos) break;
        at = lineBreak + 1;
    }
    std::vector<std::size_t> starts{0};
    for (std::size_t piece = 1; piece < kPieces; ++piece) {
        const std::size_t at = fileLines.empty() ? 0 : fileLines[fileLines.size() * piece / kPieces];
        if (at > starts.back()) starts.push_back(at);
    }
    starts.push_back(text.size());
    return starts;
}

// The pieces read one after the other, each but the first on a reader of its
// own. A run of pieces that stand alone joins the listing as if read there, as far
// as the listing takes them; a piece it does not take, or that does not stand
// alone, is read on the listing's reader in its turn.
void PiecesApart(ListingDumpReader& listing, std::span<const char> lines)
{
    const std::vector<std::size_t> starts = PieceStarts(std::string_view(lines.data(), lines.size()));
    const auto piece = [&](std::size_t index) { return lines.subspan(starts[index], starts[index + 1] - starts[index]); };
    LineAfterLine(listing, piece(0));
    std::vector<std::unique_ptr<FileEntryList>> files;
    std::vector<std::unique_ptr<ListingDumpReader>> readers;
    std::vector<ListingDumpReader*> apart;
    std::vector<std::size_t> apartPieces;
    const auto join = [&] {
        for (std::size_t left = listing.TakeOver(apart); left < apart.size(); ++left) {
            LineAfterLine(listing, piece(apartPieces[left]));
        }
        apart.clear();
        apartPieces.clear();
    };
    for (std::size_t index = 1; index + 1 < starts.size(); ++index) {
        files.push_back(std::make_unique<FileEntryList>());
        readers.push_back(std::make_unique<ListingDumpReader>(*files.back()));
        bool alone = false;
        try {
            LineAfterLine(*readers.back(), piece(index));
            alone = readers.back()->StandsAlone();
        } catch (const EConvertError&) {
            // Read again on the listing's reader, where its message names its line.
        }
        if (alone) {
            apart.push_back(readers.back().get());
            apartPieces.push_back(index);
            continue;
        }
        join();
        LineAfterLine(listing, piece(index));
    }
    join();
}

}  // namespace

// Each read at the listing's own text limit, and at one that the texts meet partway,
// where a piece may find no room left for its texts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view dump(reinterpret_cast<const char*>(data), size);
    const std::size_t oneBlock = size + 1;
    const auto expectReadsAlike = [&](const fuzz::Outcome& lineAfterLine, std::uint64_t textLimit) {
        if (fuzz::ReadDump(dump, kSmallBlock, LineAfterLine, textLimit) != lineAfterLine) std::abort();
        if (fuzz::ReadDump(dump, oneBlock, PiecesApart, textLimit) != lineAfterLine) std::abort();
    };
    const fuzz::Outcome whole = fuzz::ReadDump(dump, oneBlock, LineAfterLine);
    expectReadsAlike(whole, kTextLimit);
    const std::uint64_t partway = fuzz::PartwayTextLimit(whole);
    expectReadsAlike(fuzz::ReadDump(dump, oneBlock, LineAfterLine, partway), partway);
    return 0;
}
