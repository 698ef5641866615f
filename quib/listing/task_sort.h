#pragma once
// The index sort on several tasks, in the very order of the sort on one.
#include <optional>
#include <vector>

#include "quib/listing/parallel_tasks.h"
#include "quib/listing/sort_index.h"
#include "quib/listing/sort_parts.h"

// The items a task of the sort takes at least, and a task of a plain pass over
// the rows.
inline constexpr int kRowsPerTask = 8192;
inline constexpr int kRowsPerRun = 16384;

// A part is partitioned further while it is bigger than a few parts per task, so
// that the tasks end at about the same time.
inline constexpr int kPartsPerTask = 4;

// A part the sort took: sorted and placed when small, otherwise partitioned, the
// pairs between its two parts placed, and the parts handed back.
template <typename Key>
void SortPart(KeyedItems<Key>& items, ItemSpan part, int partItems, bool reversed, std::vector<int>& order,
              SortParts& parts) {
    if (part.Count() <= partItems) {
        QuickSortIndex(items, part.lo, part.hi);
        PlaceItems(items, part, reversed, order);
        parts.Finish({part.lo, part.lo - 1}, {part.hi + 1, part.hi});
        return;
    }
    const ItemParts split = PartitionIndex(items, part.lo, part.hi);
    const auto placeSingle = [&](ItemSpan side) {
        if (side.Count() == 1) PlaceItems(items, side, reversed, order);
    };
    placeSingle(split.lower);
    PlaceItems(items, {split.lower.hi + 1, split.upper.lo - 1}, reversed, order);
    placeSingle(split.upper);
    parts.Finish(split.lower, split.upper);
}

// OrderOnOneTask on up to tasks tasks, in the very same order: the parts of a
// partition are disjoint, and each is sorted as the one task would.
// Returns the items in the order of their keys, or the reverse, each task placing
// those of the parts it has sorted, and those a partition left in their final
// place. Parts the tasks could not hand back, for want of memory, are sorted here
// after them, so the order is still the one task's; whatever else a task raises is
// raised again once every task has ended.
template <typename Key>
std::vector<int> SortedOrder(KeyedItems<Key>& items, bool reversed, int tasks) {
    tasks = TasksFor(items.size(), kRowsPerTask, tasks);
    if (tasks == 1) return OrderOnOneTask(items, reversed);
    const int count = static_cast<int>(items.size());
    std::vector<int> order(items.size());
    const int partItems = count / (tasks * kPartsPerTask);
    SortParts parts({0, count - 1}, tasks);
    RunTasks(tasks, [&](int) {
        try {
            while (const std::optional<ItemSpan> part = parts.Take()) {
                SortPart(items, *part, partItems, reversed, order, parts);
            }
        } catch (...) {
            parts.Stop();
            throw;
        }
    });
    parts.ForEachLeft([&](ItemSpan part) {
        QuickSortIndex(items, part.lo, part.hi);
        PlaceItems(items, part, reversed, order);
    });
    return order;
}
