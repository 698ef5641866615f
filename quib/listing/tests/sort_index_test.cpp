#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "quib/listing/file_grid.h"
#include "quib/listing/task_sort.h"
#include "quib/listing/sort_parts.h"
#include "quib/listing/tests/file_grid_shape.h"
#include "quib/listing/tests/worker_allocations.h"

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

// The index sort in its plain recursive form, the lower part first: the order
// every sort of the file grid must give, equal keys included.
template <typename Key>
void PlainQuickSortIndex(const std::vector<Key>& keys, std::vector<int>& index, int lo, int hi) {
    int i = lo;
    int j = hi;
    const Key pivot = keys[index[(lo + hi) / 2]];
    do {
        while (keys[index[i]] < pivot && i < hi) ++i;
        while (pivot < keys[index[j]] && j > lo) --j;
        if (i <= j) {
            std::swap(index[i], index[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) PlainQuickSortIndex(keys, index, lo, j);
    if (i < hi) PlainQuickSortIndex(keys, index, i, hi);
}

template <typename Key>
std::vector<int> PlainSortIndex(const std::vector<Key>& keys) {
    std::vector<int> index = IdentityOrder(static_cast<int>(keys.size()));
    PlainQuickSortIndex(keys, index, 0, static_cast<int>(keys.size()) - 1);
    return index;
}

// An adversary of the sort: a key gets its value only when a comparison needs it,
// and always the value that leaves the pivot at the upper edge of its part. Sorted
// again, the values it gave split off a row or two per partition and leave the
// rest in the lower part, so a sort that always recursed into the lower part
// would go as deep as the rows.
class Adversary {
public:
    explicit Adversary(int n) : value_(static_cast<std::size_t>(n), kUnset), next_(n - 1) {}

    bool Less(int x, int y) {
        if (value_[x] == kUnset && value_[y] == kUnset) Fix(x == candidate_ ? x : y);
        if (value_[x] == kUnset) {
            candidate_ = x;
        } else if (value_[y] == kUnset) {
            candidate_ = y;
        }
        return value_[x] < value_[y];
    }

    std::vector<int> Values() {
        for (std::size_t id = 0; id < value_.size(); ++id) {
            if (value_[id] == kUnset) Fix(static_cast<int>(id));
        }
        return value_;
    }

private:
    static constexpr int kUnset = INT_MIN;  // below every value given
    void Fix(int id) { value_[id] = next_--; }

    std::vector<int> value_;
    int next_;
    int candidate_ = 0;
};

struct AdversaryKey {
    int id;
    Adversary* adversary;
    bool operator<(const AdversaryKey& other) const { return adversary->Less(id, other.id); }
};

std::vector<int> WorstCaseKeys(int n) {
    Adversary adversary(n);
    std::vector<AdversaryKey> keys;
    for (int id = 0; id < n; ++id) keys.push_back({id, &adversary});
    SortIndex(keys);
    return adversary.Values();
}

TEST(SortIndexTest, GivesThePlainRecursiveOrderForEqualAndMixedKeys) {
    std::mt19937 random(3);
    for (int n = 1; n <= 200; ++n) {
        std::vector<int> keys(static_cast<std::size_t>(n));
        for (auto& key : keys) key = std::uniform_int_distribution<int>(0, n / 8)(random);
        EXPECT_EQ(SortIndex(keys), PlainSortIndex(keys)) << n;
    }
    const std::vector<int> worst = WorstCaseKeys(500);
    EXPECT_EQ(SortIndex(worst), PlainSortIndex(worst));
}

struct SmallStackSort {
    const std::vector<int>* keys;
    std::vector<int> order;
};

// The sort on a thread of 64 KiB of stack: room for a recursion as deep as the
// logarithm of the rows, far from enough for one as deep as the rows.
std::vector<int> SortOnSmallStack(const std::vector<int>& keys) {
    SmallStackSort job{&keys, {}};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, std::size_t{64} * 1024);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        auto* sort = static_cast<SmallStackSort*>(argument);
        sort->order = SortIndex(*sort->keys);
        return nullptr;
    };
    EXPECT_EQ(pthread_create(&thread, &attributes, run, &job), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return job.order;
}

// Keys made against the pivot for more rows than one task sorts: made once, since
// the sort they are made by takes its time on them.
const std::vector<int>& ManyWorstCaseKeys() {
    static const std::vector<int> keys = WorstCaseKeys(20000);
    return keys;
}

TEST(SortIndexTest, SortsKeysChosenAgainstItsPivotOnASmallStack) {
    const std::vector<int>& keys = ManyWorstCaseKeys();
    const std::vector<int> order = SortOnSmallStack(keys);
    ASSERT_EQ(order.size(), keys.size());
    for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(keys[order[k]], static_cast<int>(k));
}

// The sort on several tasks.
std::vector<int> SortIndexOnTasks(const std::vector<int>& keys, bool reversed, int tasks) {
    KeyedItems<int> items;
    for (const int key : keys) items.push_back({key, static_cast<int>(items.size())});
    return SortedOrder(items, reversed, tasks);
}

std::vector<int> RandomKeys(int rows, int highest) {
    std::mt19937 random(static_cast<unsigned>(rows + highest));
    std::vector<int> keys(static_cast<std::size_t>(rows));
    for (auto& key : keys) key = std::uniform_int_distribution<int>(0, highest)(random);
    return keys;
}

// Keys in runs of equal ones, rising or falling.
std::vector<int> RunKeys(int rows, int run, bool rising) {
    std::vector<int> keys;
    for (int k = 0; k < rows; ++k) keys.push_back((rising ? k : rows - k) / run);
    return keys;
}

struct TaskSortCase {
    const char* name;
    std::vector<int> (*keys)();
    int tasks;
    bool reversed = false;
};

void PrintTo(const TaskSortCase& c, std::ostream* os) { *os << c.name; }

// Rows enough for several tasks, most keys equal to many others.
const TaskSortCase kTaskSortCases[] = {
    {"FourValuesOnEightTasks", [] { return RandomKeys(100000, 3); }, 8},
    {"FourValuesReversed", [] { return RandomKeys(100000, 3); }, 8, true},
    {"ManyValuesOnThreeTasks", [] { return RandomKeys(50000, 50000 / 8); }, 3},
    {"DistinctValuesOnEightTasks", [] { return RandomKeys(60000, 1 << 30); }, 8},
    {"AllEqual", [] { return std::vector<int>(40000, 7); }, 8},
    {"RisingRuns", [] { return RunKeys(40000, 3, true); }, 8},
    {"FallingRuns", [] { return RunKeys(40000, 3, false); }, 8},
    {"RowsForTwoTasksOnly", [] { return RandomKeys(2 * kRowsPerTask, 9); }, 8},
    {"ChosenAgainstThePivot", [] { return ManyWorstCaseKeys(); }, 8},
    {"ChosenAgainstThePivotReversed", [] { return ManyWorstCaseKeys(); }, 8, true},
};

class TaskSortTest : public ::testing::TestWithParam<TaskSortCase> {};

TEST_P(TaskSortTest, GivesTheOrderOfTheSortOnOneTask) {
    const TaskSortCase& c = GetParam();
    const std::vector<int> keys = c.keys();
    std::vector<int> expected = SortIndex(keys);
    if (c.reversed) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(SortIndexOnTasks(keys, c.reversed, c.tasks), expected);
}

// A task that cannot hand back the parts of a partition leaves them to the caller,
// which sorts them as the one task would.
TEST_P(TaskSortTest, GivesTheOrderOfTheSortOnOneTaskWhenTheOtherTasksRunOutOfMemory) {
    const TaskSortCase& c = GetParam();
    const std::vector<int> keys = c.keys();
    std::vector<int> expected = SortIndex(keys);
    if (c.reversed) std::reverse(expected.begin(), expected.end());
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be made to fail in this build";
    std::vector<int> order;
    {
        const WorkerAllocationsFail failing;
        order = SortIndexOnTasks(keys, c.reversed, c.tasks);
    }
    EXPECT_EQ(order, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, TaskSortTest, ::testing::ValuesIn(kTaskSortCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SortPartsTest, KeepsThePartsATaskCannotHandBackAndStops) {
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be made to fail in this build";
    SortParts parts({0, 99}, 2);
    ASSERT_TRUE(parts.Take().has_value());
    {
        const WorkerAllocationsFail failing;
        std::thread task([&] { parts.Finish({0, 40}, {42, 99}); });
        task.join();
    }
    EXPECT_FALSE(parts.Take().has_value());
    std::vector<std::pair<int, int>> left;
    parts.ForEachLeft([&](ItemSpan part) { left.emplace_back(part.lo, part.hi); });
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{0, 40}, {42, 99}}));
}

std::atomic<long> comparisons = 0;
constexpr long kFailingComparison = 50000;

// A key whose comparison raises once, in the midst of some task's partition.
struct FailingKey {
    int value;
    bool operator<(const FailingKey& other) const {
        if (++comparisons == kFailingComparison) throw std::runtime_error("comparison failed");
        return value < other.value;
    }
};

TEST(TaskSortFailureTest, RaisesWhatATaskRaisedOnceEveryTaskHasEnded) {
    const std::vector<int> keys = RandomKeys(100000, 1 << 20);
    for (const int tasks : {2, 8}) {
        KeyedItems<FailingKey> items;
        for (const int key : keys) items.push_back({{key}, static_cast<int>(items.size())});
        comparisons = 0;
        EXPECT_THROW(SortedOrder(items, false, tasks), std::runtime_error) << tasks;
        EXPECT_EQ(SortIndexOnTasks(keys, false, tasks), SortIndex(keys)) << tasks;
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
