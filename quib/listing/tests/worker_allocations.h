#pragma once
#include <cstddef>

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

// Memory that runs out once for the thread that makes it: while a
// CallerAllocationFails lives, the nth allocation through operator new on that
// thread raises std::bad_alloc, and the others go through.
class CallerAllocationFails {
public:
    explicit CallerAllocationFails(unsigned nth);
    CallerAllocationFails(const CallerAllocationFails&) = delete;
    CallerAllocationFails& operator=(const CallerAllocationFails&) = delete;
    ~CallerAllocationFails();
};

// The bytes allocated through operator new on the thread that made it, while an
// AllocationsCounted lives.
class AllocationsCounted {
public:
    AllocationsCounted();
    AllocationsCounted(const AllocationsCounted&) = delete;
    AllocationsCounted& operator=(const AllocationsCounted&) = delete;
    ~AllocationsCounted();

    std::size_t Bytes() const;
};
