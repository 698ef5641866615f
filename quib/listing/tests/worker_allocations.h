#pragma once
// Memory that runs out for the worker tasks only: while a WorkerAllocationsFail
// lives, every allocation through operator new on a thread other than the one
// that made it raises std::bad_alloc, or every so many of them: the first, then
// each `every`-th after it.
class WorkerAllocationsFail {
public:
    explicit WorkerAllocationsFail(unsigned every = 1);
    WorkerAllocationsFail(const WorkerAllocationsFail&) = delete;
    WorkerAllocationsFail& operator=(const WorkerAllocationsFail&) = delete;
    ~WorkerAllocationsFail();

    // False under the thread sanitizer, whose operator new none can replace.
    static bool Possible();
};
