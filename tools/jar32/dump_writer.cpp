// The technical listing "lt": sections ARCHIVE, CHAPTER=n and FILE=name, each
// followed by its properties indented by two blanks, times "YYYY-MM-DD HH:MM:SS".
#include <fstream>
#include <iostream>
#include <string_view>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/date_text.h"
#include "tools/jar32/output_buffer.h"

namespace jar {
namespace {

// The version texts the archive's readers check against.
constexpr std::string_view kFormatVersionText = "1.00";

// The dump's lines: a section line "NAME=value" or a property line "  KEY=value",
// each begun by Section or Property and ended by one value.
class DumpText {
public:
    explicit DumpText(std::ostream& out) : buffer_(out) {}

    DumpText& Section(std::string_view name) {
        buffer_.Text(name);
        buffer_.Char('=');
        return *this;
    }
    DumpText& Property(std::string_view key) {
        buffer_.Text("  ");
        return Section(key);
    }
    void Value(std::string_view text) {
        buffer_.Text(text);
        EndLine();
    }
    void Value(std::uint64_t number) {
        buffer_.Decimal(number);
        EndLine();
    }
    void Time(std::int64_t secondsSinceEpoch) {
        buffer_.Commit(times_.Write(buffer_.Room(kDateTimeTextRoom), secondsSinceEpoch));
        EndLine();
    }
    void Range(std::uint32_t first, std::uint32_t last) {
        buffer_.Decimal(first);
        buffer_.Char('-');
        Value(last);
    }
    void Flush() { buffer_.Flush(); }

private:
    void EndLine() { buffer_.Char('\n'); }

    OutputBuffer buffer_;
    DateTimeWriter times_;
};

void WriteArchiveSection(DumpText& dump, const std::string& name, const ArchiveHead& archive) {
    dump.Section("ARCHIVE").Value(name);
    dump.Property("FLAGS").Value(archive.flags);
    dump.Property("CREATED").Time(archive.created);
    dump.Property("MODIFIED").Time(archive.modified);
    dump.Property("VERSIONUSED").Value(kFormatVersionText);
    dump.Property("VERSIONTOUPDATE").Value(kFormatVersionText);
    dump.Property("VERSIONTOEXTRACT").Value(kFormatVersionText);
    dump.Property("VERSIONTOLIST").Value(kFormatVersionText);
    dump.Property("MAXCHAPTER").Value(archive.maxChapter);
}

void WriteChapterSection(DumpText& dump, const Chapter& chapter) {
    dump.Section("CHAPTER").Value(chapter.number);
    dump.Property("CREATED").Time(chapter.created);
    dump.Property("MODIFIED").Time(chapter.modified);
    dump.Property("FLAGS").Value(chapter.flags);
}

// ATTRIBUTES stands last: a reader takes the file's entry at that line.
void WriteFileSection(DumpText& dump, const ListedFile& file) {
    dump.Section("FILE").Value(file.name);
    dump.Property("CREATED").Time(file.created);
    dump.Property("MODIFIED").Time(file.modified);
    dump.Property("LASTACCESS").Time(file.accessed);
    dump.Property("SIZE").Value(file.size);
    dump.Property("CHAPTERSRANGE").Range(file.firstChapter, file.lastChapter);
    dump.Property("ATTRIBUTES").Value(file.attributes);
}

bool NamesDumpFile(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front().find_first_of("*?!") == std::string::npos;
}

// Reads the archive through to its end, so that a damaged one is found before
// anything is written and leaves an earlier dump as it was.
void CheckWholeArchive(const std::string& path) {
    ListingReader reader(path);
    ListedFile file;
    while (reader.Next(file)) {
    }
}

// Each file is written as its header is read: the dump of a large archive never
// holds the archive's headers.
void WriteDump(std::ostream& out, const std::string& archiveName) {
    ListingReader reader(archiveName);
    DumpText dump(out);
    WriteArchiveSection(dump, archiveName, reader.head());
    for (const Chapter& chapter : reader.head().chapters) {
        WriteChapterSection(dump, chapter);
    }
    ListedFile file;
    while (reader.Next(file)) {
        WriteFileSection(dump, file);
    }
    dump.Flush();
}

}  // namespace

// "lt archive DUMP" writes the dump file DUMP; without a dump name (or with masks in
// its place) the dump goes to standard output.
ExitCode ListTechnical(const Request& request) {
    CheckWholeArchive(request.archive);
    if (!NamesDumpFile(request.arguments)) {
        WriteDump(std::cout, request.archive);
        return ExitCode::Success;
    }
    std::ofstream out(request.arguments.front(), std::ios::trunc);
    WriteDump(out, request.archive);
    out.close();
    if (!out) {
        throw JarError(ExitCode::WriteError, "Cannot write " + request.arguments.front());
    }
    return ExitCode::Success;
}

}  // namespace jar
