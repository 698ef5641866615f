// The technical listing "lt": sections ARCHIVE, CHAPTER=n and FILE=name, each
// followed by its properties indented by two blanks, times "YYYY-MM-DD HH:MM:SS".
#include <fstream>
#include <iostream>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/date_text.h"

namespace jar {
namespace {

// The version texts the archive's readers check against.
constexpr const char* kFormatVersionText = "1.00";

template <typename Value>
void Property(std::ostream& out, const char* key, const Value& value) {
    out << "  " << key << '=' << value << '\n';
}

void WriteArchiveSection(std::ostream& out, const std::string& name, const ArchiveListing& archive) {
    out << "ARCHIVE=" << name << '\n';
    Property(out, "FLAGS", archive.flags);
    Property(out, "CREATED", DateTimeText(archive.created));
    Property(out, "MODIFIED", DateTimeText(archive.modified));
    Property(out, "VERSIONUSED", kFormatVersionText);
    Property(out, "VERSIONTOUPDATE", kFormatVersionText);
    Property(out, "VERSIONTOEXTRACT", kFormatVersionText);
    Property(out, "VERSIONTOLIST", kFormatVersionText);
    Property(out, "MAXCHAPTER", archive.maxChapter);
}

void WriteChapterSection(std::ostream& out, const Chapter& chapter) {
    out << "CHAPTER=" << chapter.number << '\n';
    Property(out, "CREATED", DateTimeText(chapter.created));
    Property(out, "MODIFIED", DateTimeText(chapter.modified));
    Property(out, "FLAGS", chapter.flags);
}

// ATTRIBUTES stands last: a reader takes the file's entry at that line.
void WriteFileSection(std::ostream& out, const ListedFile& file) {
    out << "FILE=" << file.name << '\n';
    Property(out, "CREATED", DateTimeText(file.created));
    Property(out, "MODIFIED", DateTimeText(file.modified));
    Property(out, "LASTACCESS", DateTimeText(file.accessed));
    Property(out, "SIZE", file.size);
    Property(out, "CHAPTERSRANGE", std::to_string(file.firstChapter) + "-" + std::to_string(file.lastChapter));
    Property(out, "ATTRIBUTES", file.attributes);
}

bool NamesDumpFile(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front().find_first_of("*?!") == std::string::npos;
}

void WriteDump(std::ostream& out, const std::string& archiveName, const ArchiveListing& archive) {
    WriteArchiveSection(out, archiveName, archive);
    for (const Chapter& chapter : archive.chapters) {
        WriteChapterSection(out, chapter);
    }
    for (const ListedFile& file : archive.files) {
        WriteFileSection(out, file);
    }
}

}  // namespace

// "lt archive DUMP" writes the dump file DUMP; without a dump name (or with masks in
// its place) the dump goes to standard output.
ExitCode ListTechnical(const Request& request) {
    const ArchiveListing archive = ReadArchiveListing(request.archive);
    if (!NamesDumpFile(request.arguments)) {
        WriteDump(std::cout, request.archive, archive);
        return ExitCode::Success;
    }
    std::ofstream out(request.arguments.front(), std::ios::trunc);
    WriteDump(out, request.archive, archive);
    out.close();
    if (!out) {
        throw JarError(ExitCode::WriteError, "Cannot write " + request.arguments.front());
    }
    return ExitCode::Success;
}

}  // namespace jar
