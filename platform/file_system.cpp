// File and folder queries, the current folder and the single drive of this system.

#include "platform/environment.h"
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The one drive letter reported; no call changes it.
constexpr char kOnlyDrive = 'C';

// stat follows links, so a link reports its target's type; false when either is missing.
bool StatMode(const std::string& path, mode_t& mode) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    mode = info.st_mode;
    return true;
}

}  // namespace

std::string CurrentDirectory() {
    std::error_code error;
    // This overload gives an empty path instead of throwing when the folder cannot be read.
    return std::filesystem::current_path(error).string();
}

bool SetCurrentDirectory(const std::string& folder) { return chdir(folder.c_str()) == 0; }

int DriveCount() { return 1; }

bool SetCurrentDrive(char) { return true; }

char CurrentDrive() { return kOnlyDrive; }

bool FileExists(const std::string& path) {
    mode_t mode = 0;
    return StatMode(path, mode) && S_ISREG(mode);
}

bool DirectoryExists(const std::string& path) {
    mode_t mode = 0;
    return StatMode(path, mode) && S_ISDIR(mode);
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

// Mode 0777 less the umask.
bool CreateDirectory(const std::string& path) { return mkdir(path.c_str(), 0777) == 0; }

std::int64_t FileSize(const std::string& path) {
    struct stat info {};
    // A folder or other non-regular file gives -1, not its stat size.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<std::int64_t>(info.st_size);
}

std::string TempDirectory() {
    for (const char* name : {"TEMP", "TMPDIR"}) {
        // Names are looked up without regard to case, so Temp counts as TEMP; an empty value falls
        // through to the next name.
        const std::string value = GetEnv(name).value_or("");
        if (!value.empty()) return value;
    }
    return "/tmp";
}

}  // namespace platform
