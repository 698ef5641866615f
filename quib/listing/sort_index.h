#pragma once
// The index sort of the file grid: each row's key is computed once, and the sort
// moves (key, row) pairs, packed side by side, so that a comparison reads no
// memory outside the array being sorted.
#include <numeric>
#include <utility>
#include <vector>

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
        if (j - lo < hi - i) {
            if (lo < j) QuickSortIndex(rows, lo, j);
            lo = i;
        } else {
            if (i < hi) QuickSortIndex(rows, i, hi);
            hi = j;
        }
    }
}

// The permutation that orders the keys ascending; keys holds at least one key.
template <typename Key>
std::vector<int> SortIndex(const std::vector<Key>& keys) {
    std::vector<KeyedRow<Key>> rows;
    rows.reserve(keys.size());
    for (const Key& key : keys) rows.push_back({key, static_cast<int>(rows.size())});
    QuickSortIndex(rows, 0, static_cast<int>(rows.size()) - 1);
    std::vector<int> index;
    index.reserve(rows.size());
    for (const KeyedRow<Key>& row : rows) index.push_back(row.row);
    return index;
}
