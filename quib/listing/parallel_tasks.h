#pragma once
// Work of one listing spread over the processor's cores. The caller waits until
// every task has ended, so the window blocks as long as the work lasts and nothing
// runs beside it once the call returns.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

// How many tasks the listing's work is worth splitting into: the cores the process
// may run on, at most 8; one under any limit that the threads' memory counts
// against (the address space, the data segment). Each worker task costs memory that
// one task does not (its thread's stack, and the heap the C library makes for each
// thread and keeps once the thread ended), which under such a limit would leave the
// listing less room than one task has.
int TaskCount();

// Makes TaskCount count so many cores as the process's own from now on, whatever
// it may run on: what the limits make of many cores shows on a machine of few.
void CountCoresAs(int cores);

// The tasks worth starting for an amount of work, each worth at least perTask of
// it: at most tasks and at least one.
int TasksFor(std::size_t amount, std::size_t perTask, int tasks);

// Ends the threads that are kept for tasks and now idle, giving back their stacks:
// before work that must fit in the least memory. Later tasks start threads anew.
void EndIdleTaskThreads();

// Runs task(0) to task(count - 1), each once, task 0 on the calling thread and the
// others each on a thread of its own; returns when all have ended. A task without
// a thread to spare runs on the calling thread. The exception of the
// lowest-numbered task that raised one is raised again.
void RunTasks(int count, const std::function<void(int)>& task);

// work(begin, end) over 0..count - 1 cut into runs of at least perRun, one per task.
template <typename Work>
void ForEachRun(int count, int perRun, int tasks, const Work& work) {
    const int runs = TasksFor(static_cast<std::size_t>(std::max(count, 0)), static_cast<std::size_t>(perRun), tasks);
    RunTasks(runs, [&](int run) {
        work(static_cast<int>(std::int64_t{count} * run / runs), static_cast<int>(std::int64_t{count} * (run + 1) / runs));
    });
}
