// Commands that look after the archive as a whole: c (comment), rh (recover
// header), sl (scan locked files), t (test), y (copy).
#include <cctype>
#include <filesystem>
#include <iostream>

#include "platform/files.h"
#include "tools/jar32/archive_access.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/selection.h"
#include "tools/jar32/disk_files.h"

namespace jar {
namespace {

bool IsNul(const std::string& name) {
    return name.size() == 3 && std::toupper(static_cast<unsigned char>(name[0])) == 'N' &&
           std::toupper(static_cast<unsigned char>(name[1])) == 'U' &&
           std::toupper(static_cast<unsigned char>(name[2])) == 'L';
}

}  // namespace

// With -z the comment comes from the file named (-zNUL removes it); without, the
// comment is shown.
ExitCode CommentArchive(const Request& request) {
    Archive archive = ReadArchive(request.archive);
    if (!request.options.commentFile) {
        std::cout << archive.comment << '\n';
        return ExitCode::Success;
    }
    const std::string& source = *request.options.commentFile;
    archive.comment = IsNul(source) ? std::string() : ReadWholeFile(source, "comment file");
    SaveArchive(request, archive);
    return ExitCode::Success;
}

// An archive that reads whole needs no recovery; a damaged one ends with the code
// of its damage.
ExitCode RecoverHeader(const Request& request) {
    ReadArchive(request.archive);
    std::cout << "The archive header is intact: nothing needed recovering.\n";
    return ExitCode::Success;
}

// Lists the selected files on disk that another program holds locked for writing;
// what is no regular file is no file to lock, and is reported as skipped.
ExitCode ScanLocked(const Request& request) {
    ExitCode result = ExitCode::Success;
    for (const DiskFile& disk : FindDiskFiles(ReadSelection(request.arguments), request.options)) {
        if (SkippedAsNoRegularFile(disk.path)) {
            result = ExitCode::Warning;
        } else if (!platform::CanOpenDenyingWrites(disk.path)) {
            std::cout << "Locked: " << disk.path << '\n';
            result = ExitCode::Warning;
        }
    }
    return result;
}

ExitCode TestArchive(const Request& request) {
    const Archive archive = ReadArchive(request.archive);
    const Selection selection = ExactNamesAlone(ReadSelection(request.arguments), archive.files);
    ExitCode result = ExitCode::Success;
    for (const StoredFile& file : archive.files) {
        if (!SelectsStoredName(selection, file.name)) {
            continue;
        }
        const bool intact = DataIntact(file);
        std::cout << "Testing " << file.name << (intact ? "  OK" : "  CRC error") << '\n';
        if (!intact) {
            result = ExitCode::CrcError;
        }
    }
    return result;
}

// Writes the archive anew: into the -o folder under its own name, or in place.
ExitCode CopyArchive(const Request& request) {
    Archive archive = ReadArchive(request.archive);
    Request target = request;
    if (!request.options.outputFolder.empty()) {
        target.archive = (std::filesystem::path(request.options.outputFolder) /
                          std::filesystem::path(request.archive).filename())
                             .string();
    }
    SaveArchive(target, archive);
    return ExitCode::Success;
}

}  // namespace jar
