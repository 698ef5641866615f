#include "quib/listing/parallel_tasks.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "quib/listing/tests/thread_sanitizer.h"

namespace {

TEST(RunTasks, RunsEveryTaskOnceAndReturnsWhenAllEnded) {
    for (const int count : {0, 1, 2, 8, 20}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        RunTasks(count, [&](int index) { ++runs[static_cast<std::size_t>(index)]; });
        for (int index = 0; index < count; ++index) EXPECT_EQ(runs[static_cast<std::size_t>(index)], 1) << index;
    }
}

TEST(RunTasks, RaisesTheLowestNumberedTasksExceptionAfterAllEnded) {
    std::atomic<int> ended = 0;
    const auto task = [&](int index) {
        ++ended;
        if (index == 2 || index == 5) throw std::runtime_error("task " + std::to_string(index));
    };
    try {
        RunTasks(6, task);
        FAIL() << "no exception";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "task 2");
    }
    EXPECT_EQ(ended, 6);
}

// The threads each task ran on, call after call.
struct TaskThreads {
    std::mutex mutex;
    std::set<std::thread::id> seen;
    void Record() {
        const std::lock_guard lock(mutex);
        seen.insert(std::this_thread::get_id());
    }
};

TEST(RunTasks, RunsTaskZeroOnTheCallerAndTheOthersBesideIt) {
    constexpr int kTasks = 4;
    std::thread::id first;
    std::atomic<int> arrived = 0;
    RunTasks(kTasks, [&](int index) {
        if (index == 0) first = std::this_thread::get_id();
        // Every task waits for all: tasks run one after another would never end.
        ++arrived;
        while (arrived < kTasks) std::this_thread::yield();
    });
    EXPECT_EQ(first, std::this_thread::get_id());
}

TEST(RunTasks, KeepsItsThreadsForTheNextCalls) {
    constexpr int kTasks = 5;
    TaskThreads threads;
    for (int call = 0; call < 200; ++call) RunTasks(kTasks, [&](int) { threads.Record(); });
    EXPECT_LE(threads.seen.size(), static_cast<std::size_t>(kTasks));
}

int ThreadsOfThisProcess() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<int>(std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)));
}

// Before a read that must fit in the least memory the idle threads are ended; the
// next call starts threads anew. A call may run several of its tasks on one kept
// thread (one that ended its task is idle for the next), so the threads ended are
// counted against those the process had before any were kept.
TEST(RunTasks, EndsItsIdleThreadsWhenAskedAndRunsOnAfterwards) {
    constexpr int kTasks = 4;
    EndIdleTaskThreads();
    const int unkept = ThreadsOfThisProcess();
    RunTasks(kTasks, [](int) {});
    EXPECT_GT(ThreadsOfThisProcess(), unkept);
    EndIdleTaskThreads();
    EXPECT_LE(ThreadsOfThisProcess(), unkept);
    std::atomic<int> runs = 0;
    RunTasks(kTasks, [&](int) { ++runs; });
    EXPECT_EQ(runs, kTasks);
}

TEST(RunTasks, RunsTasksThatRunTasksThemselves) {
    std::atomic<int> runs = 0;
    RunTasks(4, [&](int) { RunTasks(4, [&](int) { ++runs; }); });
    EXPECT_EQ(runs, 16);
}

// A forked child has only the thread that forked: the threads its parent kept are
// not there to run its tasks.
TEST(RunTasks, RunsInAChildForkedAfterTheParentRanTasks) {
    if (kThreadSanitizer) GTEST_SKIP() << "the thread sanitizer stops such a child";
    RunTasks(4, [](int) {});
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atomic<int> runs = 0;
        RunTasks(4, [&](int) { ++runs; });
        _exit(runs == 4 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// TaskCount on a thread allowed the first cpus of the process's own.
int TaskCountOnCpus(int cpus) {
    cpu_set_t own;
    CPU_ZERO(&own);
    EXPECT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cpus; ++cpu) {
        if (!CPU_ISSET(cpu, &own)) continue;
        CPU_SET(cpu, &allowed);
        ++taken;
    }
    int count = 0;
    std::thread thread([&] {
        EXPECT_EQ(pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed), 0);
        count = TaskCount();
    });
    thread.join();
    return count;
}

TEST(TaskCount, CountsTheCpusTheProcessMayRunOn) {
    EXPECT_EQ(TaskCountOnCpus(1), 1);
    cpu_set_t own;
    CPU_ZERO(&own);
    ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
    if (CPU_COUNT(&own) >= 2) {
        EXPECT_EQ(TaskCountOnCpus(2), 2);
    }
    EXPECT_EQ(TaskCount(), std::min(CPU_COUNT(&own), 8));
}

}  // namespace
