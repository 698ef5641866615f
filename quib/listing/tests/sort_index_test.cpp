#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "quib/listing/file_grid.h"
#include "quib/listing/tests/file_grid_shape.h"

namespace {

template <typename Key>
void ExpectSortsAscending(const std::vector<Key>& keys) {
    const std::vector<int> order = SortIndex(keys);
    std::vector<int> sortedIndex = order;
    std::sort(sortedIndex.begin(), sortedIndex.end());
    EXPECT_EQ(sortedIndex, IdentityOrder(static_cast<int>(keys.size())));
    for (std::size_t k = 1; k < order.size(); ++k) EXPECT_FALSE(keys[order[k]] < keys[order[k - 1]]) << k;
}

TEST(SortIndexTest, OrdersTextKeysByCharacterCode) {
    ExpectSortsAscending<AnsiString>({"b", "A", "AB", "a", "", "\xC3\x89", "A", ".H..."});
    EXPECT_EQ(SortIndex<AnsiString>({"AB", "A", "\xC3\x89", "B"}), (std::vector<int>{1, 0, 3, 2}));
}

TEST(SortIndexTest, OrdersSizeKeysNumerically) {
    ExpectSortsAscending<std::int64_t>({100, 2000, 30, 5000000000, -1, 30, 0});
}

TEST(SortIndexTest, OrdersDateKeys) { ExpectSortsAscending<double>({45000.5, 45000.25, 1.0, -3.5, 45000.5}); }

TEST(SortIndexTest, OrdersEqualAndMixedKeysOfEveryLength) {
    std::mt19937 random(7);
    for (int n = 1; n <= 40; ++n) {
        std::vector<std::int64_t> keys(static_cast<std::size_t>(n));
        for (auto& key : keys) key = std::uniform_int_distribution<int>(0, 4)(random);
        ExpectSortsAscending(keys);
    }
}

// Applying an order the plain way: a search from i onwards for each row.
std::vector<AnsiString> ApplyByExchangeAndSearch(std::vector<AnsiString> rows, std::vector<int> order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == static_cast<int>(i)) continue;
        std::swap(rows[i], rows[static_cast<std::size_t>(order[i])]);
        const auto j = std::find(order.begin() + static_cast<std::ptrdiff_t>(i), order.end(), static_cast<int>(i));
        std::swap(order[i], *j);
    }
    return rows;
}

TEST(ApplyOrderTest, GivesTheRowsOfTheSearchingWayAndLeavesTheIdentity) {
    std::mt19937 random(11);
    for (int n = 1; n <= 30; ++n) {
        TStringGrid grid(nullptr);
        ShapeAsFileGrid(grid);
        grid.SetRowCount(n);
        std::vector<AnsiString> names;
        for (int row = 0; row < n; ++row) {
            names.push_back(IntToStr(row));
            grid.SetCells(colName, row, names.back());
        }
        std::vector<int> order = IdentityOrder(n);
        std::shuffle(order.begin(), order.end(), random);
        const std::vector<AnsiString> expected = ApplyByExchangeAndSearch(names, order);
        ApplyOrder(grid, order);
        for (int row = 0; row < n; ++row) EXPECT_EQ(grid.Cells(colName, row), expected[row]) << n << " " << row;
        EXPECT_EQ(order, IdentityOrder(n));
    }
}

}  // namespace
