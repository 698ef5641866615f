#pragma once
// Threads kept between the calls that run tasks on them: a listing's work comes in
// many small calls (a block of the dump, a run of rows), which find their threads
// waiting instead of starting them anew.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

// The tasks of one call given to kept threads; the call waits until they ended.
class TaskBatch {
public:
    TaskBatch() = default;
    TaskBatch(const TaskBatch&) = delete;
    TaskBatch& operator=(const TaskBatch&) = delete;
    ~TaskBatch() { Wait(); }

    // Runs task(index) on a kept thread, storing what it raises in failure; false,
    // with nothing run, when no thread can be had.
    bool Give(const std::function<void(int)>& task, int index, std::exception_ptr& failure);
    // Returns once every task given has ended.
    void Wait();
    // A kept thread's task has ended; the last thread the batch touches.
    void Ended();

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    int running_ = 0;
};

// Ends the kept threads that wait for a task, giving back what they hold (their
// stacks): before work that must fit in the least memory. Later calls keep new ones.
void EndIdleKeptThreads();
