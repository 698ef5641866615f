/*
 * Checks that Exception keeps its message and help context, that SetMessage also changes what()
 * returns, and that ERangeError has a fixed message.
 */
#include <gtest/gtest.h>

#include "vcl/sysutils.h"

namespace {

TEST(Exception, KeepsMessageAndHelpContext) {
    Exception e("first", 42);
    EXPECT_STREQ(e.what(), "first");
    EXPECT_EQ(e.HelpContext(), 42);
    e.SetMessage("second");
    EXPECT_EQ(e.Message(), "second");
    EXPECT_STREQ(e.what(), "second");
}

TEST(ERangeError, HasTheRunTimeMessage) { EXPECT_EQ(ERangeError().Message(), "Range check error"); }

}  // namespace
