/*
 * Pins the mmap threshold at 128 KiB, so bigger blocks unmap when freed.
 */
#include "quib/listing/allocator_setting.h"

#include <malloc.h>

namespace {

constexpr int kMappedBlockSize = 128 << 10;

}  // namespace

void ReturnBigBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, kMappedBlockSize); }
