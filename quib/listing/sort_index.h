#pragma once
// The index sort of the file grid: each row's key is computed once, and the sort
// moves (key, row) pairs, packed side by side, so that a comparison reads no
// memory outside the array being sorted.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "quib/listing/parallel_tasks.h"

// 0, 1, ..., n - 1.
inline std::vector<int> IdentityOrder(int n) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

template <typename Key>
struct KeyedRow {
    Key key;
    int row;
};

template <typename Key>
void SwapIndex(KeyedRow<Key>& a, KeyedRow<Key>& b) {
    std::swap(a, b);
}

// Rows a task is worth: fewer cost less than starting its thread.
inline constexpr int kRowsPerTask = 8192;

// The tasks worth starting for the rows, at most tasks and at least one.
inline int TasksForRows(int rows, int tasks) { return std::clamp(rows / kRowsPerTask, 1, std::max(tasks, 1)); }

// work(begin, end) over rows 0..count - 1 cut into one run of rows per task.
template <typename Work>
void ForEachRun(int count, int tasks, const Work& work) {
    const int runs = TasksForRows(count, tasks);
    RunTasks(runs, [&](int run) {
        work(static_cast<int>(std::int64_t{count} * run / runs), static_cast<int>(std::int64_t{count} * (run + 1) / runs));
    });
}

// work(0) to work(count - 1) on up to tasks tasks, each task taking the next one
// not yet taken, so that a long one does not hold the short ones up.
template <typename Work>
void ForEachShared(int count, int tasks, const Work& work) {
    std::atomic<int> next{0};
    RunTasks(std::min(count, tasks), [&](int) {
        for (int k = next++; k < count; k = next++) work(k);
    });
}

// The two parts a partition of rows[lo..hi] leaves, bounds included: lo..lowerEnd
// and upperStart..hi. A row between them holds the pivot's key in its final place.
struct RowParts {
    int lowerEnd;
    int upperStart;
};

// Around the key of the middle row: keys at most the pivot's below, at least above.
template <typename Key>
RowParts PartitionIndex(std::vector<KeyedRow<Key>>& rows, int lo, int hi) {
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
void QuickSortIndex(std::vector<KeyedRow<Key>>& rows, int lo, int hi) {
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

// Partitions big enough to be worth a round: a few per task, so that the tasks end
// at about the same time. The rounds are bounded for keys that split off a row or
// two at each partition; what is left of them is sorted as one part.
inline constexpr int kPartsPerTask = 4;
inline constexpr int kSplitRounds = 8;

// The parts the top partitions of QuickSortIndex leave, each round partitioning
// every part still bigger than the rows of a part, on several tasks at once.
template <typename Key>
std::vector<RowSpan> SplitForTasks(std::vector<KeyedRow<Key>>& rows, int tasks) {
    const int partRows = std::max(static_cast<int>(rows.size()) / (tasks * kPartsPerTask), 2);
    std::vector<RowSpan> parts{{0, static_cast<int>(rows.size()) - 1}};
    for (int round = 0; round < kSplitRounds; ++round) {
        std::vector<RowSpan> big;
        std::vector<RowSpan> next;
        for (const RowSpan& part : parts) (part.Rows() > partRows ? big : next).push_back(part);
        if (big.empty()) break;
        std::vector<RowParts> split(big.size());
        ForEachShared(static_cast<int>(big.size()), tasks,
                      [&](int k) { split[k] = PartitionIndex(rows, big[k].lo, big[k].hi); });
        for (std::size_t k = 0; k < big.size(); ++k) {
            if (big[k].lo < split[k].lowerEnd) next.push_back({big[k].lo, split[k].lowerEnd});
            if (split[k].upperStart < big[k].hi) next.push_back({split[k].upperStart, big[k].hi});
        }
        parts = std::move(next);
    }
    return parts;
}

// QuickSortIndex over all rows on up to tasks tasks, in the very same order: the
// parts of a partition are disjoint, and each is sorted as the one task would.
// The biggest parts go first.
template <typename Key>
void SortOnTasks(std::vector<KeyedRow<Key>>& rows, int tasks) {
    const int count = static_cast<int>(rows.size());
    tasks = TasksForRows(count, tasks);
    if (tasks == 1) {
        QuickSortIndex(rows, 0, count - 1);
        return;
    }
    std::vector<RowSpan> parts = SplitForTasks(rows, tasks);
    std::sort(parts.begin(), parts.end(), [](const RowSpan& a, const RowSpan& b) { return a.Rows() > b.Rows(); });
    ForEachShared(static_cast<int>(parts.size()), tasks,
                  [&](int k) { QuickSortIndex(rows, parts[k].lo, parts[k].hi); });
}

// The rows in the order the pairs stand, or the reverse.
template <typename Key>
std::vector<int> RowOrder(const std::vector<KeyedRow<Key>>& rows, bool reversed, int tasks) {
    const int count = static_cast<int>(rows.size());
    std::vector<int> order(rows.size());
    ForEachRun(count, tasks, [&](int begin, int end) {
        for (int k = begin; k < end; ++k) {
            order[static_cast<std::size_t>(k)] = rows[static_cast<std::size_t>(reversed ? count - 1 - k : k)].row;
        }
    });
    return order;
}

// The permutation that orders the keys ascending; keys holds at least one key.
template <typename Key>
std::vector<int> SortIndex(const std::vector<Key>& keys) {
    std::vector<KeyedRow<Key>> rows;
    rows.reserve(keys.size());
    for (const Key& key : keys) rows.push_back({key, static_cast<int>(rows.size())});
    QuickSortIndex(rows, 0, static_cast<int>(rows.size()) - 1);
    return RowOrder(rows, false, 1);
}
