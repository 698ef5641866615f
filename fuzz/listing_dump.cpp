// The listing dump "Quib.DMP" as the window reads it after JAR32 listed an archive,
// from the bytes in memory: block after block into the listing's reader, the lines
// each block finishes cut into pieces that readers of their own read apart. Every
// split must give the listing that reading line after line gives, messages included.
#include <memory>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "quib/listing/dump_pieces.h"
#include "quib/listing/dump_reads.h"
#include "quib/listing/tests/listing_texts.h"
#include "vcl/sysutils_exceptions.h"

namespace {

// Small blocks, each its own piece: a block's edge falls inside lines and long
// lines, and no task is started.
constexpr DumpSplit kSmallBlocks{97, 1, 1};
// The pieces of one block read apart on tasks of their own: started once per
// input, only for an input with enough lines to cut.
constexpr int kPieces = 3;
constexpr std::size_t kPieceSize = 64;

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

Outcome Read(std::string_view dump, const DumpSplit& split)
{
    FileEntryList entries;
    ListingDumpReader reader(entries);
    std::size_t offset = 0;
    try {
        ForEachDumpBlock(
            LoadFrom(dump, offset), split.blockSize,
            [&](std::span<const char> lines) { ReadLinesInPieces(reader, lines, split); },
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
    // One block that holds the whole dump, read as one piece: line after line.
    const DumpSplit oneBlock{size + 1, size + 1, 1};
    const Outcome lineAfterLine = Read(dump, oneBlock);
    if (Read(dump, kSmallBlocks) != lineAfterLine) std::abort();
    if (size >= kPieces * kPieceSize && Read(dump, {size + 1, kPieceSize, kPieces}) != lineAfterLine) std::abort();
    return 0;
}
