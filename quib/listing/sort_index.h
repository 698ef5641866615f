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
// do not keep their previous order.
template <typename Key>
void QuickSortIndex(const std::vector<Key>& keys, std::vector<int>& index, int lo, int hi) {
    int i = lo;
    int j = hi;
    const Key pivot = keys[index[(lo + hi) / 2]];
    do {
        while (keys[index[i]] < pivot && i < hi) ++i;
        while (pivot < keys[index[j]] && j > lo) --j;
        if (i <= j) {
            SwapIndex(index[i], index[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) QuickSortIndex(keys, index, lo, j);
    if (i < hi) QuickSortIndex(keys, index, i, hi);
}

// The permutation that orders the keys ascending; keys holds at least one key.
template <typename Key>
std::vector<int> SortIndex(const std::vector<Key>& keys) {
    std::vector<int> index = IdentityOrder(static_cast<int>(keys.size()));
    QuickSortIndex(keys, index, 0, static_cast<int>(keys.size()) - 1);
    return index;
}
