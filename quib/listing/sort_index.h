#pragma once
// The index sort of the file grid: the keys stay where they are and only a
// permutation of row numbers is sorted, so each key is computed once per row.
#include <numeric>
#include <utility>
#include <vector>

// 0, 1, ..., n - 1.
inline std::vector<int> IdentityOrder(int n) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

inline void SwapIndex(int& a, int& b) { std::swap(a, b); }

// Sorts index[lo..hi] so that keys[index[lo]] <= ... <= keys[index[hi]]. Equal keys
// do not keep their previous order. After a partition the two parts are disjoint,
// so sorting the smaller one first by recursion and the larger one next in this
// loop gives the rows the order the lower-part-first recursion gives, with a
// recursion depth of at most log2 of the rows.
template <typename Key>
void QuickSortIndex(const std::vector<Key>& keys, std::vector<int>& index, int lo, int hi) {
    while (lo < hi) {
        int i = lo;
        int j = hi;
        const Key pivot = keys[index[lo + (hi - lo) / 2]];
        do {
            while (keys[index[i]] < pivot && i < hi) ++i;
            while (pivot < keys[index[j]] && j > lo) --j;
            if (i <= j) {
                SwapIndex(index[i], index[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            if (lo < j) QuickSortIndex(keys, index, lo, j);
            lo = i;
        } else {
            if (i < hi) QuickSortIndex(keys, index, i, hi);
            hi = j;
        }
    }
}

// The permutation that orders the keys ascending; keys holds at least one key.
template <typename Key>
std::vector<int> SortIndex(const std::vector<Key>& keys) {
    std::vector<int> index = IdentityOrder(static_cast<int>(keys.size()));
    QuickSortIndex(keys, index, 0, static_cast<int>(keys.size()) - 1);
    return index;
}
