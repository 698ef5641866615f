// Commands that take files or chapters out of the archive: d, da, dc.
#include <charconv>
#include <iostream>

#include "tools/jar32/archive_access.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/chapters.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/file_choice.h"

namespace jar {
namespace {

// Takes the selected files that no exclusion names out of the current chapter;
// older chapters keep them. When nothing is selected the archive is left as it is.
ExitCode DeleteSelected(const Request& request, const Selection& given) {
    Archive archive = OpenArchive(request);
    const FileChoice choice = ChoiceOf(request.options, ExactNamesAlone(given, archive.files));
    const std::uint32_t chapter = CurrentChapter(archive);
    bool found = false;
    for (std::size_t i = archive.files.size(); i-- > 0;) {
        if (Covers(archive.files[i], chapter) && ChoosesName(choice, archive.files[i].name)) {
            std::cout << "Deleting " << archive.files[i].name << '\n';
            TakeOutOfLastChapter(archive.files[i]);
            found = true;
        }
    }
    if (!found) {
        throw JarError(ExitCode::Warning, "No files found.");
    }
    TouchChapter(archive, chapter, Now());
    SaveArchive(request, archive);
    return ExitCode::Success;
}

std::uint32_t ChapterNumber(const std::string& word) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || number == 0) {
        throw JarError(ExitCode::BadParameters, "Not a chapter number: " + word);
    }
    return number;
}

}  // namespace

ExitCode DeleteFiles(const Request& request) {
    if (request.arguments.empty()) {
        throw JarError(ExitCode::BadParameters, "Name the files to delete.");
    }
    return DeleteSelected(request, ReadSelection(request.arguments));
}

ExitCode DeleteAllFiles(const Request& request) {
    return DeleteSelected(request, EveryFile());
}

// A deleted chapter's number is not given again; versions keep the chapters of
// their range that remain.
ExitCode DeleteChapters(const Request& request) {
    if (request.arguments.empty()) {
        throw JarError(ExitCode::BadParameters, "Name the chapters to delete.");
    }
    Archive archive = OpenArchive(request);
    ExitCode result = ExitCode::Success;
    for (const std::string& word : request.arguments) {
        const std::uint32_t number = ChapterNumber(word);
        if (std::erase_if(archive.chapters, [number](const Chapter& c) { return c.number == number; }) == 0) {
            std::cerr << "No chapter " << number << '\n';
            result = ExitCode::Warning;
        } else {
            std::cout << "Deleting chapter " << number << '\n';
        }
    }
    SaveArchive(request, archive);
    return result;
}

}  // namespace jar
