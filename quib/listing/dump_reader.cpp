#include "quib/listing/dump_reader.h"

#include <algorithm>

#include "quib/listing/flag_letters.h"
#include "quib/listing/size_text.h"

namespace {

using Handler = void (*)(ListingDumpState& state, const AnsiString& value);

constexpr std::string_view kPropertyIndent = "  ";
constexpr int kDateTimeTimeLength = 8;

// A line of ASCII upper-cases the same by the ASCII rules as by the locale's, at a
// fraction of the cost; the dump of a big archive is mostly such lines.
AnsiString UpperCaseLine(std::string_view line) {
    const AnsiString text(line);
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? UpperCase(text) : AnsiUpperCase(text);
}

// A date-time value is a date, one blank and an eight-character time.
AnsiString DatePart(const AnsiString& value) { return Copy(value, 1, Pos(" ", value) - 1); }
AnsiString TimePart(const AnsiString& value) { return Copy(value, Pos(" ", value) + 1, kDateTimeTimeLength); }

// The grid text of a date-time, the layout the date sort reads.
AnsiString GridDateTime(const AnsiString& value) { return DatePart(value) + " - " + TimePart(value); }

ChapterRow* CurrentChapter(ListingDumpState& state) {
    const int row = state.chapterRow;
    auto& chapters = state.listing.chapters;
    return (row >= 1 && row <= static_cast<int>(chapters.size())) ? &chapters[row - 1] : nullptr;
}

template <AnsiString ArchiveDetails::*Field>
void ArchiveText(ListingDumpState& state, const AnsiString& value) {
    state.listing.details.*Field = value;
}

template <AnsiString ArchiveDetails::*Date, AnsiString ArchiveDetails::*Time>
void ArchiveDateTime(ListingDumpState& state, const AnsiString& value) {
    state.listing.details.*Date = DatePart(value);
    state.listing.details.*Time = TimePart(value);
}

void ArchiveFlags(ListingDumpState& state, const AnsiString& value) {
    state.listing.details.flag = FlagLetters(StrToInt(value), kFileFlagLetters);
}

void MaxChapter(ListingDumpState& state, const AnsiString& value) {
    const int count = StrToInt(value);
    state.listing.chapters.resize(static_cast<std::size_t>(std::max(count, 0)));
    state.listing.currentChapterRow = count;
}

// A CHAPTER line naming no row of the grid selects none: its properties go nowhere.
void OpenChapter(ListingDumpState& state, const AnsiString& value) {
    state.chapterRow = StrToInt(value);
    if (ChapterRow* row = CurrentChapter(state)) (*row)[colChapterNumber] = IntToStr(state.chapterRow);
}

template <int Column>
void ChapterDateTime(ListingDumpState& state, const AnsiString& value) {
    if (ChapterRow* row = CurrentChapter(state)) (*row)[Column] = GridDateTime(value);
}

void ChapterFlags(ListingDumpState& state, const AnsiString& value) {
    const AnsiString letters = FlagLetters(StrToInt(value), kChapterFlagLetters);
    if (ChapterRow* row = CurrentChapter(state)) (*row)[colChapterFlags] = letters;
}

void OpenFile(ListingDumpState& state, const AnsiString& value) { state.listing.scratch[colName] = value; }

template <int Column>
void FileDateTime(ListingDumpState& state, const AnsiString& value) {
    state.listing.scratch[Column] = GridDateTime(value);
}

void FileCreated(ListingDumpState& state, const AnsiString& value) {
    FileDateTime<colCreated>(state, value);
    ++state.listing.fileCount;
}

// The size stays as written; the grid reformats it for one chapter. It reaches the
// scratch row before it is read as a number, so a bad size stays in view with the
// conversion error.
void FileSize(ListingDumpState& state, const AnsiString& value) {
    state.listing.scratch[colSize] = value;
    state.listing.totalSize += SizeTextToInt(value);
}

void ChaptersRange(ListingDumpState& state, const AnsiString& value) {
    const int dash = Pos("-", value);
    state.firstChapter = StrToInt(Copy(value, 1, dash - 1));
    state.lastChapter = StrToInt(Copy(value, dash + 1, static_cast<int>(value.size())));
}

// The file's entries are taken here, one per chapter of its range, so a property
// after "ATTRIBUTES" reaches only the next file.
void FileAttributes(ListingDumpState& state, const AnsiString& value) {
    FileRow& scratch = state.listing.scratch;
    scratch[colFlags] = FlagLetters(StrToInt(value), kFileFlagLetters);
    for (long long chapter = state.firstChapter; chapter <= state.lastChapter; ++chapter) {
        scratch[colChapter] = IntToStr(chapter);
        for (const AnsiString& text : scratch) state.fileEntries->Add(text);
    }
}

struct SectionRule {
    std::string_view name;
    DumpSection section;
    Handler open;  // runs on the section line's value; none: the value is ignored
};

constexpr SectionRule kSections[] = {
    {"ARCHIVE", DumpSection::Archive, nullptr},
    {"CHAPTER", DumpSection::Chapter, OpenChapter},
    {"FILE", DumpSection::File, OpenFile},
};

struct PropertyRule {
    DumpSection section;
    std::string_view name;
    Handler apply;
};

constexpr PropertyRule kProperties[] = {
    {DumpSection::Archive, "FLAGS", ArchiveFlags},
    {DumpSection::Archive, "CREATED", ArchiveDateTime<&ArchiveDetails::createDate, &ArchiveDetails::createTime>},
    {DumpSection::Archive, "MODIFIED", ArchiveDateTime<&ArchiveDetails::modifyDate, &ArchiveDetails::modifyTime>},
    {DumpSection::Archive, "VERSIONUSED", ArchiveText<&ArchiveDetails::create>},
    {DumpSection::Archive, "VERSIONTOUPDATE", ArchiveText<&ArchiveDetails::update>},
    {DumpSection::Archive, "VERSIONTOEXTRACT", ArchiveText<&ArchiveDetails::extract>},
    {DumpSection::Archive, "VERSIONTOLIST", ArchiveText<&ArchiveDetails::list>},
    {DumpSection::Archive, "MAXCHAPTER", MaxChapter},
    {DumpSection::Chapter, "CREATED", ChapterDateTime<colChapterCreated>},
    {DumpSection::Chapter, "MODIFIED", ChapterDateTime<colChapterModified>},
    {DumpSection::Chapter, "FLAGS", ChapterFlags},
    {DumpSection::File, "CREATED", FileCreated},
    {DumpSection::File, "MODIFIED", FileDateTime<colModified>},
    {DumpSection::File, "LASTACCESS", FileDateTime<colAccessed>},
    {DumpSection::File, "SIZE", FileSize},
    {DumpSection::File, "CHAPTERSRANGE", ChaptersRange},
    {DumpSection::File, "ATTRIBUTES", FileAttributes},
};

}  // namespace

ListingDumpReader::ListingDumpReader(TStringList& fileEntries) {
    fileEntries.Clear();
    state_.fileEntries = &fileEntries;
}

// Keys match in any case because the whole line is upper-cased first; the key is
// the text before the first "=" exactly as it stands, so a third leading blank or
// a blank before the "=" makes a line match no property.
void ListingDumpReader::FeedLine(std::string_view line) {
    const AnsiString upper = UpperCaseLine(line);
    const std::size_t equals = upper.find('=');
    if (equals != AnsiString::npos) state_.value = Trim(upper.substr(equals + 1));
    const std::string_view key = std::string_view(upper).substr(0, equals);
    if (key.starts_with(kPropertyIndent)) {
        ApplyProperty(key.substr(kPropertyIndent.size()));
    } else {
        OpenSection(key);
    }
}

void ListingDumpReader::OpenSection(std::string_view name) {
    state_.section = DumpSection::Other;
    for (const SectionRule& rule : kSections) {
        if (rule.name != name) continue;
        state_.section = rule.section;
        if (rule.open) rule.open(state_, state_.value);
    }
}

void ListingDumpReader::ApplyProperty(std::string_view name) {
    for (const PropertyRule& rule : kProperties) {
        if (rule.section == state_.section && rule.name == name) rule.apply(state_, state_.value);
    }
}

void ListingDumpReader::Finish() {
    auto& chapters = state_.listing.chapters;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i][colChapterNumber].empty()) continue;
        chapters[i][colChapterNumber] = IntToStr(static_cast<long long>(i) + 1);
        chapters[i][colChapterFlags] = "Deleted";
    }
}
