/*
 * Finds the files that selection masks name on disk, turns them into stored files, and writes
 * stored files back. FindDiskFiles expands each mask through FindForMask and CollectMatches into
 * paths, then maps each path to a stored name with StoredNameOf. ReadDiskFile adds data, statx
 * times, attributes and CRC. WriteDiskFile saves data and then reapplies the stored times and
 * read-only state. No state is kept between calls.
 */
#include "tools/jar32/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "platform/regular_file.h"
#include "tools/jar32/crc32.h"

namespace jar {
namespace {

// Splits at each '/', keeping empty parts between slashes and before a leading one, but giving
// none after a trailing one: "/a//b/" gives "", "a", "", "b", and an empty path gives no parts.
std::vector<std::string> NameParts(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) {
        parts.push_back(part);
    }
    return parts;
}

// Drops empty, "." and ".." parts rather than resolving them: "./src/../a.txt" becomes "src/a.txt"
// and "/home/u/x" becomes "home/u/x".
std::string StoredNameOf(const std::string& path, bool fullPath) {
    const std::string source = fullPath ? std::filesystem::absolute(path).string() : path;
    std::string stored;
    for (const std::string& part : NameParts(source)) {
        if (part.empty() || part == "." || part == "..") {
            continue;
        }
        stored += stored.empty() ? part : "/" + part;
    }
    return stored;
}

// An empty folder gives the bare name, so matches in the current folder get no "./" prefix; a
// folder ending in "/", as FindForMask passes it, gets no second slash.
std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : (folder.ends_with('/') ? folder + name : folder + "/" + name);
}

bool HasWildcard(const std::string& mask) {
    return mask.find_first_of("*?") != std::string::npos;
}

// Every matching file of a folder is added before recursion reaches its subfolders, which are
// walked depth first in name order. The pattern is matched against the entry's own name only.
void CollectMatches(const std::string& folder, const std::string& pattern, bool recurse,
                    std::vector<std::string>& found) {
    std::vector<platform::DirEntry> entries = platform::ListDirectory(folder.empty() ? "." : folder);
    std::sort(entries.begin(), entries.end(),
              [](const platform::DirEntry& a, const platform::DirEntry& b) { return a.name < b.name; });
    for (const platform::DirEntry& entry : entries) {
        if (!entry.directory && WildcardMatch(pattern, entry.name)) {
            found.push_back(JoinPath(folder, entry.name));
        }
    }
    if (!recurse) {
        return;
    }
    for (const platform::DirEntry& entry : entries) {
        if (entry.directory) {
            CollectMatches(JoinPath(folder, entry.name), pattern, recurse, found);
        }
    }
}

// A name given exactly selects what stands there unless it is a folder, as a mask
// does, so that a FIFO or a device named is reported as skipped, not passed over.
bool SelectableByName(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void FindForMask(const std::string& mask, bool recurse, std::vector<std::string>& found) {
    if (!HasWildcard(mask) && !recurse) {
        if (SelectableByName(mask)) {
            found.push_back(mask);
        }
        return;
    }
    const std::size_t slash = mask.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : mask.substr(0, slash + 1);
    CollectMatches(folder, mask.substr(folder.size()), recurse, found);
}

std::int64_t Seconds(const struct statx_timestamp& stamp) {
    return stamp.tv_sec;
}

// Read-only when the owner lacks write permission; hidden when the file name starts with ".".
std::uint32_t AttributesOf(const std::string& path, mode_t mode) {
    std::uint32_t attributes = 0;
    if ((mode & S_IWUSR) == 0) {
        attributes |= kAttributeReadOnly;
    }
    if (std::filesystem::path(path).filename().string().starts_with('.')) {
        attributes |= kAttributeHidden;
    }
    return attributes;
}

void ApplyStoredState(const std::string& path, const StoredFile& file) {
    // Both times are set in whole seconds; read-only clears the write bits of owner, group and
    // others and keeps the rest of the mode.
    const struct timespec times[2] = {{file.accessed, 0}, {file.modified, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
    if (file.attributes & kAttributeReadOnly) {
        struct stat info {};
        if (stat(path.c_str(), &info) == 0) {
            chmod(path.c_str(), info.st_mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH));
        }
    }
}

}  // namespace

std::vector<DiskFile> FindDiskFiles(const Selection& selection, const Options& options) {
    const std::vector<std::string> masks = selection.everything ? std::vector<std::string>{"*"} : selection.masks;
    std::vector<std::string> paths;
    for (const std::string& mask : masks) {
        FindForMask(mask, options.recurse, paths);
    }
    std::vector<DiskFile> files;
    std::unordered_set<std::string> seen;
    for (const std::string& path : paths) {
        std::string stored = StoredNameOf(path, options.fullPath);
        // The first path for each stored name wins: "a.txt" and "./a.txt" both store "a.txt", so
        // the second is dropped.
        if (seen.insert(stored).second) {
            files.push_back({path, std::move(stored)});
        }
    }
    return files;
}

bool SkipNamesWithLineBreaks(std::vector<DiskFile>& files) {
    return std::erase_if(files, [](const DiskFile& file) {
        if (file.storedName.find_first_of("\r\n") == std::string::npos) {
            return false;
        }
        std::string shown;
        for (const char c : file.storedName) {
            shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
        }
        std::cerr << "Skipping " << shown << ": a name with a line break cannot be listed.\n";
        return true;
    }) > 0;
}

std::optional<StoredFile> ReadDiskFile(const DiskFile& disk) {
    struct statx info {};
    std::optional<std::string> data = platform::ReadRegularFile(disk.path);
    if (!data || statx(AT_FDCWD, disk.path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) {
        return std::nullopt;
    }
    StoredFile file;
    file.name = disk.storedName;
    file.data = std::move(*data);
    file.modified = Seconds(info.stx_mtime);
    file.accessed = Seconds(info.stx_atime);
    // Without a birth time from the file system, the creation time falls back to the modification
    // time.
    file.created = (info.stx_mask & STATX_BTIME) ? Seconds(info.stx_btime) : file.modified;
    file.attributes = AttributesOf(disk.path, info.stx_mode);
    file.crc = Crc32(file.data);
    return file;
}

platform::SaveResult WriteDiskFile(const std::string& path, const StoredFile& file) {
    const platform::SaveResult result = platform::SaveWholeFile(path, file.data);
    // Times and mode are applied only to a file that was saved.
    if (result == platform::SaveResult::Saved) {
        ApplyStoredState(path, file);
    }
    return result;
}

bool SkippedAsNoRegularFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Nothing at the path, as for a new target, or a regular file, links followed, gives false.
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return false;
    std::cerr << "Skipping " << path << ": it is no regular file.\n";
    return true;
}

bool SafeStoredName(const std::string& name) {
    const std::vector<std::string> parts = NameParts(name);
    // The ends_with check is needed because NameParts gives no empty part after a trailing "/";
    // "a/../b" and "./a" are refused, "a/b" passes.
    return !name.empty() && !name.starts_with('/') && !name.ends_with('/') &&
           std::none_of(parts.begin(), parts.end(),
                        [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
}

}  // namespace jar
