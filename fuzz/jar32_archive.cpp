// An archive file as the JAR32 stand-in reads it before every command, and the
// check of each stored file's data against its CRC-32.
#include "fuzz/support/input_file.h"
#include "tools/jar32/archive_format.h"
#include "tools/jar32/jar_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::ScratchFolder() + "/archive.j32";
    fuzz::WriteInput(path, data, size);
    try {
        const jar::Archive archive = jar::ReadArchive(path);
        for (const jar::StoredFile& file : archive.files) jar::DataIntact(file);
    } catch (const jar::JarError&) {
        // Not an archive, or a damaged one: the archiver's own error and exit code.
    }
    return 0;
}
