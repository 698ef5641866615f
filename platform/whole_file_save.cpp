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
// and putting the file in place takes it to the disk first.
bool WriteWhole(FileBeside& file, std::string_view text, const struct stat* old) {
    return (old == nullptr || fchmod(file.fd(), old->st_mode & 07777) == 0) && file.write(text) && file.putInPlace();
}

}  // namespace

SaveResult SaveWholeFile(const std::string& path, std::string_view text) {
    if (!NamesAFile(path)) return SaveResult::CannotCreate;
    const std::string target = WrittenPath(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !MayReplace(target, old)) return SaveResult::CannotCreate;
    FileBeside file(target);
    if (!file.isOpen()) return SaveResult::CannotCreate;
    return WriteWhole(file, text, exists ? &old : nullptr) ? SaveResult::Saved : SaveResult::Failed;
}

}  // namespace platform
