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
// Fills the first bytes of its span with the next bytes of the dump and tells how
// many; fewer than the span holds only at the end.
using Load = std::function<std::size_t(std::span<char>)>;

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
void ForEachDumpBlock(const Load& load, std::size_t blockSize, const std::function<void(Text)>& finished,
                      const Read& read) {
    const auto block = std::make_unique_for_overwrite<char[]>(blockSize + kReadLength + 1);
    std::size_t kept = 0;
    for (;;) {
        const std::size_t loaded = load({block.get() + kept, blockSize});
        const std::size_t end = kept + loaded;
        const std::string_view text(block.get(), end);
        std::size_t start = text.rfind('\n') + 1;  // 0 without a break
        if (start > 0) finished(Text(block.get(), start));
        if (loaded < blockSize) {
            ReadsOfLine(text.substr(start), read);
            return;
        }
        for (; end - start > kReadLength + 1; start += kReadLength) read(text.substr(start, kReadLength));
        kept = end - start;
        std::memmove(block.get(), block.get() + start, kept);
    }
}

std::size_t LoadFromStream(std::istream& in, std::span<char> into) {
    in.read(into.data(), static_cast<std::streamsize>(into.size()));
    return static_cast<std::size_t>(in.gcount());
}

// The dump file loaded on as many tasks as its pieces are read on, each task its
// share of a block through a stream of its own. What the tasks did not load, the
// dump's own stream loads: a small dump, the last bytes, or a share that a task
// could not read, so a failure to read ends the dump where it would have ended.
class DumpFileLoad {
public:
    DumpFileLoad(const AnsiString& path, std::istream& in, const DumpSplit& split)
        : path_(path), in_(in), split_(split) {
        in.seekg(0, std::ios::end);
        size_ = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
        in.seekg(0);
    }

    std::size_t operator()(std::span<char> into) {
        const std::size_t left = std::min(into.size(), size_ - std::min(size_, offset_));
        const std::size_t tasks = std::clamp<std::size_t>(left / std::max<std::size_t>(split_.pieceSize, 1), 1,
                                                          static_cast<std::size_t>(std::max(split_.pieces, 1)));
        std::size_t loaded = tasks > 1 ? LoadInParallel(into.first(left), tasks) : 0;
        in_.seekg(static_cast<std::streamoff>(offset_ + loaded));
        loaded += LoadFromStream(in_, into.subspan(loaded));
        offset_ += loaded;
        return loaded;
    }

private:
    // The bytes loaded from the start of into up to the first share that came short.
    std::size_t LoadInParallel(std::span<char> into, std::size_t tasks) const {
        const std::size_t share = (into.size() + tasks - 1) / tasks;
        std::vector<std::size_t> loaded(tasks);
        RunTasks(static_cast<int>(tasks), [&](int task) {
            const std::size_t from = static_cast<std::size_t>(task) * share;
            if (from >= into.size()) return;
            std::ifstream part(path_, std::ios::binary);
            part.seekg(static_cast<std::streamoff>(offset_ + from));
            loaded[static_cast<std::size_t>(task)] = LoadFromStream(part, into.subspan(from, std::min(share, into.size() - from)));
        });
        std::size_t total = 0;
        for (const std::size_t bytes : loaded) {
            total += bytes;
            if (bytes < share) break;
        }
        return total;
    }

    const AnsiString& path_;
    std::istream& in_;
    const DumpSplit& split_;
    std::size_t size_ = 0;
    std::size_t offset_ = 0;
};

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
// then each run of them read alone joins the listing, and each of the others is
// read on its reader in its turn.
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
    std::vector<ListingDumpReader*> apart;
    for (std::size_t piece = 1; piece <= starts.size(); ++piece) {
        if (piece < starts.size() && pieces[piece]->read) {
            apart.push_back(&pieces[piece]->reader);
            continue;
        }
        listing.TakeOver(apart);
        apart.clear();
        if (piece < starts.size()) ReadsOfLines(pieceText(piece), feed);
    }
}

}  // namespace

void ForEachDumpRead(std::istream& in, const std::function<void(std::string_view)>& read) {
    ForEachDumpBlock([&in](std::span<char> into) { return LoadFromStream(in, into); }, kDefaultDumpSplit.blockSize,
                     [&read](Text lines) { ReadsOfLines(lines, read); }, read);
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
            DumpFileLoad(path, in, split), split.blockSize, [&](Text lines) { ReadLinesInPieces(reader, lines, split); },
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
