// Listing a folder with the attributes in Windows terms: read-only from the file mode,
// hidden for a name that starts with "." (the Linux habit for a hidden file); system
// and archive are never set, as Linux files have neither.

#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string_view>

namespace platform {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

DirEntry MakeEntry(const std::string& name, const struct stat& info) {
    const bool directory = S_ISDIR(info.st_mode);
    return {.name = name,
            .size = directory ? 0 : static_cast<std::int64_t>(info.st_size),
            .modified = info.st_mtime,
            .directory = directory,
            .readOnly = (info.st_mode & S_IWUSR) == 0,
            .hidden = name.front() == '.',
            .system = false,
            .archive = false};
}

}  // namespace

std::vector<DirEntry> ListDirectory(const std::string& folder) {
    std::vector<DirEntry> entries;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) return entries;
    while (const dirent* item = readdir(dir.get())) {
        const std::string name = item->d_name;
        struct stat info {};
        if (IsDotEntry(name) || stat((folder + "/" + name).c_str(), &info) != 0) continue;
        entries.push_back(MakeEntry(name, info));
    }
    return entries;
}

}  // namespace platform
