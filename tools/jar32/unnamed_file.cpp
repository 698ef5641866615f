#include "tools/jar32/unnamed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/regular_file.h"

namespace jar {
namespace {

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

}  // namespace

// The mode is the one a plain create gives: 0666 less the umask.
UnnamedFile::UnnamedFile(const std::string& path)
    : path_(path), fd_(open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)) {}

UnnamedFile::~UnnamedFile() {
    if (fd_ >= 0) close(fd_);
}

std::string UnnamedFile::openName() const { return platform::DescriptorPath(fd_); }

// A link never replaces a name that stands, whatever came there meanwhile.
bool UnnamedFile::takeName() {
    return isOpen() && linkat(AT_FDCWD, openName().c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

}  // namespace jar
