#pragma once
// The index sort of the file grid: each row's key is computed once, and the sort
// moves (key, row) pairs, packed side by side, so that a comparison reads no
// memory outside the array being sorted.
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "quib/listing/parallel_tasks.h"

// 0, 1, ..., n - 1.
inline std::vector<int> IdentityOrder(int n) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// A key and what it was made for: a row, or the file a row shows. A key that has
// room to spare at its end holds the row there, so the pair takes no more room
// than the key.
template <typename Key>
struct KeyedRow {
    [[no_unique_address]] Key key;
    int row;
};

// Leaves new elements unwritten, so that the tasks that fill an array each meet
// the fresh pages of their own part, on their own cores, rather than the caller
// zeroing all of them first.
template <typename T>
struct UnwrittenAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnwrittenAllocator<U>;
    };
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            ::new (static_cast<void*>(place)) U;
        } else {
            ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
        }
    }
};

template <typename T>
using UnwrittenVector = std::vector<T, UnwrittenAllocator<T>>;

template <typename Key>
using KeyedRows = UnwrittenVector<KeyedRow<Key>>;

template <typename Key>
void SwapIndex(KeyedRow<Key>& a, KeyedRow<Key>& b) {
    std::swap(a, b);
}

// Rows worth a task of their own: a thread takes about as long to start as a sort
// of this many rows takes on it, or a plain pass over the rows run by run.
inline constexpr int kRowsPerTask = 8192;
inline constexpr int kRowsPerRun = 16384;

// The two parts a partition of rows[lo..hi] leaves, bounds included: lo..lowerEnd
// and upperStart..hi. A row between them holds the pivot's key in its final place.
struct RowParts {
    int lowerEnd;
    int upperStart;
};

// Around the key of the middle row: keys at most the pivot's below, at least above.
template <typename Key>
RowParts PartitionIndex(KeyedRows<Key>& rows, int lo, int hi) {
    int i = lo;
    int j = hi;
    const Key pivot = rows[static_cast<std::size_t>(lo + (hi - lo) / 2)].key;
    do {
        while (rows[static_cast<std::size_t>(i)].key < pivot && i < hi) ++i;
        while (pivot < rows[static_cast<std::size_t>(j)].key && j > lo) --j;
        if (i <= j) {
            SwapIndex(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    return {j, i};
}

// Sorts rows[lo..hi] so that rows[lo].key <= ... <= rows[hi].key. Equal keys do not
// keep their previous order. Each pair stands where the index sort over the keys
// in place would put its row, by the same comparisons and exchanges, so the order
// is that sort's, equal keys included. After a partition the two parts are
// disjoint, so sorting the smaller one first by recursion and the larger one next
// in this loop gives the order the lower-part-first recursion gives, with a
// recursion depth of at most log2 of the rows.
template <typename Key>
void QuickSortIndex(KeyedRows<Key>& rows, int lo, int hi) {
    while (lo < hi) {
        const RowParts parts = PartitionIndex(rows, lo, hi);
        if (parts.lowerEnd - lo < hi - parts.upperStart) {
            if (lo < parts.lowerEnd) QuickSortIndex(rows, lo, parts.lowerEnd);
            lo = parts.upperStart;
        } else {
            if (parts.upperStart < hi) QuickSortIndex(rows, parts.upperStart, hi);
            hi = parts.lowerEnd;
        }
    }
}

// Rows lo..hi, bounds included.
struct RowSpan {
    int lo;
    int hi;
    int Rows() const { return hi - lo + 1; }
};

// The parts of a sort on several tasks that wait for a task, the biggest first. A
// task that takes one sorts it, or partitions it and hands its two parts back; the
// sort has ended when no part waits and no task works on one.
class SortParts {
public:
    explicit SortParts(RowSpan all) { waiting_.push(all); }

    // The next part, once there is one; nothing once the sort has ended.
    std::optional<RowSpan> Take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !waiting_.empty() || working_ == 0; });
        if (waiting_.empty()) return std::nullopt;
        const RowSpan part = waiting_.top();
        waiting_.pop();
        ++working_;
        return part;
    }
    void Hand(RowSpan part) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.push(part);
        }
        changed_.notify_one();
    }
    // The part the task took is sorted or handed back.
    void Finish() {
        bool ended = false;
        {
            const std::lock_guard lock(mutex_);
            ended = --working_ == 0 && waiting_.empty();
        }
        if (ended) changed_.notify_all();
    }

private:
    struct FewerRows {
        bool operator()(const RowSpan& a, const RowSpan& b) const { return a.Rows() < b.Rows(); }
    };

    std::mutex mutex_;
    std::condition_variable changed_;
    std::priority_queue<RowSpan, std::vector<RowSpan>, FewerRows> waiting_;
    int working_ = 0;
};

// A part is partitioned further while it is bigger than a few parts per task, so
// that the tasks end at about the same time.
inline constexpr int kPartsPerTask = 4;

// What the pairs rows[lo..hi] were made for, into their places in order, from the
// back when reversed.
template <typename Key>
void PlaceRows(const KeyedRows<Key>& rows, int lo, int hi, bool reversed, std::vector<int>& order) {
    const int last = static_cast<int>(rows.size()) - 1;
    for (int k = lo; k <= hi; ++k) {
        order[static_cast<std::size_t>(reversed ? last - k : k)] = rows[static_cast<std::size_t>(k)].row;
    }
}

// QuickSortIndex over all rows, on up to tasks tasks, in the very same order: the
// parts of a partition are disjoint, and each is sorted as the one task would.
// Returns what the pairs were made for in the order of their keys, or the reverse,
// each task placing the rows it has sorted, and those a partition left in their
// final place. The keys' comparisons raise nothing, so every part taken is finished.
template <typename Key>
std::vector<int> SortedOrder(KeyedRows<Key>& rows, bool reversed, int tasks) {
    const int count = static_cast<int>(rows.size());
    std::vector<int> order(rows.size());
    tasks = TasksFor(rows.size(), kRowsPerTask, tasks);
    if (tasks == 1) {
        QuickSortIndex(rows, 0, count - 1);
        PlaceRows(rows, 0, count - 1, reversed, order);
        return order;
    }
    const int partRows = count / (tasks * kPartsPerTask);
    SortParts parts({0, count - 1});
    const auto handOrPlace = [&](int lo, int hi) {
        if (lo < hi) {
            parts.Hand({lo, hi});
        } else if (lo == hi) {
            PlaceRows(rows, lo, hi, reversed, order);
        }
    };
    RunTasks(tasks, [&](int) {
        while (const std::optional<RowSpan> part = parts.Take()) {
            if (part->Rows() > partRows) {
                const RowParts split = PartitionIndex(rows, part->lo, part->hi);
                handOrPlace(part->lo, split.lowerEnd);
                PlaceRows(rows, split.lowerEnd + 1, split.upperStart - 1, reversed, order);
                handOrPlace(split.upperStart, part->hi);
            } else {
                QuickSortIndex(rows, part->lo, part->hi);
                PlaceRows(rows, part->lo, part->hi, reversed, order);
            }
            parts.Finish();
        }
    });
    return order;
}

// The permutation that orders the keys ascending; keys holds at least one key.
template <typename Key>
std::vector<int> SortIndex(const std::vector<Key>& keys) {
    KeyedRows<Key> rows;
    rows.reserve(keys.size());
    for (const Key& key : keys) rows.push_back({key, static_cast<int>(rows.size())});
    return SortedOrder(rows, false, 1);
}
