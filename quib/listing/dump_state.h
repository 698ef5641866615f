#pragma once
// What carries from one line of the dump to the next, for a reader that may start
// at a FILE line inside the dump. Its lines reach each carried value only through
// Read, Set and Change, which note the values they set; a value read before the
// reader's own lines set it makes the reader depend on the lines before its own.
// A reader that does not can hand on exactly the values it set (CarryOn), and its
// sums, as if its lines had been read after those before them.
#include <cstdint>
#include <utility>

#include "quib/listing/archive_listing.h"
#include "quib/listing/dump_sums.h"
#include "quib/listing/dump_text.h"
#include "quib/listing/file_entries.h"

enum class DumpSection { Other, Archive, Chapter, File };

// Until a "CHAPTERSRANGE" line gives one, the range is empty, so an "ATTRIBUTES"
// line before it appends no entry.
struct ChapterRange {
    int first = 1;
    int last = 0;
};

// The carried values, each with a mark of its own; the scratch row's cells take
// one place each, from Cells on, in column order. A line reaches no carried value
// but through its place, and CarryOn goes over every place, so whatever a piece's
// lines set is handed on, and whatever they read unset is a dependency.
enum class Place : unsigned { Section, Value, Details, Chapters, CurrentChapterRow, ChapterRow, Range, StoredName, Cells };
inline constexpr unsigned kPlaceCount = static_cast<unsigned>(Place::Cells) + kFileColumnCount;
constexpr Place CellPlace(int column) { return static_cast<Place>(static_cast<unsigned>(Place::Cells) + static_cast<unsigned>(column)); }

class DumpState {
public:
    explicit DumpState(FileEntryList& fileEntries) : fileEntries_(&fileEntries) {}

    // The value as the lines before this one left it.
    template <Place P>
    const auto& Read() {
        if ((set_ & Mark(P)) == 0) readsEarlierLines_ = true;
        return Reach<P>();
    }
    // The value for this line to set, whatever it held.
    template <Place P>
    auto& Set() {
        set_ |= Mark(P);
        return Reach<P>();
    }
    // The value for this line to change from what it held.
    template <Place P>
    auto& Change() {
        Read<P>();
        return Set<P>();
    }

    void CountFile() {
        sums_.CountFile();
        ++countedUnheld_;
    }
    void AddSize(std::int64_t size) { sums_.AddSize(size); }
    void CountLine() { sums_.CountLine(); }
    // The line being read, from 1; for a reader that started inside the dump, a
    // number that depends on the lines before its own.
    std::int64_t Line() {
        readsEarlierLines_ = true;
        return sums_.Line();
    }
    // A FILE line: the files counted in the block before stay counted, held or not.
    void OpenFileBlock() { countedUnheld_ = 0; }
    void AddFile(const FileTexts& texts, std::string_view storedName, const ChapterRange& range) {
        fileEntries_->AddFile(texts, range.first, range.last, storedName);
        countedUnheld_ = 0;
    }
    // The read stopped for lack of memory: the file it was reading is not held, and
    // so not counted either.
    void UncountUnheldFile() {
        sums_.UncountFiles(countedUnheld_);
        countedUnheld_ = 0;
    }

private:
    // The reader hands the state on and gives the listing; its lines reach the
    // state only as above.
    friend class ListingDumpReader;

    static constexpr unsigned Mark(Place place) { return 1U << static_cast<unsigned>(place); }

    template <Place P>
    auto& Reach() {
        if constexpr (P == Place::Section) {
            return section_;
        } else if constexpr (P == Place::Value) {
            return value_;
        } else if constexpr (P == Place::Details) {
            return listing_.details;
        } else if constexpr (P == Place::Chapters) {
            return listing_.chapters;
        } else if constexpr (P == Place::CurrentChapterRow) {
            return listing_.currentChapterRow;
        } else if constexpr (P == Place::ChapterRow) {
            return chapterRow_;
        } else if constexpr (P == Place::Range) {
            return range_;
        } else if constexpr (P == Place::StoredName) {
            return storedName_;
        } else {
            constexpr unsigned column = static_cast<unsigned>(P) - static_cast<unsigned>(Place::Cells);
            static_assert(column < kFileColumnCount, "every place is reached");
            return listing_.scratch[column];
        }
    }

    template <Place P>
    void CarryPlace(DumpState& piece) {
        if ((piece.set_ & Mark(P)) == 0) return;
        Reach<P>() = std::move(piece.Reach<P>());
        set_ |= Mark(P);
    }

    // What a reader that stood alone leaves for the lines after it: every value
    // its lines set, and its sums.
    void CarryOn(DumpState& piece) {
        [&]<unsigned... P>(std::integer_sequence<unsigned, P...>) {
            (CarryPlace<static_cast<Place>(P)>(piece), ...);
        }(std::make_integer_sequence<unsigned, kPlaceCount>{});
        sums_ += piece.sums_;
        countedUnheld_ = piece.countedUnheld_;
    }

    // The listing with the sums as they stand.
    ArchiveListing& Listing() {
        listing_.fileCount = sums_.FileCount();
        listing_.totalSize = sums_.TotalSize();
        return listing_;
    }

    ArchiveListing listing_;
    FileEntryList* fileEntries_;
    DumpSection section_ = DumpSection::Other;
    int chapterRow_ = 0;
    ChapterRange range_;
    // The FILE line's name as the dump spells it; the scratch row holds it upper-cased.
    AnsiString storedName_;
    // A line without "=" leaves the previous line's value in force.
    UpperCaseText value_;
    DumpSums sums_;
    // The "CREATED" lines counted since the FILE line or the file last held; a piece
    // starts at a FILE line, so what its lines leave here is theirs alone.
    std::int64_t countedUnheld_ = 0;
    unsigned set_ = 0;
    bool readsEarlierLines_ = false;
};
