#pragma once
// Work of one listing spread over the processor's cores. The caller waits until
// every task has ended, so the window blocks as long as the work lasts and nothing
// runs beside it once the call returns.
#include <functional>

// How many tasks the listing's work is worth splitting into: the cores, at most 8.
int TaskCount();

// Runs task(0) to task(count - 1), each once, task 0 on the calling thread and the
// others each on a thread of its own; returns when all have ended. The exception
// of the lowest-numbered task that raised one is raised again.
void RunTasks(int count, const std::function<void(int)>& task);
