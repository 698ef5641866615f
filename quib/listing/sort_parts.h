#pragma once
// How the parts of one index sort are shared out among its tasks.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "quib/listing/sort_index.h"

// The parts that wait for a task, the biggest first. A task that takes one sorts
// it, or partitions it and hands its two parts back; the sort has ended when no
// part waits and no task works on one. Parts that cannot be handed back, for want
// of memory, are kept aside and the sort stops: the tasks take no more, and the
// caller sorts what is left.
class SortParts {
public:
    SortParts(ItemSpan all, int tasks);

    // The next part, once there is one; nothing once the sort has ended or stopped.
    std::optional<ItemSpan> Take();
    // The part the task took is done but for these parts of it, handed back; a
    // part of fewer than two items is none.
    void Finish(ItemSpan lower, ItemSpan upper);
    // A task raised: the others take no more, and the sort is not to be finished.
    void Stop();

    // Once the tasks have ended: every part left to sort, waiting or kept aside.
    // The parts are disjoint, so the order they are sorted in changes nothing.
    template <typename Visit>
    void ForEachLeft(Visit visit) const {
        for (const ItemSpan& part : waiting_) visit(part);
        for (const ItemSpan& part : kept_) visit(part);
    }

private:
    void Hand(ItemSpan part);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<ItemSpan> waiting_;  // a heap, the biggest part on top
    std::vector<ItemSpan> kept_;     // room for two parts a task, made beforehand
    int working_ = 0;
    bool stopped_ = false;
};
