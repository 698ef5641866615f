/*
 * Replaces the global operator new and delete, except under the thread sanitizer, with versions
 * that can raise std::bad_alloc on demand. Scoped objects switch failing on and off through the
 * state below. WorkerAllocationsFail sets process-wide atomics and marks only its own thread as
 * spared, so every other thread's allocations can fail. CallerAllocationFails and
 * AllocationsCounted touch only thread-local state, so they act on the thread that made them.
 * Under the sanitizer the objects still set this state, but nothing reads it.
 */
#include "quib/listing/tests/worker_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "quib/listing/tests/thread_sanitizer.h"

namespace {

std::atomic<bool> failing = false;
std::atomic<unsigned> failEvery = 1;
std::atomic<unsigned> workerAllocations = 0;
// Only the thread that built a WorkerAllocationsFail has this set, and its destructor clears it on
// whatever thread runs it.
thread_local bool spared = false;
thread_local unsigned callerAllocationsLeft = 0;
thread_local bool counting = false;
thread_local std::size_t bytesCounted = 0;

}  // namespace

// The period and the count are reset before failing is raised, so the first worker allocation
// after this is the first to fail.
WorkerAllocationsFail::WorkerAllocationsFail(unsigned every) {
    failEvery = every;
    workerAllocations = 0;
    spared = true;
    failing = true;
}

WorkerAllocationsFail::~WorkerAllocationsFail() {
    failing = false;
    spared = false;
}

bool WorkerAllocationsFail::Possible() { return !kThreadSanitizer; }

CallerAllocationFails::CallerAllocationFails(unsigned nth) { callerAllocationsLeft = nth; }

CallerAllocationFails::~CallerAllocationFails() { callerAllocationsLeft = 0; }

AllocationsCounted::AllocationsCounted() {
    bytesCounted = 0;
    counting = true;
}

AllocationsCounted::~AllocationsCounted() { counting = false; }

std::size_t AllocationsCounted::Bytes() const { return bytesCounted; }

#if !LISTING_TESTS_THREAD_SANITIZER

namespace {

void* Allocate(std::size_t size) {
    if (counting) bytesCounted += size;
    // The count runs down before the allocation is made. With nth 3, the third allocation brings
    // it from 1 to 0 and throws. Bytes are counted before any throw, so a refused request is still
    // counted.
    if (callerAllocationsLeft > 0 && --callerAllocationsLeft == 0) throw std::bad_alloc();
    // fetch_add returns the count before it is raised, so worker allocation 0 fails, then every
    // every-th one after it. With every 3, allocations 0, 3 and 6 fail.
    if (failing.load(std::memory_order_relaxed) && !spared && workerAllocations.fetch_add(1) % failEvery == 0) {
        throw std::bad_alloc();
    }
    // A zero-byte request asks malloc for one byte, so that a null from malloc always means it is
    // out of memory.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

}  // namespace

// The run time's other forms (nothrow, arrays' deletes) go through these.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

#endif
