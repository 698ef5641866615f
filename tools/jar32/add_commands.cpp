// Commands that put files from disk into the archive: a, ac, f, m, u.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unordered_map>

#include "platform/files.h"
#include "tools/jar32/after_test.h"
#include "tools/jar32/archive_access.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/chapters.h"
#include "tools/jar32/comment_files.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/disk_files.h"
#include "tools/jar32/file_choice.h"

namespace jar {
namespace {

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

struct SelectedFile {
    std::string path;
    StoredFile file;
};

// The extension sorts first, then the whole name.
std::pair<std::string, std::string> ExtensionKey(const SelectedFile& selected) {
    const std::string& name = selected.file.name;
    return {std::filesystem::path(name).extension().string(), name};
}

void SortAsAsked(std::vector<SelectedFile>& files, SortOrder order) {
    if (order == SortOrder::Name) {
        std::stable_sort(files.begin(), files.end(),
                         [](const SelectedFile& a, const SelectedFile& b) { return a.file.name < b.file.name; });
    } else if (order == SortOrder::Extension) {
        std::stable_sort(files.begin(), files.end(), [](const SelectedFile& a, const SelectedFile& b) {
            return ExtensionKey(a) < ExtensionKey(b);
        });
    }
}

// The files of the selection that the exclusions, dates and attributes leave, other
// than the archive itself and the new files its writer left beside it, read from
// disk; a file that cannot be read is reported and makes the result a warning. A
// selection that finds no file ends the run as a warning before the archive is made
// or changed.
std::vector<SelectedFile> ReadSelectedFiles(const Request& request, ExitCode& result) {
    const FileChoice choice = ChoiceOf(request.options, ReadSelection(request.arguments));
    const std::filesystem::path archive = RealPath(request.archive);
    std::vector<DiskFile> found = FindDiskFiles(choice.names, request.options);
    const bool skipped = SkipNamesWithLineBreaks(found);
    std::vector<SelectedFile> files;
    for (const DiskFile& disk : found) {
        if (!LeavesIn(choice, disk.storedName) || RealPath(disk.path) == archive ||
            IsNewFileOfArchive(request.archive, disk.path)) {
            continue;
        }
        if (std::optional<StoredFile> file = ReadDiskFile(disk)) {
            if (ChoosesDiskFile(choice, *file)) {
                files.push_back({disk.path, std::move(*file)});
            }
        } else {
            std::cerr << "Cannot read " << disk.path << '\n';
            result = ExitCode::Warning;
        }
    }
    if (files.empty() && result == ExitCode::Success) {
        throw JarError(ExitCode::Warning, "No files found.");
    }
    if (skipped) {
        result = ExitCode::Warning;
    }
    SortAsAsked(files, request.options.sort);
    return files;
}

bool Unchanged(const StoredFile& stored, const StoredFile& disk) {
    return stored.data.size() == disk.data.size() && stored.crc == disk.crc && stored.modified == disk.modified;
}

// Whether the rule stores the file on disk, given its version in the chapter.
bool Wanted(ChangeRule rule, const StoredFile* stored, const StoredFile& disk) {
    switch (rule) {
        case ChangeRule::Always:
            return true;
        case ChangeRule::NewOnly:
            return stored == nullptr;
        case ChangeRule::NewOrNewer:
            return stored == nullptr || disk.modified > stored->modified;
        case ChangeRule::NewOrDifferent:
            return stored == nullptr || !Unchanged(*stored, disk);
        case ChangeRule::ExistingNewer:
            return stored != nullptr && disk.modified > stored->modified;
        case ChangeRule::ExistingDifferent:
            return stored != nullptr && !Unchanged(*stored, disk);
    }
    return false;
}

// Puts the file into the current chapter when the rule lets it; a version already in
// that chapter is replaced.
bool Store(Archive& archive, ChapterVersions& versions, StoredFile file, std::uint32_t chapter, ChangeRule rule) {
    const std::optional<std::size_t> index = Find(versions, file.name);
    if (!Wanted(rule, index ? &archive.files[*index] : nullptr, file)) {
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

ExitCode AddWith(const Request& request, Archive archive, ChangeRule defaultRule, bool moveFiles) {
    ExitCode result = ExitCode::Success;
    const std::int64_t now = Now();
    const Comments comments = ReadComments(request.options);
    std::vector<SelectedFile> selectedFiles = ReadSelectedFiles(request, result);
    const std::uint32_t chapter = EnsureCurrentChapter(archive, now);
    ChapterVersions versions = VersionsIn(archive, chapter);
    std::vector<JustStored> stored;
    for (SelectedFile& selected : selectedFiles) {
        const std::string name = selected.file.name;
        if (comments.file) {
            selected.file.comment = *comments.file;
        }
        if (Store(archive, versions, std::move(selected.file), chapter, request.options.changeRule.value_or(defaultRule))) {
            std::cout << "Adding " << name << '\n';
            stored.push_back({selected.path, name});
        }
    }
    TouchChapter(archive, chapter, now);
    PutArchiveComments(comments, archive, chapter);
    SaveArchive(request, archive);
    TestJustStored(request, chapter, stored);
    if (moveFiles) {
        for (const JustStored& file : stored) {
            platform::DeleteFile(file.path);
        }
    }
    return result;
}

}  // namespace

ExitCode AddFiles(const Request& request) {
    return AddWith(request, LoadOrCreateArchive(request), ChangeRule::Always, false);
}

ExitCode MoveFiles(const Request& request) {
    return AddWith(request, LoadOrCreateArchive(request), ChangeRule::Always, true);
}

ExitCode UpdateFiles(const Request& request) {
    return AddWith(request, LoadOrCreateArchive(request), ChangeRule::NewOrNewer, false);
}

ExitCode FreshenFiles(const Request& request) {
    return AddWith(request, OpenArchive(request), ChangeRule::ExistingNewer, false);
}

// The new chapter holds the selected files as they are now: a file unchanged since
// the chapter before extends its version's range, any other gets a new version.
ExitCode AddChapter(const Request& request) {
    ExitCode result = ExitCode::Success;
    Archive archive = LoadOrCreateArchive(request);
    const Comments comments = ReadComments(request.options);
    std::vector<SelectedFile> selectedFiles = ReadSelectedFiles(request, result);
    const std::uint32_t previous = CurrentChapter(archive);
    const ChapterVersions versions = VersionsIn(archive, previous);
    const std::uint32_t chapter = OpenNewChapter(archive, Now());
    std::vector<JustStored> stored;
    for (SelectedFile& selected : selectedFiles) {
        StoredFile& file = selected.file;
        if (comments.file) {
            file.comment = *comments.file;
        }
        const std::optional<std::size_t> index = Find(versions, file.name);
        if (index && Unchanged(archive.files[*index], file) && !comments.file) {
            archive.files[*index].lastChapter = chapter;
            continue;
        }
        std::cout << "Adding " << file.name << '\n';
        stored.push_back({selected.path, file.name});
        file.firstChapter = chapter;
        file.lastChapter = chapter;
        archive.files.push_back(std::move(file));
    }
    PutArchiveComments(comments, archive, chapter);
    SaveArchive(request, archive);
    TestJustStored(request, chapter, stored);
    return result;
}

}  // namespace jar
