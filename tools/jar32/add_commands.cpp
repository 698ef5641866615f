// Commands that put files from disk into the archive: a, ac, f, m, u.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unordered_map>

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

// The place in the archive's list of each name's version in one chapter, so that
// every added file finds its stored version by name.
using ChapterVersions = std::unordered_map<std::string, std::size_t>;

ChapterVersions VersionsIn(const Archive& archive, std::uint32_t chapter) {
    ChapterVersions versions;
    for (std::size_t i = 0; i < archive.files.size(); ++i) {
        if (Covers(archive.files[i], chapter)) {
            versions.emplace(archive.files[i].name, i);
        }
    }
    return versions;
}

std::optional<std::size_t> Find(const ChapterVersions& versions, const std::string& name) {
    const auto found = versions.find(name);
    return found == versions.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

std::filesystem::path RealPath(const std::string& path) {
    std::error_code error;
    return std::filesystem::weakly_canonical(path, error);
}

struct SelectedFile {
    std::string path;
    StoredFile file;
};

// The files of the selection other than the archive itself, read from disk; a file
// that cannot be read is reported and makes the result a warning. A selection that
// finds no file ends the run as a warning before the archive is made or changed.
std::vector<SelectedFile> ReadSelectedFiles(const Request& request, ExitCode& result) {
    std::vector<DiskFile> found = FindDiskFiles(ReadSelection(request.arguments), request.options);
    if (SkipNamesWithLineBreaks(found)) {
        result = ExitCode::Warning;
    }
    if (found.empty()) {
        throw JarError(ExitCode::Warning, "No files found.");
    }
    const std::filesystem::path archive = RealPath(request.archive);
    std::vector<SelectedFile> files;
    for (const DiskFile& disk : found) {
        if (RealPath(disk.path) == archive) {
            continue;
        }
        if (std::optional<StoredFile> file = ReadDiskFile(disk)) {
            files.push_back({disk.path, std::move(*file)});
        } else {
            std::cerr << "Cannot read " << disk.path << '\n';
            result = ExitCode::Warning;
        }
    }
    return files;
}

// Puts the file into the current chapter when the rule lets it; a version already in
// that chapter is replaced.
bool Store(Archive& archive, ChapterVersions& versions, StoredFile file, std::uint32_t chapter, AddRule rule) {
    const std::optional<std::size_t> index = Find(versions, file.name);
    if (rule == AddRule::ExistingNewer && !index) {
        return false;
    }
    if (rule != AddRule::Always && index && file.modified <= archive.files[*index].modified) {
        return false;
    }
    if (index) {
        TakeOutOfLastChapter(archive.files[*index]);
    }
    file.firstChapter = chapter;
    file.lastChapter = chapter;
    versions.insert_or_assign(file.name, archive.files.size());
    archive.files.push_back(std::move(file));
    return true;
}

ExitCode AddWith(const Request& request, Archive archive, AddRule rule, bool moveFiles) {
    ExitCode result = ExitCode::Success;
    const std::int64_t now = Now();
    std::vector<SelectedFile> selectedFiles = ReadSelectedFiles(request, result);
    const std::uint32_t chapter = EnsureCurrentChapter(archive, now);
    ChapterVersions versions = VersionsIn(archive, chapter);
    std::vector<std::string> storedPaths;
    for (SelectedFile& selected : selectedFiles) {
        const std::string name = selected.file.name;
        if (Store(archive, versions, std::move(selected.file), chapter, rule)) {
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
    std::vector<SelectedFile> selectedFiles = ReadSelectedFiles(request, result);
    const std::uint32_t previous = CurrentChapter(archive);
    const ChapterVersions versions = VersionsIn(archive, previous);
    const std::uint32_t chapter = OpenNewChapter(archive, Now());
    for (SelectedFile& selected : selectedFiles) {
        StoredFile& file = selected.file;
        const std::optional<std::size_t> index = Find(versions, file.name);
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
