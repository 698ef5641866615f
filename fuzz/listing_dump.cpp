// The listing dump "Quib.DMP" as the window reads it after JAR32 listed an archive,
// from the bytes in memory: block after block into the listing's reader, the lines
// each block finishes cut into pieces that readers of their own read apart. Every
// split must give the listing that reading line after line gives, messages included.
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "quib/listing/dump_pieces.h"
#include "quib/listing/dump_reads.h"
#include "quib/listing/tests/listing_texts.h"
#include "vcl/sysutils_exceptions.h"

namespace {

using LinesRead = std::function<void(ListingDumpReader& listing, std::span<const char> lines)>;

constexpr std::string_view kFileLineStart = "FILE=";
// Small blocks: a block's edge falls inside lines and long lines.
constexpr std::size_t kSmallBlock = 97;
// The pieces of a block that are read apart.
constexpr std::size_t kPieces = 3;
// Tasks cost a start of threads for each input: only an input this long is also
// read by the listing's own split on tasks.
constexpr std::size_t kSplitOnTasks = 1536;

void LineAfterLine(ListingDumpReader& listing, std::span<const char> lines)
{
    ReadsOfLines(lines, [&listing](std::string_view line) { listing.FeedLine(line); });
}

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
// own. A run of pieces that stand alone joins the listing as if read there; a
// piece that does not is read on the listing's reader in its turn.
void PiecesApart(ListingDumpReader& listing, std::span<const char> lines)
{
    const std::vector<std::size_t> starts = PieceStarts(std::string_view(lines.data(), lines.size()));
    const auto piece = [&](std::size_t index) { return lines.subspan(starts[index], starts[index + 1] - starts[index]); };
    LineAfterLine(listing, piece(0));
    std::vector<std::unique_ptr<FileEntryList>> files;
    std::vector<std::unique_ptr<ListingDumpReader>> readers;
    std::vector<ListingDumpReader*> apart;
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
            continue;
        }
        listing.TakeOver(apart);
        apart.clear();
        LineAfterLine(listing, piece(index));
    }
    listing.TakeOver(apart);
}

// What a read gives: the chapter rows as they are, and in texts the rest of the
// listing and each file once with its chapter range. Its entries are that range's
// chapters, so a file of many chapters costs no more than one.
struct Outcome {
    std::vector<ChapterRow> chapters;
    std::vector<std::string> texts;

    bool operator==(const Outcome&) const = default;
};

Outcome Summary(ArchiveListing&& listing, const FileEntryList& entries)
{
    Outcome outcome{std::move(listing.chapters), {}};
    listing.chapters.clear();
    std::vector<std::string>& texts = outcome.texts;
    texts = ListingTexts(listing, FileEntryList{});
    const std::shared_ptr<const ListedFiles> files = entries.Files();
    std::int64_t entryCount = 0;
    for (int file = 0; file < static_cast<int>(files->files.size()); ++file) {
        const ListedFile& listed = files->At(file);
        // Each file's entries follow the last file's, one per chapter of its range,
        // and the grid reads the range's first and last chapter there.
        const std::int64_t last = listed.firstEntry + listed.lastChapter - listed.firstChapter;
        if (listed.firstEntry != entryCount || last < entryCount) std::abort();
        if (entries[listed.firstEntry * kFileColumnCount + colChapter] != IntToStr(listed.firstChapter) ||
            entries[last * kFileColumnCount + colChapter] != IntToStr(listed.lastChapter))
            std::abort();
        entryCount = last + 1;
        for (int column = 0; column < colChapter; ++column) texts.push_back(files->Text(file, column));
        texts.push_back(IntToStr(listed.size) + " " + IntToStr(listed.firstChapter) + "-" + IntToStr(listed.lastChapter));
    }
    // The grid's rows are exactly the files' entries.
    if (entries.Count() != entryCount * kFileColumnCount) std::abort();
    return outcome;
}

DumpLoad LoadFrom(std::string_view dump, std::size_t& offset)
{
    return [dump, &offset](std::span<char> into) {
        const std::size_t bytes = dump.copy(into.data(), into.size(), offset);
        offset += bytes;
        return bytes;
    };
}

Outcome Read(std::string_view dump, std::size_t blockSize, const LinesRead& linesRead)
{
    FileEntryList entries;
    ListingDumpReader reader(entries);
    std::size_t offset = 0;
    try {
        ForEachDumpBlock(
            LoadFrom(dump, offset), blockSize, [&](std::span<const char> lines) { linesRead(reader, lines); },
            [&reader](std::string_view line) { reader.FeedLine(line); });
        reader.Finish();
    } catch (const EConvertError& failure) {
        reader.Listing().error = failure.Message();
    } catch (const std::length_error& failure) {
        // The listing's texts past what a listing can hold: a message, as for a bad number.
        reader.Listing().error = "Line " + IntToStr(reader.Line()) + ": " + failure.what();
    }
    return Summary(std::move(reader.Listing()), entries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view dump(reinterpret_cast<const char*>(data), size);
    const std::size_t oneBlock = size + 1;
    const Outcome lineAfterLine = Read(dump, oneBlock, LineAfterLine);
    if (Read(dump, kSmallBlock, LineAfterLine) != lineAfterLine) std::abort();
    if (Read(dump, oneBlock, PiecesApart) != lineAfterLine) std::abort();
    if (size >= kSplitOnTasks) {
        const DumpSplit onTasks{oneBlock, 1, 2};
        const auto split = [&onTasks](ListingDumpReader& listing, std::span<const char> lines) {
            ReadLinesInPieces(listing, lines, onTasks);
        };
        if (Read(dump, oneBlock, split) != lineAfterLine) std::abort();
    }
    return 0;
}
