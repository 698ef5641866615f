#include "quib/listing/tests/worker_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> failing = false;
thread_local bool spared = false;

void* Allocate(std::size_t size) {
    if (failing.load(std::memory_order_relaxed) && !spared) throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

}  // namespace

WorkerAllocationsFail::WorkerAllocationsFail() {
    spared = true;
    failing = true;
}

WorkerAllocationsFail::~WorkerAllocationsFail() {
    failing = false;
    spared = false;
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
