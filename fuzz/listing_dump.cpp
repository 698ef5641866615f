// The listing dump "Quib.DMP", read as the window reads it after JAR32 listed an
// archive: the whole file into the file entries and the listing.
#include <cstdlib>

#include "fuzz/support/input_file.h"
#include "quib/listing/dump_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::ScratchFolder() + "/Quib.DMP";
    fuzz::WriteInput(path, data, size);
    FileEntryList entries;
    ReadListingDump(path, entries);
    // Every file and chapter fills one whole entry of the grid's columns.
    if (entries.Count() % kFileColumnCount != 0) std::abort();
    return 0;
}
