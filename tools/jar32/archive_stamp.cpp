/*
 * Chooses the modification time to give the written archive and applies it. Original has to be
 * read before the write, which replaces the old file and its time. An empty result from
 * ArchiveStamp makes StampArchiveFile do nothing.
 */
#include "tools/jar32/archive_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "tools/jar32/jar_error.h"

namespace jar {

std::optional<std::int64_t> ArchiveStamp(const Request& request, const Archive& archive) {
    switch (request.options.stamp) {
        case TimeStamp::Newest: {
            std::optional<std::int64_t> newest;
            for (const StoredFile& file : archive.files) {
                // value_or makes the first file compare with itself. An archive with no files
                // gives nullopt, so it is not stamped.
                newest = std::max(newest.value_or(file.modified), file.modified);
            }
            return newest;
        }
        case TimeStamp::Original: {
            struct stat info {};
            // A new archive has no old file to stat, so it keeps the time of the write.
            if (stat(request.archive.c_str(), &info) != 0) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(info.st_mtim.tv_sec);
        }
        case TimeStamp::OfTheWrite:
            break;
    }
    return std::nullopt;
}

void StampArchiveFile(const std::string& path, std::optional<std::int64_t> stamp) {
    if (!stamp) {
        return;
    }
    // UTIME_OMIT leaves the access time alone. The modification time is set in whole seconds.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(*stamp), 0}};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        throw JarError(ExitCode::WriteError, "Cannot set the time of the archive " + path);
    }
}

}  // namespace jar
