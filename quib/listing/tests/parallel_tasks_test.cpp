#include "quib/listing/parallel_tasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(RunTasks, RunsEveryTaskOnceAndReturnsWhenAllEnded) {
    for (const int count : {0, 1, 2, 8, 20}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        RunTasks(count, [&](int index) { ++runs[static_cast<std::size_t>(index)]; });
        for (int index = 0; index < count; ++index) EXPECT_EQ(runs[static_cast<std::size_t>(index)], 1) << index;
    }
}

TEST(RunTasks, RaisesTheLowestNumberedTasksExceptionAfterAllEnded) {
    std::atomic<int> ended = 0;
    const auto task = [&](int index) {
        ++ended;
        if (index == 2 || index == 5) throw std::runtime_error("task " + std::to_string(index));
    };
    try {
        RunTasks(6, task);
        FAIL() << "no exception";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "task 2");
    }
    EXPECT_EQ(ended, 6);
}

}  // namespace
