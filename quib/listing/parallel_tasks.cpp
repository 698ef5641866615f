#include "quib/listing/parallel_tasks.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kMaxTasks = 8;
constexpr int kMappedBlockSize = 128 << 10;

// A block freed by a thread goes back to that thread's heap; and once a mapped block
// is freed the allocator stops mapping blocks of its size. So a listing read while
// the last one is still shown would keep the last one's memory besides its own. A
// fixed threshold gives every big block back to the system when it is freed.
void MapBigBlocks() {
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, kMappedBlockSize); });
}

}  // namespace

int TaskCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxTasks);
}

int TasksFor(std::size_t amount, std::size_t perTask, int tasks) {
    const auto most = static_cast<std::size_t>(std::max(tasks, 1));
    return static_cast<int>(std::clamp<std::size_t>(amount / std::max<std::size_t>(perTask, 1), 1, most));
}

void RunTasks(int count, const std::function<void(int)>& task) {
    MapBigBlocks();
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(std::max(count, 0)));
    const auto run = [&](int index) {
        try {
            task(index);
        } catch (...) {
            failures[static_cast<std::size_t>(index)] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        threads.reserve(failures.size());
        for (int index = 1; index < count; ++index) {
            // Without a thread to spare the task still runs, on this one.
            try {
                threads.emplace_back(run, index);
            } catch (const std::system_error&) {
                run(index);
            }
        }
        if (count > 0) run(0);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}
