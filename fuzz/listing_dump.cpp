// The listing dump "Quib.DMP", read as the window reads it after JAR32 listed an
// archive: the whole file into the file entries and the listing, line after line
// and in small pieces at the same time, which must give the same listing.
#include <cstdlib>

#include "fuzz/support/input_file.h"
#include "quib/listing/dump_file.h"
#include "quib/listing/tests/listing_texts.h"

namespace {

constexpr DumpSplit kLineAfterLine{std::size_t{1} << 20, std::size_t{1} << 20, 1};
constexpr DumpSplit kSmallPieces{97, 1, 4};

std::vector<std::string> Read(const std::string& path, const DumpSplit& split) {
    FileEntryList entries;
    const auto listing = ReadListingDump(path, entries, split);
    // Every file and chapter fills one whole entry of the grid's columns.
    if (entries.Count() % kFileColumnCount != 0) std::abort();
    return listing ? ListingTexts(*listing, entries) : std::vector<std::string>{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::ScratchFolder() + "/Quib.DMP";
    fuzz::WriteInput(path, data, size);
    if (Read(path, kLineAfterLine) != Read(path, kSmallPieces)) std::abort();
    return 0;
}
