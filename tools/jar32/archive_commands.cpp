// Commands that look after the archive as a whole: c (comment), rh (recover
// header), sl (scan locked files), t (test), y (copy).
#include <filesystem>
#include <iostream>

#include "platform/files.h"
#include "tools/jar32/archive_access.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/chapter_choice.h"
#include "tools/jar32/chapters.h"
#include "tools/jar32/comment_files.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/disk_files.h"
#include "tools/jar32/file_choice.h"

namespace jar {

// With -z the archive's comment comes from the file named (-zNUL removes it), with
// -hz the current chapter's and with -jz that of each selected file of the current
// chapter; without any of them the archive's comment is shown, which is not sealed.
ExitCode CommentArchive(const Request& request) {
    const Comments comments = ReadComments(request.options);
    if (!comments.archive && !comments.chapter && !comments.file) {
        const ArchiveListing listing = ReadArchiveListing(request.archive);
        CheckListingPassword(request, listing);
        std::cout << listing.comment << '\n';
        return ExitCode::Success;
    }
    Archive archive = OpenArchive(request);
    const std::uint32_t chapter = CurrentChapter(archive);
    PutArchiveComments(comments, archive, chapter);
    if (comments.file) {
        const Selection selection = ReadSelection(request.arguments);
        for (StoredFile& file : archive.files) {
            if (Covers(file, chapter) && SelectsStoredName(selection, file.name)) {
                file.comment = *comments.file;
            }
        }
    }
    SaveArchive(request, archive);
    return ExitCode::Success;
}

// An archive that reads whole needs no recovery; a damaged one ends with the code
// of its damage.
ExitCode RecoverHeader(const Request& request) {
    CheckListingPassword(request, ReadArchive(request.archive));
    std::cout << "The archive header is intact: nothing needed recovering.\n";
    return ExitCode::Success;
}

// Lists the selected files on disk that another program holds locked for writing;
// what is no regular file is no file to lock, and is reported as skipped.
ExitCode ScanLocked(const Request& request) {
    ExitCode result = ExitCode::Success;
    const FileChoice choice = ChoiceOf(request.options, ReadSelection(request.arguments));
    for (const DiskFile& disk : FindDiskFiles(choice.names, request.options)) {
        if (!LeavesIn(choice, disk.storedName)) {
            continue;
        }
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
    const Archive archive = OpenArchive(request);
    const FileChoice choice =
        ChoiceOf(request.options, ExactNamesAlone(ReadSelection(request.arguments), archive.files));
    ExitCode result = ExitCode::Success;
    for (const StoredFile& file : archive.files) {
        if (!ChoosesVersion(choice, file) || !InChapterRange(request.options, file)) {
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

// Writes the archive anew: into the -o folder under its own name, made when
// missing, or in place; -jg writes it under a new password.
ExitCode CopyArchive(const Request& request) {
    Archive archive = OpenArchive(request);
    Request target = request;
    if (!request.options.outputFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(request.options.outputFolder, error);
        target.archive = (std::filesystem::path(request.options.outputFolder) /
                          std::filesystem::path(request.archive).filename())
                             .string();
    }
    SaveArchive(target, archive);
    return ExitCode::Success;
}

}  // namespace jar
