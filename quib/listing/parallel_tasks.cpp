#include "quib/listing/parallel_tasks.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "quib/listing/kept_threads.h"

namespace {

constexpr int kMaxTasks = 8;

// The limits that count what each thread takes: its stack and its heap are
// mapped, writable memory of the process.
constexpr std::array kLimitsOnThreadMemory{RLIMIT_AS, RLIMIT_DATA};

// Cores counted in place of the process's own; 0: its own.
std::atomic<int> coresCounted{0};

// The CPUs the process may run on (under taskset, or a container's share), which
// may be fewer than the machine has.
int UsableCpus() {
    if (const int cores = coresCounted.load()) return cores;
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return CPU_COUNT(&cpus);
    return static_cast<int>(std::thread::hardware_concurrency());
}

bool ThreadMemoryLimited() {
    for (const auto resource : kLimitsOnThreadMemory) {
        rlimit limit{};
        if (getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
    }
    return false;
}

void RunHere(const std::function<void(int)>& task, int index, std::exception_ptr& failure) {
    try {
        task(index);
    } catch (...) {
        failure = std::current_exception();
    }
}

}  // namespace

int TaskCount() { return ThreadMemoryLimited() ? 1 : std::clamp(UsableCpus(), 1, kMaxTasks); }

void CountCoresAs(int cores) { coresCounted = std::max(cores, 0); }

int TasksFor(std::size_t amount, std::size_t perTask, int tasks) {
    const auto most = static_cast<std::size_t>(std::max(tasks, 1));
    return static_cast<int>(std::clamp<std::size_t>(amount / std::max<std::size_t>(perTask, 1), 1, most));
}

void EndIdleTaskThreads() { EndIdleKeptThreads(); }

void RunTasks(int count, const std::function<void(int)>& task) {
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(std::max(count, 0)));
    {
        TaskBatch batch;
        for (int index = 1; index < count; ++index) {
            std::exception_ptr& failure = failures[static_cast<std::size_t>(index)];
            if (!batch.Give(task, index, failure)) RunHere(task, index, failure);
        }
        if (count > 0) RunHere(task, 0, failures[0]);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}
