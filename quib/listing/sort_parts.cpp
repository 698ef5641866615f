#include "quib/listing/sort_parts.h"

#include <algorithm>
#include <new>

namespace {

bool FewerItems(const ItemSpan& a, const ItemSpan& b) { return a.Count() < b.Count(); }

}  // namespace

SortParts::SortParts(ItemSpan all, int tasks) : waiting_{all} { kept_.reserve(static_cast<std::size_t>(2 * tasks)); }

std::optional<ItemSpan> SortParts::Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopped_ || !waiting_.empty() || working_ == 0; });
    if (stopped_ || waiting_.empty()) return std::nullopt;
    std::pop_heap(waiting_.begin(), waiting_.end(), FewerItems);
    const ItemSpan part = waiting_.back();
    waiting_.pop_back();
    ++working_;
    return part;
}

// The room for both parts is made before either is handed, so a task that cannot
// have it keeps both, and no part is lost. A task keeps parts once at most, since
// the sort stops then, so the room kept aside beforehand is enough.
void SortParts::Finish(ItemSpan lower, ItemSpan upper) {
    const std::size_t parts = (lower.Count() > 1 ? 1 : 0) + (upper.Count() > 1 ? 1 : 0);
    {
        const std::lock_guard lock(mutex_);
        --working_;
        try {
            const std::size_t needed = waiting_.size() + parts;
            if (needed > waiting_.capacity()) waiting_.reserve(std::max(needed, 2 * waiting_.capacity()));
            if (lower.Count() > 1) Hand(lower);
            if (upper.Count() > 1) Hand(upper);
        } catch (const std::bad_alloc&) {
            if (lower.Count() > 1) kept_.push_back(lower);
            if (upper.Count() > 1) kept_.push_back(upper);
            stopped_ = true;
        }
    }
    changed_.notify_all();
}

void SortParts::Hand(ItemSpan part) {
    waiting_.push_back(part);
    std::push_heap(waiting_.begin(), waiting_.end(), FewerItems);
}

void SortParts::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}
