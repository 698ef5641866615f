/*
 * Checks that SetSleepHandler receives each Sleep duration in order, and that an empty handler
 * ends the capture, so Sleep(1) is not recorded.
 */
#include "platform/files.h"

#include <vector>

#include <gtest/gtest.h>

TEST(Sleep, HandlerReceivesTheTimeUntilAnEmptyHandlerRestoresTheRealSleep) {
    std::vector<int> slept;
    platform::SetSleepHandler([&slept](int milliseconds) { slept.push_back(milliseconds); });
    platform::Sleep(3000);
    platform::Sleep(100);
    platform::SetSleepHandler({});
    platform::Sleep(1);
    EXPECT_EQ(slept, (std::vector<int>{3000, 100}));
}
