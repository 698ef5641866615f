#pragma once
// FileEntries: the file entries of one listing, seven texts per entry in the file
// grid's column order. A file of the dump whose chapter range holds n chapters is n
// entries, identical but for the chapter; it is kept once, with its range, so the
// memory a listing takes grows with its dump and not with the numbers in it.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quib/listing/archive_listing.h"
#include "quib/listing/date_cell.h"
#include "quib/listing/stored_spelling.h"
#include "quib/listing/text_pool.h"

// The six texts of a file that all its entries share: every column but the chapter.
using FileTexts = std::array<std::string_view, colChapter>;

// The columns a file keeps as texts, and those it keeps as date cells.
inline constexpr int kTextColumnCount = colModified;
inline constexpr int kDateColumnCount = colChapter - colModified;

// One file of the listing: its texts, its size as a number and its chapter range.
struct ListedFile {
    std::array<TextRef, kTextColumnCount> texts;  // name, size as written, flags
    StoredSpelling storedName;                    // the name as the archive spells it
    std::array<DateCell, kDateColumnCount> dates;  // modified, created, accessed
    std::int64_t size;
    int firstChapter;
    int lastChapter;
    std::int64_t firstEntry;  // the number of entries of the files before it
};

// Files in blocks that grow with the listing: the first holds a few files, each
// next one as many as all before it, up to a largest size that the blocks after it
// keep. Appending moves no file, so a big listing never holds its files twice
// while it grows; a small listing takes little memory, and a big one an
// allocation per largest block. The largest blocks are large, since each maps
// memory of its own, which holds up the page faults of every other task reading
// the dump meanwhile; a block's pages are taken only as its files are written.
class FileBlocks {
public:
    void push_back(const ListedFile& file);
    // Room for files up to size, to be written in place before extend counts them.
    void reserve(std::size_t size);
    // The files up to size, written in place since reserve.
    void extend(std::size_t size);
    std::size_t size() const { return size_; }
    const ListedFile& operator[](std::size_t file) const { return At(file); }
    ListedFile& operator[](std::size_t file) { return At(file); }

private:
    static constexpr unsigned kFirstBits = 6;
    static constexpr unsigned kLargestBits = 15;
    static constexpr std::size_t kLargestSize = std::size_t{1} << kLargestBits;
    static constexpr std::size_t kLargestMask = kLargestSize - 1;
    // The growing blocks, the first included: together they hold kLargestSize files.
    static constexpr std::size_t kGrowingBlocks = kLargestBits - kFirstBits + 1;

    // Block b < kGrowingBlocks holds the files from 2^(kFirstBits + b - 1) (from 0
    // for the first) up to twice that; the blocks after them, kLargestSize each.
    static std::size_t BlockSize(std::size_t block) {
        return std::size_t{1} << (kFirstBits + std::min(std::max(block, std::size_t{1}), kGrowingBlocks) - 1);
    }
    ListedFile& At(std::size_t file) const {
        if (file >= kLargestSize) return blocks_[kGrowingBlocks - 1 + (file >> kLargestBits)][file & kLargestMask];
        const auto block = static_cast<std::size_t>(std::bit_width(file >> kFirstBits));
        return blocks_[block][block == 0 ? file : file - (std::size_t{1} << (kFirstBits + block - 1))];
    }

    std::vector<std::unique_ptr<ListedFile[]>> blocks_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// The files of one listing. Appending moves no file and no text, so a view taken of
// a text stays valid while the files are in use.
struct ListedFiles {
    explicit ListedFiles(std::uint64_t textLimit) : pool(textLimit) {}

    TextPool pool;
    FileBlocks files;
    std::int64_t entryCount = 0;

    // A column kept as a text (name, size, flags), in place.
    std::string_view KeptText(int file, int column) const {
        return pool.View(At(file).texts[static_cast<std::size_t>(column)]);
    }
    // A date column (modified, created, accessed).
    const DateCell& Date(int file, int column) const {
        return At(file).dates[static_cast<std::size_t>(column - kTextColumnCount)];
    }
    // The name as the archive stores it: the name column is upper-cased.
    std::string StoredName(int file) const { return At(file).storedName.Text(KeptText(file, colName), pool); }
    // Any column but the chapter.
    std::string Text(int file, int column) const {
        if (column < kTextColumnCount) return std::string(KeptText(file, column));
        return Date(file, column).Text(pool);
    }
    const ListedFile& At(int file) const { return files[static_cast<std::size_t>(file)]; }
    // The files of each of others after these, in turn, their entries after these
    // entries, from the first as long as the pool has room for their texts; returns
    // how many were taken, which are left without texts. The files are copied on
    // several cores, and counted once they are all in place.
    std::size_t Append(std::span<ListedFiles* const> others);
};

class FileEntryList {
public:
    // A list holds up to kTextLimit bytes of text; a smaller limit lets a test meet
    // the limit with a small listing.
    explicit FileEntryList(std::uint64_t textLimit = kTextLimit);

    // The texts of all entries: 7 per entry; entry k is texts 7k to 7k + 6.
    std::int64_t Count() const { return store_->entryCount * kFileColumnCount; }
    AnsiString operator[](std::int64_t index) const;

    // A fresh, empty list of the same limit; whoever still holds the files of the
    // last one keeps them.
    void Clear();

    // One entry per chapter from first to last, none when first > last. The size
    // text reads as the file grid reads it back (commas ignored, empty is 0); a text
    // that does not raises EConvertError and adds nothing. Texts past the limit
    // raise std::length_error and add no file. The stored name is the name as the
    // archive spells it; empty, it is the name of texts.
    void AddFile(const FileTexts& texts, int firstChapter, int lastChapter, std::string_view storedName = {});
    // The files of each of others after these, in turn, as if added here, from the
    // first as long as their texts fit; returns how many were taken, which are
    // emptied.
    std::size_t Append(std::span<FileEntryList* const> others);

    // The files in the order they were added, shared with whoever shows them.
    std::shared_ptr<const ListedFiles> Files() const { return store_; }

private:
    std::shared_ptr<ListedFiles> store_;
    std::array<DateKeeper, kDateColumnCount> dateKeepers_;  // one per date column
};
