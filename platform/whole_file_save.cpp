// Saving a whole file through a new file beside it, so that a full disk, a file
// size limit or a crash part-way leaves the old file as it was.

#include "platform/files.h"
#include "platform/new_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The file a write through path reaches: the end of its links, or path itself
// while there is no file yet.
std::string WrittenPath(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// A name that ends in no file name (empty, or a folder's trailing "/") names no
// file that an open could create.
bool NamesAFile(const std::string& path) {
    return !path.empty() && path.back() != '/';
}

// What a truncating open would have refused: a file that may not be written, a
// folder or a device.
bool MayReplace(const std::string& path, const struct stat& old) {
    return S_ISREG(old.st_mode) && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// There is no buffer of our own to flush: every byte goes to the system at once,
// and fsync takes it to the disk.
bool WriteToDisk(int fd, std::string_view text, const struct stat* old) {
    return (old == nullptr || fchmod(fd, old->st_mode & 07777) == 0) && WriteAll(fd, text) && fsync(fd) == 0;
}

}  // namespace

SaveResult SaveWholeFile(const std::string& path, std::string_view text) {
    if (!NamesAFile(path)) return SaveResult::CannotCreate;
    const std::string target = WrittenPath(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !MayReplace(target, old)) return SaveResult::CannotCreate;
    std::string fresh;
    const int fd = CreateFileBeside(target, fresh);
    if (fd < 0) return SaveResult::CannotCreate;
    const bool written = WriteToDisk(fd, text, exists ? &old : nullptr);
    const bool closed = close(fd) == 0;
    if (written && closed && rename(fresh.c_str(), target.c_str()) == 0) return SaveResult::Saved;
    unlink(fresh.c_str());
    return SaveResult::Failed;
}

}  // namespace platform
