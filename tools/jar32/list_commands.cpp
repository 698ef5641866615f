// The listings for a person: l (contents), lc (chapters), ls (names), v (verbose).
#include <cstdio>
#include <iostream>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/chapter_choice.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/date_text.h"
#include "tools/jar32/file_choice.h"

namespace jar {
namespace {

std::string Range(const ListedFile& file) {
    return std::to_string(file.firstChapter) + "-" + std::to_string(file.lastChapter);
}

std::string Hex(std::uint32_t value) {
    char text[16];
    // %08X pads to eight upper-case hex digits, so 0x1F prints as 0000001F.
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

void ShortLine(const ListedFile& file) {
    std::cout << file.name << '\n';
}

void ContentLine(const ListedFile& file) {
    std::cout << file.name << "  " << file.size << "  " << DateTimeText(file.modified) << "  chapters "
              << Range(file) << '\n';
}

void VerboseLine(const ListedFile& file) {
    std::cout << file.name << "  " << file.size << "  created " << DateTimeText(file.created)
              << "  modified " << DateTimeText(file.modified) << "  accessed " << DateTimeText(file.accessed)
              << "  attributes " << file.attributes << "  CRC " << Hex(file.crc) << "  chapters " << Range(file)
              << '\n';
    if (!file.comment.empty()) {
        std::cout << "  comment " << file.comment << '\n';
    }
}

// Shared by l, ls and v: reads the whole listing, checks its password, prints the archive comment,
// then one line per chosen file through `line`, then the count and summed size of the printed
// files.
ExitCode ListFiles(const Request& request, void (*line)(const ListedFile&)) {
    const ArchiveListing archive = ReadArchiveListing(request.archive);
    CheckListingPassword(request, archive);
    // Names that equal a stored name byte for byte are split out before the choice is built, so
    // they pick that stored name alone.
    const FileChoice choice =
        ChoiceOf(request.options, ExactNamesAlone(ReadSelection(request.arguments), archive.files));
    if (!archive.comment.empty()) {
        std::cout << archive.comment << '\n';
    }
    std::size_t count = 0;
    std::uint64_t total = 0;
    for (const ListedFile& file : archive.files) {
        // A file is printed only when both the version choice and the chapter range switch admit
        // it; count and total cover printed files alone.
        if (ChoosesVersion(choice, file) && InChapterRange(request.options, file)) {
            line(file);
            count += 1;
            total += file.size;
        }
    }
    std::cout << count << " file(s), " << total << " bytes\n";
    // Nothing in the loop changes the result: reaching this point always gives Success.
    return ExitCode::Success;
}

}  // namespace

ExitCode ListContents(const Request& request) {
    return ListFiles(request, ContentLine);
}

ExitCode ListShort(const Request& request) {
    return ListFiles(request, ShortLine);
}

ExitCode ListVerbose(const Request& request) {
    return ListFiles(request, VerboseLine);
}

// Lists every chapter record with its dates and comment, with no file selection or chapter range
// applied, then the chapter count and the archive's highest chapter number.
ExitCode ListChapters(const Request& request) {
    const ArchiveListing archive = ReadArchiveListing(request.archive);
    CheckListingPassword(request, archive);
    for (const Chapter& chapter : archive.chapters) {
        std::cout << "Chapter " << chapter.number << "  created " << DateTimeText(chapter.created)
                  << "  modified " << DateTimeText(chapter.modified) << '\n';
        if (!chapter.comment.empty()) {
            std::cout << "  comment " << chapter.comment << '\n';
        }
    }
    std::cout << archive.chapters.size() << " chapter(s), highest " << archive.maxChapter << '\n';
    return ExitCode::Success;
}

}  // namespace jar
