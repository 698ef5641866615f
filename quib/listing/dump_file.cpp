#include "quib/listing/dump_file.h"

#include <fstream>

#include "quib/listing/dump_reader.h"

namespace {

constexpr std::size_t kReadLength = 299;

}  // namespace

void ForEachDumpRead(std::istream& in, const std::function<void(std::string_view)>& read) {
    AnsiString line;
    while (std::getline(in, line)) {
        const bool endedByBreak = !in.eof();
        if (endedByBreak) {
            if (line.ends_with('\r')) line.pop_back();
            line += '\n';
        }
        const std::string_view text(line);
        for (std::size_t start = 0; start < text.size(); start += kReadLength) read(text.substr(start, kReadLength));
    }
}

std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, TStringList& fileEntries) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    ListingDumpReader reader(fileEntries);
    try {
        ForEachDumpRead(in, [&reader](std::string_view line) { reader.FeedLine(line); });
        reader.Finish();
    } catch (const EConvertError& error) {
        reader.Listing().error = error.Message();
    }
    return std::move(reader.Listing());
}
