#pragma once
// How the process's allocator hands memory back, set once where a program starts.

// A block freed by a thread goes back to that thread's heap, and once a mapped
// block is freed the allocator stops mapping blocks of its size: a listing read
// while the last one is still shown would keep the last one's memory besides its
// own. A fixed threshold gives every big block back to the system when it is freed.
// It changes every allocation of the process, so it is set before any is made.
void ReturnBigBlocksWhenFreed();
