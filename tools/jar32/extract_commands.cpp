// Commands that write stored files to disk: e (into one folder) and x (with their
// stored paths). Both take the versions of the current chapter, or of the chapter
// -jb chooses.
#include <filesystem>
#include <iostream>

#include "platform/files.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/chapter_choice.h"
#include "tools/jar32/chapters.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/disk_files.h"
#include "tools/jar32/file_choice.h"
#include "tools/jar32/output_place.h"
#include "tools/jar32/write_failure.h"

namespace jar {
namespace {

// The name below the output folder: the stored path, or the last part alone.
std::string NameInFolder(const StoredFile& file, bool withPaths) {
    // Without paths only the last part is kept: "dir/sub/a.txt" becomes "a.txt".
    return withPaths ? file.name : std::filesystem::path(file.name).filename().string();
}

ExitCode ExtractOne(const Request& request, const StoredFile& file, bool withPaths) {
    const std::string& folder = request.options.outputFolder;
    // The name is checked first, so an unsafe one is skipped even when its data is damaged.
    if (!SafeStoredName(file.name) || !StaysInsideFolder(folder, NameInFolder(file, withPaths))) {
        std::cerr << "Skipping " << file.name << ": the name leads outside the output folder.\n";
        return ExitCode::Warning;
    }
    // The CRC is checked before the target is touched, so a damaged file leaves what stands on
    // disk.
    if (!DataIntact(file)) {
        std::cerr << "CRC error in " << file.name << '\n';
        return ExitCode::CrcError;
    }
    const std::string target = (std::filesystem::path(folder) / NameInFolder(file, withPaths)).string();
    if (SkippedAsNoRegularFile(target)) return ExitCode::Warning;
    // -n is checked before -y: with both given, an existing file is skipped with success rather
    // than overwritten.
    if (platform::FileExists(target) && request.options.newOnly) {
        std::cout << "Skipping " << target << ": it exists (-n extracts new files only).\n";
        return ExitCode::Success;
    }
    if (platform::FileExists(target) && !request.options.assumeYes) {
        std::cerr << "Skipping " << target << ": it exists (-y overwrites).\n";
        return ExitCode::Warning;
    }
    std::error_code error;
    // A folder that cannot be made is not reported here; the save that follows fails and reports
    // the write error.
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), error);
    if (const platform::SaveResult result = WriteDiskFile(target, file); result != platform::SaveResult::Saved) {
        std::cerr << CannotWriteText(target, result) << '\n';
        return ExitCode::WriteError;
    }
    std::cout << "Extracting " << file.name << '\n';
    return ExitCode::Success;
}

// A file is extracted when its versions cover the chapter and its name and date are chosen; each
// file's outcome is passed to Worse with the result so far, and the command continues after a
// failed file, giving a warning when nothing matched.
ExitCode ExtractWith(const Request& request, bool withPaths) {
    const Archive archive = OpenArchive(request);
    const FileChoice choice =
        ChoiceOf(request.options, ExactNamesAlone(ReadSelection(request.arguments), archive.files));
    const std::uint32_t chapter = ChosenChapter(request.options, archive);
    ExitCode result = ExitCode::Success;
    bool found = false;
    for (const StoredFile& file : archive.files) {
        if (Covers(file, chapter) && ChoosesVersion(choice, file)) {
            found = true;
            result = Worse(result, ExtractOne(request, file, withPaths));
        }
    }
    if (!found) {
        std::cerr << "No files found.\n";
        return ExitCode::Warning;
    }
    return result;
}

}  // namespace

// e: every file goes straight into the output folder, its stored folders dropped.
ExitCode ExtractFiles(const Request& request) {
    return ExtractWith(request, false);
}

ExitCode ExtractFullPath(const Request& request) {
    return ExtractWith(request, true);
}

}  // namespace jar
