// The place a write through a name lands, found one name at a time from a folder
// held open, each link read and judged where it stands, so that what is judged is
// what is followed.

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

#include "platform/new_file.h"

namespace platform {
namespace {

// As many links as the system follows in one path before it gives up.
constexpr int kMostLinks = 40;

// The names of a path, in order. A path that ends in "/" names a folder: an empty
// name stands last for it, which no file can take.
void PutInFront(std::deque<std::string>& names, const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
        if (slash > start) parts.push_back(path.substr(start, slash - start));
    }
    parts.push_back(path.substr(start));
    names.insert(names.begin(), parts.begin(), parts.end());
}

Descriptor OpenFolder(int at, const char* name) {
    return Descriptor(openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The rule of the system's protection of links in shared folders.
bool MayFollow(const Descriptor& folder, const struct stat& link) {
    struct stat info {};
    if (fstat(folder.get(), &info) != 0) return false;
    const bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == info.st_uid;
}

std::optional<std::string> LinkText(const Descriptor& folder, const std::string& name) {
    char text[PATH_MAX];
    const ssize_t length = readlinkat(folder.get(), name.c_str(), text, sizeof text);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) return std::nullopt;
    return std::string(text, static_cast<std::size_t>(length));
}

// What a truncating open would have refused: a file that may not be written, a
// folder or a device.
SaveResult JudgeOld(const WrittenPlace& place) {
    if (!place.old) return SaveResult::Saved;
    if (S_ISDIR(place.old->st_mode)) return WithError(SaveResult::CannotCreate, EISDIR);
    if (!S_ISREG(place.old->st_mode)) return SaveResult::CannotCreate;
    const bool writable = faccessat(place.folder.get(), place.name.c_str(), W_OK, AT_EACCESS) == 0;
    return writable ? SaveResult::Saved : WithError(SaveResult::CannotCreate, errno);
}

// The refusal with the error number of the call that just failed.
SaveResult Refused() { return WithError(SaveResult::CannotCreate, errno); }

}  // namespace

SaveResult FindWrittenPlace(const std::string& path, WrittenPlace& place) {
    if (path.empty()) return SaveResult::CannotCreate;
    std::deque<std::string> names;
    PutInFront(names, path);
    Descriptor folder = OpenFolder(AT_FDCWD, path.front() == '/' ? "/" : ".");
    int linksLeft = kMostLinks;
    while (folder.isOpen() && !names.empty()) {
        const std::string name = names.front();
        names.pop_front();
        const bool last = names.empty();
        if (name.empty() || name == "." || name == "..") {
            if (last) return SaveResult::CannotCreate;
            if (name == "..") folder = OpenFolder(folder.get(), "..");
            continue;
        }
        struct stat info {};
        if (fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (!last || errno != ENOENT) return Refused();
            place = {std::move(folder), name, std::nullopt};
            return SaveResult::Saved;
        }
        if (S_ISLNK(info.st_mode)) {
            if (!MayFollow(folder, info)) return SaveResult::UnsafeLink;
            const std::optional<std::string> text = LinkText(folder, name);
            if (!text || text->empty() || --linksLeft < 0) return SaveResult::CannotCreate;
            PutInFront(names, *text);
            if (text->front() == '/') folder = OpenFolder(AT_FDCWD, "/");
        } else if (last) {
            place = {std::move(folder), name, info};
            return JudgeOld(place);
        } else {
            folder = OpenFolder(folder.get(), name.c_str());
        }
    }
    return Refused();
}

}  // namespace platform
