#include "platform/process.h"
#include "split_cases.h"

#include <gtest/gtest.h>

TEST(SplitCommandLine, SplitsAsTheOriginalRunTime) {
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(platform::SplitCommandLine(c.line), c.words);
    }
}

TEST(JoinArguments, JoinsWithOneBlankAndAddsNoQuotes) {
    EXPECT_EQ(platform::JoinArguments({"JAR32.EXE ", "a ", "my file", ""}),
              "JAR32.EXE  a  my file ");
}
