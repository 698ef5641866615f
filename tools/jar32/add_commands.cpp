// Commands that put files from disk into the archive: a, ac, f, m, u.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/files.h"
#include "tools/jar32/archive_access.h"
#include "tools/jar32/chapters.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/disk_files.h"

namespace jar {
namespace {

enum class AddRule {
    Always,         // a, m
    NewOrNewer,     // u
    ExistingNewer,  // f
};

std::optional<std::size_t> VersionIn(const Archive& archive, const std::string& name, std::uint32_t chapter) {
    for (std::size_t i = 0; i < archive.files.size(); ++i) {
        if (archive.files[i].name == name && Covers(archive.files[i], chapter)) {
            return i;
        }
    }
    return std::nullopt;
}

bool SamePath(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

struct SelectedFile {
    std::string path;
    StoredFile file;
};

// The files of the selection other than the archive itself, read from disk; a file
// that cannot be read is reported and makes the result a warning.
std::vector<SelectedFile> ReadSelectedFiles(const Request& request, ExitCode& result) {
    std::vector<SelectedFile> files;
    const std::vector<DiskFile> found = FindDiskFiles(ReadSelection(request.arguments), request.options);
    for (const DiskFile& disk : found) {
        if (SamePath(disk.path, request.archive)) {
            continue;
        }
        if (std::optional<StoredFile> file = ReadDiskFile(disk)) {
            files.push_back({disk.path, std::move(*file)});
        } else {
            std::cerr << "Cannot read " << disk.path << '\n';
            result = ExitCode::Warning;
        }
    }
    if (found.empty()) {
        std::cerr << "No files found.\n";
        result = ExitCode::Warning;
    }
    return files;
}

// Puts the file into the current chapter when the rule lets it; a version already in
// that chapter is replaced.
bool Store(Archive& archive, StoredFile file, std::uint32_t chapter, AddRule rule) {
    const std::optional<std::size_t> index = VersionIn(archive, file.name, chapter);
    if (rule == AddRule::ExistingNewer && !index) {
        return false;
    }
    if (rule != AddRule::Always && index && file.modified <= archive.files[*index].modified) {
        return false;
    }
    if (index) {
        RemoveFromLastChapter(archive, *index);
    }
    file.firstChapter = chapter;
    file.lastChapter = chapter;
    archive.files.push_back(std::move(file));
    return true;
}

ExitCode AddWith(const Request& request, Archive archive, AddRule rule, bool moveFiles) {
    ExitCode result = ExitCode::Success;
    const std::int64_t now = Now();
    const std::uint32_t chapter = EnsureCurrentChapter(archive, now);
    std::vector<std::string> storedPaths;
    for (SelectedFile& selected : ReadSelectedFiles(request, result)) {
        const std::string name = selected.file.name;
        if (Store(archive, std::move(selected.file), chapter, rule)) {
            std::cout << "Adding " << name << '\n';
            storedPaths.push_back(selected.path);
        }
    }
    TouchChapter(archive, chapter, now);
    SaveArchive(request, archive);
    if (moveFiles) {
        std::for_each(storedPaths.begin(), storedPaths.end(), platform::DeleteFile);
    }
    return result;
}

bool Unchanged(const StoredFile& stored, const StoredFile& disk) {
    return stored.data.size() == disk.data.size() && stored.crc == disk.crc && stored.modified == disk.modified;
}

}  // namespace

ExitCode AddFiles(const Request& request) {
    return AddWith(request, LoadOrCreateArchive(request), AddRule::Always, false);
}

ExitCode MoveFiles(const Request& request) {
    return AddWith(request, LoadOrCreateArchive(request), AddRule::Always, true);
}

ExitCode UpdateFiles(const Request& request) {
    return AddWith(request, LoadOrCreateArchive(request), AddRule::NewOrNewer, false);
}

ExitCode FreshenFiles(const Request& request) {
    return AddWith(request, ReadArchive(request.archive), AddRule::ExistingNewer, false);
}

// The new chapter holds the selected files as they are now: a file unchanged since
// the chapter before extends its version's range, any other gets a new version.
ExitCode AddChapter(const Request& request) {
    ExitCode result = ExitCode::Success;
    Archive archive = LoadOrCreateArchive(request);
    const std::uint32_t previous = CurrentChapter(archive);
    const std::uint32_t chapter = OpenNewChapter(archive, Now());
    for (SelectedFile& selected : ReadSelectedFiles(request, result)) {
        StoredFile& file = selected.file;
        const std::optional<std::size_t> index =
            previous == 0 ? std::nullopt : VersionIn(archive, file.name, previous);
        if (index && Unchanged(archive.files[*index], file)) {
            archive.files[*index].lastChapter = chapter;
            continue;
        }
        std::cout << "Adding " << file.name << '\n';
        file.firstChapter = chapter;
        file.lastChapter = chapter;
        archive.files.push_back(std::move(file));
    }
    SaveArchive(request, archive);
    return result;
}

}  // namespace jar
