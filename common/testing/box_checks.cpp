/*
 * Checks the count, caption and flags of the message boxes a window test answered.
 */
#include "common/testing/box_checks.h"

#include <gtest/gtest.h>

void ExpectBoxes(const std::vector<MessageBoxRequest>& boxes, std::size_t count, const std::string& caption,
                 int flags)
{
    // ASSERT_EQ leaves the function on a wrong count, so the per-box checks run only when the
    // count matches.
    ASSERT_EQ(boxes.size(), count);
    for (const MessageBoxRequest& box : boxes) {
        EXPECT_EQ(box.caption, caption) << box.text;
        EXPECT_EQ(box.flags, flags) << box.text;
    }
}
