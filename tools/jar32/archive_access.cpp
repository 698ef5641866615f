#include "tools/jar32/archive_access.h"

#include <ctime>

#include "platform/files.h"
#include "tools/jar32/after_test.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/archive_stamp.h"
#include "tools/jar32/chapters.h"

namespace jar {

std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

Archive LoadOrCreateArchive(const Request& request) {
    if (platform::FileExists(request.archive)) {
        return OpenArchive(request);
    }
    Archive archive;
    archive.created = Now();
    return archive;
}

void SaveArchive(const Request& request, Archive& archive) {
    TrimRanges(archive);
    archive.modified = Now();
    const std::optional<std::int64_t> stamp = ArchiveStamp(request, archive);
    SealStoredData(request, archive);
    WriteArchive(request.archive, archive);
    StampArchiveFile(request.archive, stamp);
    if (request.options.testArchive) {
        TestWrittenArchive(request.archive);
    }
}

}  // namespace jar
