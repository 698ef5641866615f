// Judged by lstat: a link there is refused, never followed, since whoever made
// it chose where it leads.

#include "platform/own_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {
namespace {

OwnFolder Judge(const struct stat& info) {
    if (!S_ISDIR(info.st_mode)) return OwnFolder::NotAFolder;
    if (info.st_uid != geteuid()) return OwnFolder::OtherOwner;
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return OwnFolder::OpenToOthers;
    return OwnFolder::Ready;
}

}  // namespace

// A folder that another user makes between the look and the mkdir makes mkdir
// fail with EEXIST; the second look then judges that folder.
OwnFolder MakeOwnFolder(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0) return Judge(info);
    if (errno != ENOENT) return OwnFolder::CannotCreate;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return OwnFolder::CannotCreate;
    if (lstat(path.c_str(), &info) != 0) return OwnFolder::CannotCreate;
    return Judge(info);
}

std::string UserTempFolder(const std::string& stem) {
    return TempDirectory() + "/" + stem + "-" + std::to_string(geteuid());
}

}  // namespace platform
