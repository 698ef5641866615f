#include "quib/listing/dump_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "quib/listing/dump_text.h"
#include "quib/listing/flag_letters.h"
#include "quib/listing/size_text.h"

namespace {

using Handler = void (*)(DumpState& state, std::string_view value);

constexpr std::string_view kPropertyIndent = "  ";

// A chapter number past kMaxChapter stops the listing at its line, before any
// row or entry is made for it.
[[noreturn, gnu::cold, gnu::noinline]] void ChapterPastLimit(DumpState& state, int chapter) {
    throw EConvertError("Line " + IntToStr(state.Line()) + " of the listing names chapter " + IntToStr(chapter) +
                        ", beyond the last chapter a listing can show (" + IntToStr(kMaxChapter) + ")");
}

int ChapterNumber(DumpState& state, std::string_view text) {
    const int chapter = DumpInt(text);
    if (chapter > kMaxChapter) ChapterPastLimit(state, chapter);
    return chapter;
}

ChapterRow* CurrentChapter(DumpState& state) {
    const int row = state.Read<Place::ChapterRow>();
    auto& chapters = state.Change<Place::Chapters>();
    return (row >= 1 && row <= static_cast<int>(chapters.size())) ? &chapters[static_cast<std::size_t>(row - 1)]
                                                                  : nullptr;
}

template <AnsiString ArchiveDetails::*Field>
void ArchiveText(DumpState& state, std::string_view value) {
    (state.Change<Place::Details>().*Field).assign(value);
}

template <AnsiString ArchiveDetails::*Date, AnsiString ArchiveDetails::*Time>
void ArchiveDateTime(DumpState& state, std::string_view value) {
    const auto [date, time] = DateAndTime(value);
    ArchiveDetails& details = state.Change<Place::Details>();
    (details.*Date).assign(date);
    (details.*Time).assign(time);
}

void ArchiveFlags(DumpState& state, std::string_view value) {
    const AnsiString letters = FlagLetters(DumpInt(value), kFileFlagLetters);
    state.Change<Place::Details>().flag = letters;
}

void MaxChapter(DumpState& state, std::string_view value) {
    const int count = ChapterNumber(state, value);
    state.Change<Place::Chapters>().resize(static_cast<std::size_t>(std::max(count, 0)));
    state.Set<Place::CurrentChapterRow>() = count;
}

// A CHAPTER line naming no row of the grid selects none: its properties go nowhere.
void OpenChapter(DumpState& state, std::string_view value) {
    const int chapter = ChapterNumber(state, value);
    state.Set<Place::ChapterRow>() = chapter;
    if (ChapterRow* row = CurrentChapter(state)) (*row)[colChapterNumber] = IntToStr(chapter);
}

template <int Column>
void ChapterDateTime(DumpState& state, std::string_view value) {
    if (ChapterRow* row = CurrentChapter(state)) AssignGridDateTime((*row)[Column], value);
}

void ChapterFlags(DumpState& state, std::string_view value) {
    const AnsiString letters = FlagLetters(DumpInt(value), kChapterFlagLetters);
    if (ChapterRow* row = CurrentChapter(state)) (*row)[colChapterFlags] = letters;
}

void OpenFile(DumpState& state, std::string_view value) {
    state.OpenFileBlock();
    state.Set<CellPlace(colName)>().assign(value);
    state.Set<Place::StoredName>().assign(state.Read<Place::Value>().AsGiven());
}

template <int Column>
void FileDateTime(DumpState& state, std::string_view value) {
    AssignGridDateTime(state.Set<CellPlace(Column)>(), value);
}

void FileCreated(DumpState& state, std::string_view value) {
    FileDateTime<colCreated>(state, value);
    state.CountFile();
}

// The size stays as written; the grid reformats it for one chapter. It reaches the
// scratch row before it is read as a number, so a bad size stays in view with the
// conversion error.
void FileSize(DumpState& state, std::string_view value) {
    state.Set<CellPlace(colSize)>().assign(value);
    state.AddSize(SizeTextToInt(value));
}

void ChaptersRange(DumpState& state, std::string_view value) {
    const std::size_t dash = value.find('-');
    const bool hasDash = dash != std::string_view::npos;
    const int first = ChapterNumber(state, hasDash ? value.substr(0, dash) : std::string_view{});
    const int last = ChapterNumber(state, hasDash ? value.substr(dash + 1) : value);
    state.Set<Place::Range>() = {first, last};
}

// The texts of an entry: the scratch row's cells up to the chapter.
template <int... Columns>
FileTexts EntryTexts(DumpState& state, std::integer_sequence<int, Columns...>) {
    return {state.Read<CellPlace(Columns)>()...};
}

// The file's entries are taken here, one per chapter of its range, so a property
// after "ATTRIBUTES" reaches only the next file. The scratch row is left as the
// last of them shows it.
void FileAttributes(DumpState& state, std::string_view value) {
    const int attributes = DumpInt(value);
    AssignFlagLetters(state.Set<CellPlace(colFlags)>(), attributes, kFileFlagLetters);
    const ChapterRange range = state.Read<Place::Range>();
    if (range.first > range.last) return;
    AssignDecimal(state.Set<CellPlace(colChapter)>(), range.last);
    state.AddFile(EntryTexts(state, std::make_integer_sequence<int, colChapter>{}), state.Read<Place::StoredName>(),
                  range);
}

struct PropertyRule {
    std::string_view name;
    Handler apply;
};

// The longest name of a section or a property: "VERSIONTOEXTRACT".
constexpr std::size_t kLongestName = 16;

// A table's rules by the length of their names, so that a key is compared only
// with the names of its own length, of which there are one or two.
template <typename Rule>
class RulesByLength {
public:
    template <std::size_t N>
    constexpr explicit RulesByLength(const Rule (&rules)[N]) {
        static_assert(N <= kMostRules);
        for (std::size_t length = 0; length <= kLongestName; ++length) {
            first_[length] = count_;
            for (const Rule& rule : rules) {
                if (rule.name.size() == length) order_[count_++] = &rule;
            }
        }
        first_[kLongestName + 1] = count_;
        if (count_ != N) throw std::logic_error("a name is longer than kLongestName");
    }

    // The rule whose name the key is, its ASCII case ignored.
    const Rule* AsciiNamed(std::string_view key) const {
        if (key.size() > kLongestName) return nullptr;
        for (std::size_t at = first_[key.size()]; at < first_[key.size() + 1]; ++at) {
            if (AsciiUpperCaseEquals(key, order_[at]->name)) return order_[at];
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kMostRules = 8;

    std::array<const Rule*, kMostRules> order_{};
    std::array<std::uint8_t, kLongestName + 2> first_{};
    std::uint8_t count_ = 0;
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

constexpr RulesByLength<PropertyRule> kArchivePropertiesByLength{kArchiveProperties};
constexpr RulesByLength<PropertyRule> kChapterPropertiesByLength{kChapterProperties};
constexpr RulesByLength<PropertyRule> kFilePropertiesByLength{kFileProperties};

struct SectionRule {
    std::string_view name;
    DumpSection section;
    Handler open;  // runs on the section line's value; none: the value is ignored
    const RulesByLength<PropertyRule>* properties;
};

constexpr SectionRule kSections[] = {
    {"ARCHIVE", DumpSection::Archive, nullptr, &kArchivePropertiesByLength},
    {"CHAPTER", DumpSection::Chapter, OpenChapter, &kChapterPropertiesByLength},
    {"FILE", DumpSection::File, OpenFile, &kFilePropertiesByLength},
};
constexpr RulesByLength<SectionRule> kSectionsByLength{kSections};

// A line outside the three sections matches no property.
const RulesByLength<PropertyRule>* PropertiesOf(DumpSection section) {
    for (const SectionRule& rule : kSections) {
        if (rule.section == section) return rule.properties;
    }
    return nullptr;
}

// A key that matched no name as it stands: beyond ASCII, its upper case may.
template <typename Rule>
[[gnu::cold, gnu::noinline]] const Rule* RuleNamedInUpperCase(const RulesByLength<Rule>& rules, std::string_view key) {
    if (IsAscii(key)) return nullptr;
    return rules.AsciiNamed(AnsiUpperCase(AnsiString(key)));
}

// The rule whose name the key is, upper-cased; none when none is. A dump's keys
// are nearly all in upper case already, and match as they stand.
template <typename Rule>
const Rule* RuleNamed(const RulesByLength<Rule>& rules, std::string_view key) {
    if (const Rule* rule = rules.AsciiNamed(key)) return rule;
    return RuleNamedInUpperCase(rules, key);
}

}  // namespace

ListingDumpReader::ListingDumpReader(FileEntryList& fileEntries) : state_(fileEntries) { fileEntries.Clear(); }

// Keys match in any case, as if the line were upper-cased; the key is the text
// before the first "=" exactly as it stands, so a third leading blank or a blank
// before the "=" makes a line match no property. The key and the value are
// upper-cased apart, which is the same as the whole line: upper-casing neither makes
// nor moves an "=" or a blank, and a character never spans either. A key of ASCII
// alone is matched as it stands, its case ignored, which is what upper-casing it
// first would give.
void ListingDumpReader::FeedLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) state_.Set<Place::Value>().Assign(Trimmed(line.substr(equals + 1)));
    const std::string_view key = line.substr(0, equals);
    if (key.starts_with(kPropertyIndent)) {
        ApplyProperty(key.substr(kPropertyIndent.size()));
    } else {
        OpenSection(key);
    }
    if (line.ends_with('\n')) state_.CountLine();
}

void ListingDumpReader::OpenSection(std::string_view name) {
    const SectionRule* rule = RuleNamed(kSectionsByLength, name);
    state_.Set<Place::Section>() = rule ? rule->section : DumpSection::Other;
    if (rule && rule->open) rule->open(state_, state_.Read<Place::Value>());
}

void ListingDumpReader::ApplyProperty(std::string_view name) {
    const RulesByLength<PropertyRule>* properties = PropertiesOf(state_.Read<Place::Section>());
    if (properties == nullptr) return;
    if (const PropertyRule* rule = RuleNamed(*properties, name)) rule->apply(state_, state_.Read<Place::Value>());
}

std::size_t ListingDumpReader::TakeOver(std::span<ListingDumpReader* const> pieces) {
    std::vector<FileEntryList*> files;
    for (ListingDumpReader* piece : pieces) files.push_back(piece->state_.fileEntries_);
    const std::size_t taken = state_.fileEntries_->Append(files);
    for (ListingDumpReader* piece : pieces.first(taken)) state_.CarryOn(piece->state_);
    return taken;
}

void ListingDumpReader::StopForLackOfMemory() { state_.UncountUnheldFile(); }

void ListingDumpReader::Finish() {
    auto& chapters = state_.listing_.chapters;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i][colChapterNumber].empty()) continue;
        chapters[i][colChapterNumber] = IntToStr(static_cast<long long>(i) + 1);
        chapters[i][colChapterFlags] = "Deleted";
    }
}
