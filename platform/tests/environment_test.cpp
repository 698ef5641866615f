/*
 * Checks GetEnv's name matching and that values set by SetEnv reach started programs. The child
 * helper's "env" command writes the variable's value to a file and, as the test expects, exits
 * with 1 when the variable is absent.
 */
#include "child_program.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(GetEnv, MatchesNamesWithoutRegardToCaseExactNameFirst) {
    const ScopedVariable mixed("QuibProbe", "mixed");
    EXPECT_EQ(platform::GetEnv("QUIBPROBE"), "mixed");
    EXPECT_EQ(platform::GetEnv("quibprobe"), "mixed");
    const ScopedVariable upper("QUIBPROBE", "upper");
    EXPECT_EQ(platform::GetEnv("QUIBPROBE"), "upper");
    // With both spellings set, each exact name wins over a match that ignores case. "QuibProb" is
    // only a prefix, so it finds nothing.
    EXPECT_EQ(platform::GetEnv("QuibProbe"), "mixed");
    EXPECT_EQ(platform::GetEnv("QuibProb"), std::nullopt);
}

TEST(SetEnv, ChildrenInheritTheValueAndAnEmptyValueRemovesIt) {
    const ScopedVariable restore("JAR_CFG_FILE", "");
    TempFolder folder;
    const std::string out = folder / "value";

    platform::SetEnv("JAR_CFG_FILE", "/tmp/my config.QCF");
    EXPECT_EQ(platform::GetEnv("JAR_CFG_FILE"), "/tmp/my config.QCF");
    // The value holds a blank, and the child must receive it whole.
    EXPECT_EQ(platform::StartWait({kChild, "env", "JAR_CFG_FILE", out}).code, 0);
    EXPECT_EQ(ReadText(out), "/tmp/my config.QCF");

    platform::SetEnv("JAR_CFG_FILE", "");
    EXPECT_EQ(platform::GetEnv("JAR_CFG_FILE"), std::nullopt);
    EXPECT_EQ(platform::StartWait({kChild, "env", "JAR_CFG_FILE", out}).code, 1);
}

}  // namespace
