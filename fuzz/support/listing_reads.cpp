#include "fuzz/support/listing_reads.h"

#include <cstdlib>
#include <memory>
#include <exception>

#include "quib/listing/dump_reads.h"
#include "quib/listing/tests/listing_texts.h"
#include "vcl/sysutils_exceptions.h"

namespace fuzz {

namespace {

Outcome Summary(ArchiveListing&& listing, const FileEntryList& entries)
{
    Outcome outcome{std::move(listing.chapters), {}, entries.Files()->pool.Held()};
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

}  // namespace

void LineAfterLine(ListingDumpReader& listing, std::span<const char> lines)
{
    ReadsOfLines(lines, [&listing](std::string_view line) { listing.FeedLine(line); });
}

Outcome ReadDump(std::string_view dump, std::size_t blockSize, const LinesRead& linesRead, std::uint64_t textLimit)
{
    FileEntryList entries(textLimit);
    ListingDumpReader reader(entries);
    std::size_t offset = 0;
    try {
        ForEachDumpBlock(
            LoadFrom(dump, offset), blockSize, blockSize, [&](std::span<const char> lines) { linesRead(reader, lines); },
            [&reader](std::string_view line) { reader.FeedLine(line); });
        reader.Finish();
    } catch (const EConvertError& failure) {
        reader.Listing().error = failure.Message();
    } catch (const std::exception& failure) {
        // Any other failure, such as texts past what a listing holds, ends the
        // listing with a message on its line, as the window's read does.
        reader.Listing().error = "Line " + IntToStr(reader.Line()) + ": " + failure.what();
    }
    return Summary(std::move(reader.Listing()), entries);
}

}  // namespace fuzz
