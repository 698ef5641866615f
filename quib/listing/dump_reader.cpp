#include "quib/listing/dump_reader.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "quib/listing/flag_letters.h"
#include "quib/listing/size_text.h"

namespace {

using Handler = void (*)(ListingDumpState& state, std::string_view value);

constexpr std::string_view kPropertyIndent = "  ";
constexpr std::size_t kDateTimeTimeLength = 8;
constexpr int kMaxDecimalDigits = 9;  // any such number fits 32 bits

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Blanks and control characters removed at both ends; the line break goes with them.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x80 * kEveryByte;

// Eight ASCII bytes at once: a byte from 'a' to 'z' loses the bit 0x20. Each byte's
// sums stay within its own seven low bits plus its high bit, so no carry crosses
// into the next byte.
std::uint64_t AsciiUpperCase(std::uint64_t word) {
    const std::uint64_t low = word & ~kHighBits;
    const std::uint64_t fromA = low + (0x80 - 'a') * kEveryByte;
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kEveryByte;
    const std::uint64_t lower = fromA & ~pastZ & ~word & kHighBits;
    return word - (lower >> 2);
}

// ASCII upper-cases the same by the ASCII rules as by the locale's, at a fraction
// of the cost; the dump of a big archive is mostly ASCII. The text goes into upper,
// whose storage serves line after line. A text of eight bytes or more goes word by
// word, the last word ending at its end; that word may take bytes again that the
// word before it took, and upper-cases them again to the same.
void UpperCaseInto(AnsiString& upper, std::string_view text) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const std::size_t size = text.size();
    upper.resize(size);
    std::uint64_t highBits = 0;
    const auto wordAt = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, kWord);
        highBits |= word;
        word = AsciiUpperCase(word);
        std::memcpy(upper.data() + at, &word, kWord);
    };
    if (size < kWord) {
        for (std::size_t at = 0; at < size; ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            highBits |= byte;
            upper[at] = static_cast<char>(static_cast<unsigned char>(byte - 'a') < 26 ? byte - ('a' - 'A') : byte);
        }
    } else {
        for (std::size_t at = 0; at + kWord < size; at += kWord) wordAt(at);
        wordAt(size - kWord);
    }
    if ((highBits & kHighBits) != 0) upper = AnsiUpperCase(AnsiString(text));
}

// The run time's integer conversion, its error included; short plain decimals,
// nearly every number of a dump, are read without it.
int DumpInt(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const bool plain = !digits.empty() && digits.size() <= kMaxDecimalDigits &&
                       std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!plain) return StrToInt(AnsiString(text));
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return negative ? -value : value;
}

// A chapter number past kMaxChapter stops the listing at its line, before any
// row or entry is made for it.
int ChapterNumber(const ListingDumpState& state, std::string_view text) {
    const int chapter = DumpInt(text);
    if (chapter > kMaxChapter) {
        throw EConvertError("Line " + IntToStr(state.line) + " of the listing names chapter " + IntToStr(chapter) +
                            ", beyond the last chapter a listing can show (" + IntToStr(kMaxChapter) + ")");
    }
    return chapter;
}

// A date-time value is a date, one blank and an eight-character time: the text
// before the first blank and the eight characters after it.
std::pair<std::string_view, std::string_view> DateAndTime(std::string_view value) {
    const std::size_t blank = value.find(' ');
    if (blank == std::string_view::npos) return {{}, value.substr(0, kDateTimeTimeLength)};
    return {value.substr(0, blank), value.substr(blank + 1, kDateTimeTimeLength)};
}

// The grid text of a date-time, the layout the date sort reads.
void AssignGridDateTime(AnsiString& cell, std::string_view value) {
    constexpr std::string_view kBetween = " - ";
    const auto [date, time] = DateAndTime(value);
    cell.resize(date.size() + kBetween.size() + time.size());
    char* out = cell.data();
    for (const std::string_view piece : {date, kBetween, time}) out = std::copy(piece.begin(), piece.end(), out);
}

ChapterRow* CurrentChapter(ListingDumpState& state) {
    const int row = state.chapterRow;
    auto& chapters = state.listing.chapters;
    return (row >= 1 && row <= static_cast<int>(chapters.size())) ? &chapters[static_cast<std::size_t>(row - 1)]
                                                                  : nullptr;
}

template <AnsiString ArchiveDetails::*Field>
void ArchiveText(ListingDumpState& state, std::string_view value) {
    (state.listing.details.*Field).assign(value);
}

template <AnsiString ArchiveDetails::*Date, AnsiString ArchiveDetails::*Time>
void ArchiveDateTime(ListingDumpState& state, std::string_view value) {
    const auto [date, time] = DateAndTime(value);
    (state.listing.details.*Date).assign(date);
    (state.listing.details.*Time).assign(time);
}

void ArchiveFlags(ListingDumpState& state, std::string_view value) {
    state.listing.details.flag = FlagLetters(DumpInt(value), kFileFlagLetters);
}

void MaxChapter(ListingDumpState& state, std::string_view value) {
    const int count = ChapterNumber(state, value);
    state.listing.chapters.resize(static_cast<std::size_t>(std::max(count, 0)));
    state.listing.currentChapterRow = count;
}

// A CHAPTER line naming no row of the grid selects none: its properties go nowhere.
void OpenChapter(ListingDumpState& state, std::string_view value) {
    state.chapterRow = ChapterNumber(state, value);
    if (ChapterRow* row = CurrentChapter(state)) (*row)[colChapterNumber] = IntToStr(state.chapterRow);
}

template <int Column>
void ChapterDateTime(ListingDumpState& state, std::string_view value) {
    if (ChapterRow* row = CurrentChapter(state)) AssignGridDateTime((*row)[Column], value);
}

void ChapterFlags(ListingDumpState& state, std::string_view value) {
    const AnsiString letters = FlagLetters(DumpInt(value), kChapterFlagLetters);
    if (ChapterRow* row = CurrentChapter(state)) (*row)[colChapterFlags] = letters;
}

constexpr unsigned CellBit(int column) { return 1U << column; }

// The cells an entry takes from the scratch row besides the flags its own line sets.
constexpr unsigned kEntryCells =
    CellBit(colName) | CellBit(colSize) | CellBit(colModified) | CellBit(colCreated) | CellBit(colAccessed);

void OpenFile(ListingDumpState& state, std::string_view value) {
    state.listing.scratch[colName].assign(value);
    state.ownCells |= CellBit(colName);
}

template <int Column>
void FileDateTime(ListingDumpState& state, std::string_view value) {
    AssignGridDateTime(state.listing.scratch[Column], value);
    state.ownCells |= CellBit(Column);
}

void FileCreated(ListingDumpState& state, std::string_view value) {
    FileDateTime<colCreated>(state, value);
    ++state.listing.fileCount;
}

// The size stays as written; the grid reformats it for one chapter. It reaches the
// scratch row before it is read as a number, so a bad size stays in view with the
// conversion error.
void FileSize(ListingDumpState& state, std::string_view value) {
    state.listing.scratch[colSize].assign(value);
    state.ownCells |= CellBit(colSize);
    state.listing.totalSize += SizeTextToInt(value);
}

void ChaptersRange(ListingDumpState& state, std::string_view value) {
    const std::size_t dash = value.find('-');
    const bool hasDash = dash != std::string_view::npos;
    state.firstChapter = ChapterNumber(state, hasDash ? value.substr(0, dash) : std::string_view{});
    state.lastChapter = ChapterNumber(state, hasDash ? value.substr(dash + 1) : value);
    state.ownRange = true;
}

// The file's entries are taken here, one per chapter of its range, so a property
// after "ATTRIBUTES" reaches only the next file. The scratch row is left as the
// last of them shows it.
void FileAttributes(ListingDumpState& state, std::string_view value) {
    FileRow& scratch = state.listing.scratch;
    scratch[colFlags] = FlagLetters(DumpInt(value), kFileFlagLetters);
    state.ownCells |= CellBit(colFlags);
    if (!state.ownRange) state.readsEarlierLines = true;
    if (state.firstChapter > state.lastChapter) return;
    if ((state.ownCells & kEntryCells) != kEntryCells) state.readsEarlierLines = true;
    scratch[colChapter] = IntToStr(state.lastChapter);
    state.ownCells |= CellBit(colChapter);
    FileTexts texts;
    std::copy(scratch.begin(), scratch.begin() + colChapter, texts.begin());
    state.fileEntries->AddFile(texts, state.firstChapter, state.lastChapter);
}

struct PropertyRule {
    std::string_view name;
    Handler apply;
};

constexpr PropertyRule kArchiveProperties[] = {
    {"FLAGS", ArchiveFlags},
    {"CREATED", ArchiveDateTime<&ArchiveDetails::createDate, &ArchiveDetails::createTime>},
    {"MODIFIED", ArchiveDateTime<&ArchiveDetails::modifyDate, &ArchiveDetails::modifyTime>},
    {"VERSIONUSED", ArchiveText<&ArchiveDetails::create>},
    {"VERSIONTOUPDATE", ArchiveText<&ArchiveDetails::update>},
    {"VERSIONTOEXTRACT", ArchiveText<&ArchiveDetails::extract>},
    {"VERSIONTOLIST", ArchiveText<&ArchiveDetails::list>},
    {"MAXCHAPTER", MaxChapter},
};

constexpr PropertyRule kChapterProperties[] = {
    {"CREATED", ChapterDateTime<colChapterCreated>},
    {"MODIFIED", ChapterDateTime<colChapterModified>},
    {"FLAGS", ChapterFlags},
};

constexpr PropertyRule kFileProperties[] = {
    {"CREATED", FileCreated},
    {"MODIFIED", FileDateTime<colModified>},
    {"LASTACCESS", FileDateTime<colAccessed>},
    {"SIZE", FileSize},
    {"CHAPTERSRANGE", ChaptersRange},
    {"ATTRIBUTES", FileAttributes},
};

struct SectionRule {
    std::string_view name;
    DumpSection section;
    Handler open;  // runs on the section line's value; none: the value is ignored
    std::span<const PropertyRule> properties;
};

constexpr SectionRule kSections[] = {
    {"ARCHIVE", DumpSection::Archive, nullptr, kArchiveProperties},
    {"CHAPTER", DumpSection::Chapter, OpenChapter, kChapterProperties},
    {"FILE", DumpSection::File, OpenFile, kFileProperties},
};

// A line outside the three sections matches no property.
std::span<const PropertyRule> PropertiesOf(DumpSection section) {
    for (const SectionRule& rule : kSections) {
        if (rule.section == section) return rule.properties;
    }
    return {};
}

}  // namespace

ListingDumpReader::ListingDumpReader(FileEntryList& fileEntries) {
    fileEntries.Clear();
    state_.fileEntries = &fileEntries;
}

// Keys match in any case because the line is upper-cased; the key is the text
// before the first "=" exactly as it stands, so a third leading blank or a blank
// before the "=" makes a line match no property. The key and the value are
// upper-cased apart, which is the same as the whole line: upper-casing neither makes
// nor moves an "=" or a blank, and a character never spans either.
void ListingDumpReader::FeedLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) UpperCaseInto(state_.value, Trimmed(line.substr(equals + 1)));
    UpperCaseInto(key_, line.substr(0, equals));
    const std::string_view key(key_);
    if (key.starts_with(kPropertyIndent)) {
        ApplyProperty(key.substr(kPropertyIndent.size()));
    } else {
        OpenSection(key);
    }
    if (line.ends_with('\n')) ++state_.line;
}

void ListingDumpReader::OpenSection(std::string_view name) {
    state_.section = DumpSection::Other;
    for (const SectionRule& rule : kSections) {
        if (rule.name != name) continue;
        state_.section = rule.section;
        if (rule.open) rule.open(state_, state_.value);
    }
    if (state_.section != DumpSection::File) state_.readsEarlierLines = true;
}

void ListingDumpReader::ApplyProperty(std::string_view name) {
    for (const PropertyRule& rule : PropertiesOf(state_.section)) {
        if (rule.name == name) return rule.apply(state_, state_.value);
    }
}

void ListingDumpReader::TakeOver(std::span<ListingDumpReader* const> pieces) {
    std::vector<FileEntryList*> files;
    for (ListingDumpReader* piece : pieces) files.push_back(piece->state_.fileEntries);
    state_.fileEntries->Append(files);
    for (ListingDumpReader* piece : pieces) CarryOn(piece->state_);
}

// A piece that stands alone began with a FILE line and opened no other section, so
// only FILE properties touched the state: the scratch cells and the range it set,
// the sums, the section and the value in force.
void ListingDumpReader::CarryOn(ListingDumpState& own) {
    for (int column = 0; column < kFileColumnCount; ++column) {
        const auto cell = static_cast<std::size_t>(column);
        if ((own.ownCells & CellBit(column)) != 0) state_.listing.scratch[cell] = std::move(own.listing.scratch[cell]);
    }
    if (own.ownRange) {
        state_.firstChapter = own.firstChapter;
        state_.lastChapter = own.lastChapter;
    }
    state_.listing.fileCount += own.listing.fileCount;
    state_.listing.totalSize += own.listing.totalSize;
    state_.section = own.section;
    state_.value = std::move(own.value);
    state_.line += own.line - 1;
}

void ListingDumpReader::Finish() {
    auto& chapters = state_.listing.chapters;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i][colChapterNumber].empty()) continue;
        chapters[i][colChapterNumber] = IntToStr(static_cast<long long>(i) + 1);
        chapters[i][colChapterFlags] = "Deleted";
    }
}
