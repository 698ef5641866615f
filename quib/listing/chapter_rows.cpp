/*
 * Builds the file grid's rows for one chapter as a map from row to file number into a shared
 * listing, and sorts them without touching any cell text. The constructor picks the chapter's
 * files. Order turns a column into (key, file) pairs, made on several tasks, and sorts them.
 * ShowInOrder hands the grid a new object that shares the same listing and holds the sorted map.
 */
#include "quib/listing/chapter_rows.h"

#include <algorithm>

#include "quib/listing/parallel_tasks.h"
#include "quib/listing/size_sum.h"
#include "quib/listing/size_text.h"
#include "quib/listing/sort_keys.h"
#include "quib/listing/task_sort.h"
#include "quib/listing/unwritten_vector.h"

// A file belongs when its range holds the chapter: a file of range 2-4 makes rows in chapters 2, 3
// and 4, but not in 1.
ChapterRows::ChapterRows(std::shared_ptr<const ListedFiles> files, int chapter)
    : files_(std::move(files)), chapter_(IntToStr(chapter)) {
    SizeSum sizes;
    for (std::size_t file = 0; file < files_->files.size(); ++file) {
        const ListedFile& listed = files_->files[file];
        if (listed.firstChapter > chapter || chapter > listed.lastChapter) continue;
        fileOfRow_.push_back(static_cast<int>(file));
        sizes.Add(listed.size);
    }
    totalSize_ = sizes.Total();
}

// The total is copied, not summed again, because a reordered map holds the same files.
ChapterRows::ChapterRows(const ChapterRows& rows, std::vector<int> files)
    : files_(rows.files_), fileOfRow_(std::move(files)), chapter_(rows.chapter_), totalSize_(rows.totalSize_) {}

// A plain new, because make_shared cannot reach the private constructor.
std::shared_ptr<const ChapterRows> ChapterRows::WithFiles(std::vector<int> files) const {
    return std::shared_ptr<const ChapterRows>(new ChapterRows(*this, std::move(files)));
}

template <typename Key, typename KeyOfFile>
KeyedItems<Key> ChapterRows::KeyedFiles(KeyOfFile keyOfFile) const {
    // Sized first so each run writes only its own rows' slots, by row index.
    KeyedItems<Key> keyed(fileOfRow_.size());
    const auto fill = [&](const auto& keyOf) {
        ForEachRun(Count(), kRowsPerRun, TaskCount(), [&](int begin, int end) {
            for (int row = begin; row < end; ++row) {
                const int file = FileOfRow(row);
                keyed[static_cast<std::size_t>(row)] = {keyOf(file), file};
            }
        });
    };
    // An ascending map already reads the files front to back, so no per-file table is needed.
    if (std::is_sorted(fileOfRow_.begin(), fileOfRow_.end())) {
        fill(keyOfFile);
        return keyed;
    }
    // Indexed by file number over the whole listing, so the fill below looks each key up by the
    // row's file.
    UnwrittenVector<Key> ofFile(files_->files.size());
    ForEachRun(static_cast<int>(ofFile.size()), kRowsPerRun, TaskCount(), [&](int begin, int end) {
        for (int file = begin; file < end; ++file) ofFile[static_cast<std::size_t>(file)] = keyOfFile(file);
    });
    fill([&](int file) { return ofFile[static_cast<std::size_t>(file)]; });
    return keyed;
}

std::optional<KeyedItems<std::uint64_t>> ChapterRows::DateDigitKeys(int column) const {
    KeyedItems<std::uint64_t> keyed =
        KeyedFiles<std::uint64_t>([&](int file) { return files_->Date(file, column).DigitsKey(); });
    // The two key types cannot share one vector, so a single 0 sends every row to DateKeys.
    if (std::any_of(keyed.begin(), keyed.end(), [](const KeyedItem<std::uint64_t>& file) { return file.key == 0; })) {
        return std::nullopt;
    }
    return keyed;
}

KeyedItems<TDateTime> ChapterRows::DateKeys(int column) const {
    KeyedItems<TDateTime> keyed;
    keyed.reserve(fileOfRow_.size());
    for (const int file : fileOfRow_) keyed.push_back({files_->Date(file, column).Key(files_->pool), file});
    return keyed;
}

// Only the size and chapter cells are made here: a size of 1234567 reads 1,234,567.
std::string ChapterRows::Text(int col, int row) const {
    switch (col) {
        case colSize:
            return AddThousandSeparators(File(row).size);
        case colChapter:
            return chapter_;
        default:
            return files_->Text(FileOfRow(row), col);
    }
}

namespace {

// The file of a text key's pair travels in the key's spare bytes.
static_assert(sizeof(KeyedItem<TextKey>) == sizeof(TextKey));

// The files of the pairs in the order of their keys, or the reverse.
template <typename Key>
std::vector<int> SortedFiles(KeyedItems<Key> files, bool descending) {
    return SortedOrder(files, descending, TaskCount());
}

}  // namespace

// The keys come from the listing itself: the texts where they are kept, the sizes
// as the numbers they were read as, which is what the size cells read back, and
// the date cells as they keep them.
std::vector<int> ChapterRows::Order(int column, bool descending) const {
    // Dates try the compact digit keys first and fall back to the DateTime keys.
    switch (kColumnSortKeys[column]) {
        case SortKey::Text:
            return SortedFiles(KeyedFiles<TextKey>([&](int file) { return TextKey(files_->KeptText(file, column)); }),
                               descending);
        case SortKey::Size:
            return SortedFiles(KeyedFiles<std::int64_t>([&](int file) { return files_->At(file).size; }), descending);
        case SortKey::DateTime:
            if (auto digits = DateDigitKeys(column)) return SortedFiles(std::move(*digits), descending);
            return SortedFiles(DateKeys(column), descending);
        case SortKey::None:
            break;
    }
    // A column with no key gives back the current map, put in the asked direction by InDirection.
    return InDirection(fileOfRow_, descending);
}

void ChapterRows::ShowInOrder(TStringGrid& grid, std::vector<int> order) const {
    // This object stays as it was, and the grid shows a new one sharing the same listing.
    grid.ShowRows(WithFiles(std::move(order)));
}
