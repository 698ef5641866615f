#include "quib/listing/dump_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "quib/listing/dump_reader.h"
#include "quib/listing/parallel_tasks.h"

namespace {

constexpr std::size_t kReadLength = 299;
constexpr std::string_view kFileLineStart = "FILE=";

using Read = std::function<void(std::string_view)>;
using Text = std::span<const char>;

void ReadsOfLine(std::string_view line, const Read& read) {
    for (std::size_t start = 0; start < line.size(); start += kReadLength) read(line.substr(start, kReadLength));
}

// Each line of lines (which end in a line break) with its break, a CR before it
// dropped. The text itself is left as it is, so that it can be read again.
void ReadsOfLines(Text lines, const Read& read) {
    const char* const text = lines.data();
    std::size_t start = 0;
    std::string withoutCr;
    while (const void* found = std::memchr(text + start, '\n', lines.size() - start)) {
        const std::size_t lineBreak = static_cast<std::size_t>(static_cast<const char*>(found) - text);
        const std::string_view line(text + start, lineBreak + 1 - start);
        if (lineBreak > start && text[lineBreak - 1] == '\r') {
            withoutCr.assign(line.substr(0, line.size() - 2)).push_back('\n');
            ReadsOfLine(withoutCr, read);
        } else {
            ReadsOfLine(line, read);
        }
        start = lineBreak + 1;
    }
}

// The stream block by block: finished gets the lines each block finishes, read
// the reads of a line too long to wait for its end, and of a last line without a
// break. An unfinished line longer than a read gives its reads at once, all but a
// tail that may still hold a CR before the break; so a block is never outgrown.
void ForEachDumpBlock(std::istream& in, std::size_t blockSize, const std::function<void(Text)>& finished,
                      const Read& read) {
    std::vector<char> block(blockSize + kReadLength + 1);
    std::size_t kept = 0;
    for (;;) {
        in.read(block.data() + kept, static_cast<std::streamsize>(blockSize));
        const std::size_t end = kept + static_cast<std::size_t>(in.gcount());
        const std::string_view text(block.data(), end);
        std::size_t start = text.rfind('\n') + 1;  // 0 without a break
        if (start > 0) finished(Text(block.data(), start));
        if (!in) {
            ReadsOfLine(text.substr(start), read);
            return;
        }
        for (; end - start > kReadLength + 1; start += kReadLength) read(text.substr(start, kReadLength));
        kept = end - start;
        std::memmove(block.data(), block.data() + start, kept);
    }
}

// Where the lines are cut into up to split.pieces pieces of at least
// split.pieceSize bytes: 0, then the starts of FILE lines near even shares.
std::vector<std::size_t> PieceStarts(Text lines, const DumpSplit& split) {
    const std::string_view text(lines.data(), lines.size());
    const std::size_t pieceSize = std::max<std::size_t>(split.pieceSize, 1);
    const std::size_t pieces = std::clamp<std::size_t>(text.size() / pieceSize, 1, std::max(split.pieces, 1));
    std::vector<std::size_t> starts{0};
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        std::size_t at = std::max(text.size() / pieces * piece, starts.back() + 1);
        while ((at = text.find(kFileLineStart, at)) != std::string_view::npos && text[at - 1] != '\n') ++at;
        if (at == std::string_view::npos) break;
        starts.push_back(at);
    }
    return starts;
}

// A piece read on a reader of its own, with its own files. A piece its reader
// cannot read alone (a bad number in it too) is read again, after the pieces
// before it, on the listing's reader.
struct DumpPiece {
    FileEntryList fileEntries;
    ListingDumpReader reader{fileEntries};
    bool read = false;

    void Read(Text lines) {
        try {
            ReadsOfLines(lines, [this](std::string_view line) { reader.FeedLine(line); });
            read = reader.StandsAlone();
        } catch (...) {
            read = false;
        }
    }
};

// The first piece goes to the listing's reader while the others are read apart;
// then each of them in turn joins the listing, or is read on its reader.
void ReadLinesInPieces(ListingDumpReader& listing, Text lines, const DumpSplit& split) {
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
        pieces[piece] = std::make_unique<DumpPiece>();
        pieces[piece]->Read(pieceText(piece));
    });
    for (std::size_t piece = 1; piece < starts.size(); ++piece) {
        if (pieces[piece]->read) {
            listing.TakeOver(pieces[piece]->reader);
        } else {
            ReadsOfLines(pieceText(piece), feed);
        }
        pieces[piece].reset();
    }
}

}  // namespace

void ForEachDumpRead(std::istream& in, const std::function<void(std::string_view)>& read) {
    ForEachDumpBlock(in, kDefaultDumpSplit.blockSize, [&read](Text lines) { ReadsOfLines(lines, read); }, read);
}

DumpSplit DefaultDumpSplit() {
    DumpSplit split = kDefaultDumpSplit;
    split.pieces = TaskCount();
    return split;
}

std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries,
                                              const DumpSplit& split) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    ListingDumpReader reader(fileEntries);
    AnsiString& error = reader.Listing().error;
    try {
        ForEachDumpBlock(
            in, split.blockSize, [&](Text lines) { ReadLinesInPieces(reader, lines, split); },
            [&reader](std::string_view line) { reader.FeedLine(line); });
        reader.Finish();
    } catch (const EConvertError& failure) {
        error = failure.Message();
    } catch (const std::bad_alloc&) {
        error = "Not enough memory to read line " + IntToStr(reader.Line()) + " of the listing";
    } catch (const std::exception& failure) {
        error = "Line " + IntToStr(reader.Line()) + " of the listing cannot be read: " + failure.what();
    }
    return std::move(reader.Listing());
}
