// The technical listing "lt": sections ARCHIVE, CHAPTER=n and FILE=name, each
// followed by its properties indented by two blanks, times "YYYY-MM-DD HH:MM:SS".
#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>

#include "platform/files.h"
#include "tools/jar32/archive_format.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/date_text.h"
#include "tools/jar32/output_buffer.h"
#include "tools/jar32/write_failure.h"

namespace jar {
namespace {

// The version texts the archive's readers check against.
constexpr std::string_view kFormatVersionText = "1.00";

// The longest key of a property: "VERSIONTOEXTRACT".
constexpr std::size_t kLongestKey = 16;
// The longest value of a property: a time, or a range of two numbers.
constexpr std::size_t kLongestValue = std::max(kDateTimeTextRoom, 2 * kDecimalRoom + 1);
constexpr std::string_view kPropertyIndent = "  ";
// A whole property line: its indent, key, "=", value and line break.
constexpr std::size_t kPropertyRoom = kPropertyIndent.size() + kLongestKey + 1 + kLongestValue + 1;

// A property's key, or a text value of one, checked against its room where the
// program is built.
template <std::size_t Longest>
struct ShortText {
    consteval ShortText(std::string_view given) : text(given) {
        if (text.size() > Longest) throw "a text longer than its room";
    }
    consteval ShortText(const char* given) : ShortText(std::string_view(given)) {}
    std::string_view text;
};
using PropertyKey = ShortText<kLongestKey>;
using PropertyText = ShortText<kLongestValue>;

char* Copy(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The dump's lines: a section line "NAME=value" or a property line "  KEY=value".
// A property line is written whole into room for the longest one, which the
// buffer gives with one check: a dump is mostly such lines.
class DumpText {
public:
    explicit DumpText(OutputBuffer::Receiver out) : buffer_(std::move(out)) {}

    // A section's value may be of any length: a name.
    void Section(std::string_view name, std::string_view value) {
        buffer_.Text(name);
        buffer_.Char('=');
        buffer_.Text(value);
        buffer_.Char('\n');
    }
    void Section(std::string_view name, std::uint64_t number) {
        char digits[kDecimalRoom];
        Section(name, std::string_view(digits, static_cast<std::size_t>(WriteDecimal(digits, number) - digits)));
    }
    void Property(PropertyKey key, PropertyText text) {
        Line(key, [text](char* out) { return Copy(out, text.text); });
    }
    void Property(PropertyKey key, std::uint64_t number) {
        Line(key, [number](char* out) { return WriteDecimal(out, number); });
    }
    void Time(PropertyKey key, std::int64_t secondsSinceEpoch) {
        Line(key, [this, secondsSinceEpoch](char* out) { return times_.Write(out, secondsSinceEpoch); });
    }
    void Range(PropertyKey key, std::uint32_t first, std::uint32_t last) {
        Line(key, [first, last](char* out) {
            out = WriteDecimal(out, first);
            *out++ = '-';
            return WriteDecimal(out, last);
        });
    }
    void Flush() { buffer_.Flush(); }

private:
    // writeValue writes at most kLongestValue bytes and gives their end.
    template <typename WriteValue>
    void Line(PropertyKey key, WriteValue writeValue) {
        char* out = Copy(buffer_.Room(kPropertyRoom), kPropertyIndent);
        out = Copy(out, key.text);
        *out++ = '=';
        out = writeValue(out);
        *out++ = '\n';
        buffer_.Commit(out);
    }

    OutputBuffer buffer_;
    DateTimeWriter times_;
};

void WriteArchiveSection(DumpText& dump, const std::string& name, const ArchiveHead& archive) {
    dump.Section("ARCHIVE", name);
    dump.Property("FLAGS", archive.flags);
    dump.Time("CREATED", archive.created);
    dump.Time("MODIFIED", archive.modified);
    dump.Property("VERSIONUSED", kFormatVersionText);
    dump.Property("VERSIONTOUPDATE", kFormatVersionText);
    dump.Property("VERSIONTOEXTRACT", kFormatVersionText);
    dump.Property("VERSIONTOLIST", kFormatVersionText);
    dump.Property("MAXCHAPTER", archive.maxChapter);
}

void WriteChapterSection(DumpText& dump, const Chapter& chapter) {
    dump.Section("CHAPTER", chapter.number);
    dump.Time("CREATED", chapter.created);
    dump.Time("MODIFIED", chapter.modified);
    dump.Property("FLAGS", chapter.flags);
}

// ATTRIBUTES stands last: a reader takes the file's entry at that line.
void WriteFileSection(DumpText& dump, const ListedFile& file) {
    dump.Section("FILE", file.name);
    dump.Time("CREATED", file.created);
    dump.Time("MODIFIED", file.modified);
    dump.Time("LASTACCESS", file.accessed);
    dump.Property("SIZE", file.size);
    dump.Range("CHAPTERSRANGE", file.firstChapter, file.lastChapter);
    dump.Property("ATTRIBUTES", file.attributes);
}

bool NamesDumpFile(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front().find_first_of("*?!") == std::string::npos;
}

// Reads the archive through to its end, so that a damaged one is found before
// anything is written.
void CheckWholeArchive(const std::string& path) {
    ListingReader reader(path);
    ListedFile file;
    while (reader.Next(file)) {
    }
}

// Each file is written as its header is read: the dump of a large archive never
// holds the archive's headers.
void WriteDump(OutputBuffer::Receiver out, const std::string& archiveName) {
    ListingReader reader(archiveName);
    DumpText dump(std::move(out));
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

// The dump reaches its name whole or not at all: a damaged archive or a failed
// write leaves what stood there. It is not taken to the disk first: Quib deletes
// it before each listing and reads it at once, and a large dump would wait for the
// disk for nothing. A damaged archive is reported before a dump that cannot be
// written, as when the dump goes to standard output.
void WriteDumpFile(const std::string& dumpName, const std::string& archiveName) {
    platform::WholeFileWriter dump(dumpName, platform::WholeFileWriter::Flush::Lazily);
    if (dump.isOpen()) {
        WriteDump([&dump](std::string_view text) { dump.write(text); }, archiveName);
    } else {
        CheckWholeArchive(archiveName);
    }
    if (!dump.close()) {
        throw JarError(ExitCode::WriteError, CannotWriteText(dumpName, dump.result()));
    }
}

}  // namespace

// "lt archive DUMP" writes the dump file DUMP; without a dump name (or with masks in
// its place) the dump goes to standard output.
ExitCode ListTechnical(const Request& request) {
    CheckListingPassword(request, ListingReader(request.archive).head());
    if (!NamesDumpFile(request.arguments)) {
        CheckWholeArchive(request.archive);
        WriteDump([](std::string_view text) { std::cout.write(text.data(), static_cast<std::streamsize>(text.size())); },
                  request.archive);
        return ExitCode::Success;
    }
    WriteDumpFile(request.arguments.front(), request.archive);
    return ExitCode::Success;
}

}  // namespace jar
