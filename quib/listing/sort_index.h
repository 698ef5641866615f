#pragma once
// The index sort of the file grid: each item's key is computed once, and the sort
// moves (key, item) pairs, packed side by side. A comparison reads the two pairs
// alone, but where a key's text lies outside it: TextKeys whose first sixteen bytes
// are the same, and strings too long to be held inside the string object.
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "quib/listing/unwritten_vector.h"

// 0, 1, ..., n - 1.
inline std::vector<int> IdentityOrder(int n) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The order, or its reverse when descending.
inline std::vector<int> InDirection(std::vector<int> order, bool descending) {
    if (descending) std::reverse(order.begin(), order.end());
    return order;
}

// A key and the number of what it was made for: a grid row when the keys are read
// from the grid's cells, a listed file when they are read from a chapter's files.
// A key that has room to spare at its end holds the number there, so the pair
// takes no more room than the key.
template <typename Key>
struct KeyedItem {
    [[no_unique_address]] Key key;
    int item;
};

template <typename Key>
using KeyedItems = UnwrittenVector<KeyedItem<Key>>;

template <typename Key>
void SwapIndex(KeyedItem<Key>& a, KeyedItem<Key>& b) {
    std::swap(a, b);
}

// Positions lo..hi of the pairs, bounds included.
struct ItemSpan {
    int lo;
    int hi;
    int Count() const { return hi - lo + 1; }
};

// The two parts a partition of items[lo..hi] leaves, lower and upper. A pair
// between them holds the pivot's key in its final place.
struct ItemParts {
    ItemSpan lower;
    ItemSpan upper;
};

// Around the key of the middle pair: keys at most the pivot's below, at least above.
template <typename Key>
ItemParts PartitionIndex(KeyedItems<Key>& items, int lo, int hi) {
    int i = lo;
    int j = hi;
    const Key pivot = items[static_cast<std::size_t>(lo + (hi - lo) / 2)].key;
    do {
        while (items[static_cast<std::size_t>(i)].key < pivot && i < hi) ++i;
        while (pivot < items[static_cast<std::size_t>(j)].key && j > lo) --j;
        if (i <= j) {
            SwapIndex(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    return {{lo, j}, {i, hi}};
}

// Sorts items[lo..hi] so that items[lo].key <= ... <= items[hi].key. Equal keys do
// not keep their previous order. Each pair stands where the index sort over the
// keys in place would put its item, by the same comparisons and exchanges, so the
// order is that sort's, equal keys included. After a partition the two parts are
// disjoint, so sorting the smaller one first by recursion and the larger one next
// in this loop gives the order the lower-part-first recursion gives, with a
// recursion depth of at most log2 of the items.
template <typename Key>
void QuickSortIndex(KeyedItems<Key>& items, int lo, int hi) {
    while (lo < hi) {
        const ItemParts parts = PartitionIndex(items, lo, hi);
        if (parts.lower.Count() < parts.upper.Count()) {
            if (lo < parts.lower.hi) QuickSortIndex(items, lo, parts.lower.hi);
            lo = parts.upper.lo;
        } else {
            if (parts.upper.lo < hi) QuickSortIndex(items, parts.upper.lo, hi);
            hi = parts.lower.hi;
        }
    }
}

// The items of the pairs items[lo..hi] into their places in order, from the back
// when reversed.
template <typename Key>
void PlaceItems(const KeyedItems<Key>& items, ItemSpan span, bool reversed, std::vector<int>& order) {
    const int last = static_cast<int>(items.size()) - 1;
    for (int k = span.lo; k <= span.hi; ++k) {
        order[static_cast<std::size_t>(reversed ? last - k : k)] = items[static_cast<std::size_t>(k)].item;
    }
}

// The items of the pairs in the order of their keys, or the reverse, sorted on
// this task alone.
template <typename Key>
std::vector<int> OrderOnOneTask(KeyedItems<Key>& items, bool reversed) {
    const int last = static_cast<int>(items.size()) - 1;
    QuickSortIndex(items, 0, last);
    std::vector<int> order(items.size());
    PlaceItems(items, {0, last}, reversed, order);
    return order;
}

// The permutation that orders the keys ascending; keys holds at least one key.
template <typename Key>
std::vector<int> SortIndex(const std::vector<Key>& keys) {
    KeyedItems<Key> items;
    items.reserve(keys.size());
    for (const Key& key : keys) items.push_back({key, static_cast<int>(items.size())});
    return OrderOnOneTask(items, false);
}
