#include "tools/jar32/archive_access.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "platform/files.h"
#include "tools/jar32/after_test.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/archive_stamp.h"
#include "tools/jar32/chapters.h"

namespace jar {
namespace {

int LockedOpen(const std::string& path, int flags, int lock) {
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    while (flock(fd, lock) != 0 && errno == EINTR) {
    }
    return fd;
}

bool StillAt(const std::string& path, int fd) {
    struct stat named {}, held {};
    if (stat(path.c_str(), &named) != 0) return errno == ENOENT && fd < 0;
    return fstat(fd, &held) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

// Absolute first: of a name that does not exist yet, weakly_canonical keeps the
// form it was given.
std::filesystem::path RealPath(const std::string& path) {
    std::error_code error;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
}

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

// The lock is taken on what the name leads to and then checked to be what it
// still leads to: a run that replaced the archive meanwhile has put a new file at
// the name, and the lock on the old one holds nothing. A reader finds nothing to
// wait for where no archive is.
ArchiveLock::ArchiveLock(const std::string& archive, Use use) {
    const int lock = use == Use::Changes ? LOCK_EX : LOCK_SH;
    for (;;) {
        fd_ = LockedOpen(archive, O_RDONLY, lock);
        if (fd_ < 0 && errno == ENOENT && use == Use::Reads) return;
        if (fd_ < 0 && errno == ENOENT) {
            const int folder = LockedOpen(FolderOf(archive), O_RDONLY | O_DIRECTORY, lock);
            if (folder < 0 || StillAt(archive, -1)) {
                fd_ = folder;
                return;
            }
            close(folder);
            continue;
        }
        if (fd_ < 0 || StillAt(archive, fd_)) return;
        close(fd_);
    }
}

ArchiveLock::~ArchiveLock() {
    if (fd_ >= 0) close(fd_);
}

bool IsNewFileOfArchive(const std::string& archive, const std::string& path) {
    const std::filesystem::path target = RealPath(archive);
    const std::filesystem::path file = RealPath(path);
    return file.parent_path() == target.parent_path() &&
           platform::IsNewFileNameFor(file.filename().string(), target.filename().string());
}

}  // namespace jar
