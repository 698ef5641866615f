// The attributes are read through a descriptor of the old file that opens nothing
// (O_PATH), so that one this user may not read still shows them; the mode comes
// last, since setting an access list rewrites the group bits of the mode.
#include "platform/file_attributes.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/regular_file.h"

namespace platform {
namespace {

// A list or value read with the two calls the system asks for: one for the size,
// one for the bytes; read again when it grew meanwhile. Nothing on a file system
// without extended attributes.
template <typename Read>
std::optional<std::string> ReadSized(Read read) {
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return errno == ENOTSUP || errno == ENODATA ? std::optional<std::string>("") : std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0) return bytes.substr(0, static_cast<std::size_t>(got));
        if (errno != ERANGE) return std::nullopt;
    }
}

std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = list.find('\0', start);
        names.push_back(list.substr(start, end - start));
        start = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
}

struct Attributes {
    std::vector<std::string> names;
    std::string path;  // reads them, or empty for the descriptor's own
    int fd;

    std::optional<std::string> value(const std::string& name) const {
        return ReadSized([&](char* bytes, std::size_t size) {
            return path.empty() ? fgetxattr(fd, name.c_str(), bytes, size)
                                : getxattr(path.c_str(), name.c_str(), bytes, size);
        });
    }
};

std::optional<Attributes> AttributesOf(const std::string& path, int fd) {
    const std::optional<std::string> list = ReadSized([&](char* bytes, std::size_t size) {
        return path.empty() ? flistxattr(fd, bytes, size) : listxattr(path.c_str(), bytes, size);
    });
    if (!list) return std::nullopt;
    return Attributes{Names(*list), path, fd};
}

bool Has(const Attributes& file, const std::string& name) {
    return std::find(file.names.begin(), file.names.end(), name) != file.names.end();
}

bool SameValue(const Attributes& file, const std::string& name, const std::string& value) {
    if (!Has(file, name)) return false;
    const std::optional<std::string> now = file.value(name);
    return now && *now == value;
}

// Sets what differs and removes what the old file lacks (an access list taken from
// the folder's default, say); a value already there, such as a security label the
// system gave, is left alone.
bool TakeAttributes(const Attributes& old, const Attributes& made, int fd) {
    for (const std::string& name : old.names) {
        const std::optional<std::string> value = old.value(name);
        if (!value) return false;
        if (!SameValue(made, name, *value) && fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    for (const std::string& name : made.names) {
        if (!Has(old, name) && fremovexattr(fd, name.c_str()) != 0) return false;
    }
    return true;
}

}  // namespace

bool TakeOldFileState(const WrittenPlace& place, int fd) {
    const struct stat& old = *place.old;
    const bool owner = fchown(fd, old.st_uid, static_cast<gid_t>(-1)) == 0;
    const bool group = fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    if (!owner || !group) return false;
    const Descriptor oldFile(openat(place.folder.get(), place.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!oldFile.isOpen()) return false;
    const std::optional<Attributes> oldAttributes = AttributesOf(DescriptorPath(oldFile.get()), -1);
    const std::optional<Attributes> made = AttributesOf("", fd);
    return oldAttributes && made && TakeAttributes(*oldAttributes, *made, fd) && fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace platform
