#include "quib/listing/dump_file.h"

#include <cstring>
#include <fstream>
#include <new>
#include <vector>

#include "quib/listing/dump_reader.h"

namespace {

constexpr std::size_t kReadLength = 299;
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

void ReadsOfLine(std::string_view line, const std::function<void(std::string_view)>& read) {
    for (std::size_t start = 0; start < line.size(); start += kReadLength) read(line.substr(start, kReadLength));
}

// The lines that end in block[0, end): each with its line break, a CR before it
// turned into the break itself. Returns where the unfinished line starts.
std::size_t ReadsOfFinishedLines(char* block, std::size_t end, const std::function<void(std::string_view)>& read) {
    std::size_t start = 0;
    while (const void* found = std::memchr(block + start, '\n', end - start)) {
        const std::size_t lineBreak = static_cast<std::size_t>(static_cast<const char*>(found) - block);
        std::size_t length = lineBreak + 1 - start;
        if (lineBreak > start && block[lineBreak - 1] == '\r') {
            block[lineBreak - 1] = '\n';
            --length;
        }
        ReadsOfLine({block + start, length}, read);
        start = lineBreak + 1;
    }
    return start;
}

}  // namespace

// An unfinished line longer than a read gives its reads at once, all but a tail
// that may still hold a CR before the break; so a block is never outgrown.
void ForEachDumpRead(std::istream& in, const std::function<void(std::string_view)>& read) {
    std::vector<char> block(kBlockSize + kReadLength + 1);
    std::size_t kept = 0;
    for (;;) {
        in.read(block.data() + kept, static_cast<std::streamsize>(kBlockSize));
        const std::size_t end = kept + static_cast<std::size_t>(in.gcount());
        std::size_t start = ReadsOfFinishedLines(block.data(), end, read);
        if (!in) {
            ReadsOfLine({block.data() + start, end - start}, read);
            return;
        }
        for (; end - start > kReadLength + 1; start += kReadLength) read({block.data() + start, kReadLength});
        kept = end - start;
        std::memmove(block.data(), block.data() + start, kept);
    }
}

std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    ListingDumpReader reader(fileEntries);
    AnsiString& error = reader.Listing().error;
    try {
        ForEachDumpRead(in, [&reader](std::string_view line) { reader.FeedLine(line); });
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
