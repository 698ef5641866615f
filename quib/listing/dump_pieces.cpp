#include "quib/listing/dump_pieces.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "quib/listing/dump_reads.h"
#include "quib/listing/parallel_tasks.h"

namespace {

constexpr std::string_view kFileLineStart = "FILE=";

// Where the lines are cut into up to split.pieces pieces of at least
// split.pieceSize bytes: 0, then the starts of FILE lines near even shares.
std::vector<std::size_t> PieceStarts(std::span<const char> lines, const DumpSplit& split) {
    const std::string_view text(lines.data(), lines.size());
    const auto pieces = static_cast<std::size_t>(TasksFor(text.size(), split.pieceSize, split.pieces));
    std::vector<std::size_t> starts{0};
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        std::size_t at = std::max(text.size() / pieces * piece, starts.back() + 1);
        while ((at = text.find(kFileLineStart, at)) != std::string_view::npos && text[at - 1] != '\n') ++at;
        if (at == std::string_view::npos) break;
        starts.push_back(at);
    }
    return starts;
}

// A piece read on a reader of its own, with its own files.
struct DumpPiece {
    FileEntryList fileEntries;
    ListingDumpReader reader{fileEntries};
};

// The piece as its own reader read it; nothing when that reader could not read it
// alone: it needs lines before it, or a number in it is bad, or memory ran short.
// Such a piece is read again, after the pieces before it, on the listing's reader,
// where what stops it is what stops reading line after line.
std::unique_ptr<DumpPiece> ReadApart(std::span<const char> lines) {
    try {
        auto piece = std::make_unique<DumpPiece>();
        ReadsOfLines(lines, [&piece](std::string_view line) { piece->reader.FeedLine(line); });
        if (piece->reader.StandsAlone()) return piece;
    } catch (...) {
        // Read again on the listing's reader.
    }
    return nullptr;
}

}  // namespace

// The first piece goes to the listing's reader while the others are read apart;
// then each run of them read alone joins the listing as far as its texts fit, and
// each of the others is read on the listing's reader in its turn.
void ReadLinesInPieces(ListingDumpReader& listing, std::span<const char> lines, const DumpSplit& split) {
    const std::vector<std::size_t> starts = PieceStarts(lines, split);
    const auto pieceText = [&](std::size_t piece) {
        const std::size_t end = piece + 1 < starts.size() ? starts[piece + 1] : lines.size();
        return lines.subspan(starts[piece], end - starts[piece]);
    };
    const auto feed = [&listing](std::string_view line) { listing.FeedLine(line); };
    std::vector<std::unique_ptr<DumpPiece>> pieces(starts.size());
    RunTasks(static_cast<int>(starts.size()), [&](int task) {
        const auto piece = static_cast<std::size_t>(task);
        if (piece == 0) return ReadsOfLines(pieceText(0), feed);
        pieces[piece] = ReadApart(pieceText(piece));
    });
    std::vector<ListingDumpReader*> run;
    for (std::size_t piece = 1; piece < starts.size();) {
        run.clear();
        for (std::size_t next = piece; next < starts.size() && pieces[next]; ++next) run.push_back(&pieces[next]->reader);
        piece += listing.TakeOver(run);
        if (piece < starts.size()) ReadsOfLines(pieceText(piece++), feed);
    }
}
