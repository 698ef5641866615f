#pragma once
// Memory that runs out for the worker tasks only: while a WorkerAllocationsFail
// lives, every allocation through operator new on a thread other than the one
// that made it raises std::bad_alloc.
class WorkerAllocationsFail {
public:
    WorkerAllocationsFail();
    WorkerAllocationsFail(const WorkerAllocationsFail&) = delete;
    WorkerAllocationsFail& operator=(const WorkerAllocationsFail&) = delete;
    ~WorkerAllocationsFail();

    // False under the thread sanitizer, whose operator new none can replace.
    static bool Possible();
};
