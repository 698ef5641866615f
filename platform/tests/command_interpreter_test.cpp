#include "platform/process.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

// The double blank, the quotes and the & would all be changed or split by a word split, so the
// line coming back unchanged shows it arrived as one argument.
const std::string kLine = R"(START /B  "my file.txt" & echo "a  b")";

class CommandInterpreter : public testing::Test {
protected:
    // An interpreter that records its arguments and ends with exit status 7.
    std::string Interpreter(const std::string& name) const {
        return folder.file(name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + received + "'\nexit 7\n",
                           0755);
    }

    TempFolder folder;
    // Members are built in declaration order, so folder must come before received and the two
    // variables.
    const std::string received = folder / "received";
    const ScopedVariable path{"PATH", folder.path()};
    const ScopedVariable comspec{"COMSPEC", ""};
};

TEST_F(CommandInterpreter, RunsComspecWithTheLineAsOneArgument) {
    // A differently cased ComSpec must still be found.
    const ScopedVariable mixedCase("ComSpec", Interpreter("shell.sh"));
    const platform::StartResult result = platform::RunCommandLine(kLine);
    EXPECT_EQ(result.code, 7);
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(ReadLines(received), (std::vector<std::string>{"/C", kLine}));
}

TEST_F(CommandInterpreter, WithoutComspecRunsCmdFromThePath) {
    Interpreter("CMD.EXE");
    EXPECT_EQ(platform::RunCommandLine(kLine).code, 7);
    EXPECT_EQ(ReadLines(received), (std::vector<std::string>{"/C", kLine}));
}

TEST_F(CommandInterpreter, MissingInterpreterGivesMinusOneAndEnoent) {
    // An empty COMSPEC falls back to CMD.EXE, which this PATH lacks; a name with "/" that does not
    // exist gives an empty path; both fail as ENOENT.
    for (const std::string& interpreter : {std::string(), folder / "absent.exe"}) {
        SCOPED_TRACE(interpreter);
        const ScopedVariable named("COMSPEC", interpreter);
        const platform::StartResult result = platform::RunCommandLine(kLine);
        EXPECT_EQ(result.code, -1);
        EXPECT_EQ(result.error, ENOENT);
    }
}

}  // namespace
