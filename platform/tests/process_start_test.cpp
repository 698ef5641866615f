/*
 * Checks StartWait and StartDetached by running the helper program kChild, whose first argument
 * names a command. Most of its commands write what the child saw to a file, which the test then
 * reads. The cases cover how arguments are split and quoted on the way, finding the program on
 * PATH, exit codes and signals, failed starts, a detached start that leaves no child, and the file
 * size signal's action in started programs.
 */
#include "child_program.h"
#include "platform/file_size_signal.h"
#include "platform/files.h"
#include "platform/process.h"
#include "scoped_variable.h"
#include "split_cases.h"
#include "temp_folder.h"

#include <sys/wait.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

using StartFunction = platform::StartResult (*)(const std::vector<std::string>&);

// Both start functions, for tests whose cases must hold for each of them.
constexpr StartFunction kStarts[] = {platform::StartWait, platform::StartDetached};

bool HasChildren() {
    int status = 0;
    // Only an ECHILD failure proves this process has no child left; any other answer counts as
    // having a child.
    return !(waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD);
}

class ProcessStart : public testing::Test {
protected:
    TempFolder folder;
};

TEST_F(ProcessStart, ChildGetsTheWordsOfTheJoinedAndResplitLine) {
    const std::string out = folder / "words";
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.line);
        const platform::StartResult result = platform::StartWait({kChild, "words", out, c.line});
        ASSERT_EQ(result.code, 0);
        // The program, the command and the output path come first, then the words the split gives
        // for c.line.
        std::vector<std::string> expected = {kChild, "words", out};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(ReadLines(out), expected);
    }
}

// Joined as it stands, the name would be cut at the blank by the split and every
// argument pushed one word on; the start quotes it, so the child gets it whole.
TEST_F(ProcessStart, AProgramInAFolderWithABlankGetsItsNameAsOneWord) {
    const std::string program = folder / "Program Files/child";
    std::filesystem::create_directory(folder / "Program Files");
    std::filesystem::copy_file(kChild, program);
    const std::string out = folder / "words";
    ASSERT_EQ(platform::StartWait({program, "words", out, "a \"b c\""}).code, 0);
    // "a \"b c\"" arrives as two words, with the quotes removed.
    EXPECT_EQ(ReadLines(out), (std::vector<std::string>{program, "words", out, "a", "b c"}));
}

// A program in a folder whose name holds a quote, a blank or a backslash, and
// quoted words of every kind after it.
TEST_F(ProcessStart, QuotedWordsAndAProgramInAnyFolderReachTheChildWhole) {
    const std::string program = folder / "My \"Tools\\/child";
    std::filesystem::create_directory(folder / "My \"Tools\\");
    std::filesystem::copy_file(kChild, program);
    const std::string out = folder / "words";
    // The texts hold quotes, an empty word, a trailing backslash, backslashes before a quote, and
    // shell signs. Each goes through QuotedWord and must arrive unchanged.
    const std::vector<std::string> texts = {R"(ab"TAIL)", "", R"(/tmp/out\)", R"(a\\"b c)", "q\" & touch x & \""};
    std::vector<std::string> args = {program, "words", out};
    for (const std::string& text : texts) args.push_back(platform::QuotedWord(text));
    ASSERT_EQ(platform::StartWait(args).code, 0);
    std::vector<std::string> expected = {program, "words", out};
    expected.insert(expected.end(), texts.begin(), texts.end());
    EXPECT_EQ(ReadLines(out), expected);
}

TEST_F(ProcessStart, PassesTheExitCodeBack) {
    // 255 is the largest code an exit status carries.
    for (const int code : {0, 1, 7, 255}) {
        const platform::StartResult result =
            platform::StartWait({kChild, "exit", std::to_string(code)});
        EXPECT_EQ(result.code, code);
        EXPECT_EQ(result.error, 0);
    }
}

TEST_F(ProcessStart, ChildEndedBySignalGives128PlusTheSignal) {
    const platform::StartResult result = platform::StartWait({kChild, "signal", "15"});
    // Signal 15 gives 143.
    EXPECT_EQ(result.code, 128 + 15);
    EXPECT_EQ(result.error, 0);
}

TEST_F(ProcessStart, FindsTheProgramOnThePathAndIgnoresTrailingBlanks) {
    const ScopedVariable path("PATH", ChildFolder());
    // The bare file name, which must be found through PATH, now holding only the child's folder.
    const std::string name = kChild.substr(kChild.rfind('/') + 1);
    // A trailing blank is ignored, whether it follows a bare name or a full path.
    for (const std::string& program : {name, name + "  ", kChild + " "}) {
        SCOPED_TRACE(program);
        EXPECT_EQ(platform::StartWait({program, "exit", "4"}).code, 4);
    }
}

// The program named plainly or in double quotes, as a command line shows it.
TEST_F(ProcessStart, ProgramInAFolderWithABlankStaysOneWord) {
    const std::string program = folder / "Program Files/child program";
    std::filesystem::create_directory(folder / "Program Files");
    std::filesystem::copy_file(kChild, program);
    const std::string out = folder / "words";
    // The program is given plainly, with a trailing blank, and in double quotes followed by a
    // blank. Each form must give the same program name.
    for (const std::string& piece : {program, program + " ", '"' + program + "\" "}) {
        SCOPED_TRACE(piece);
        ASSERT_EQ(platform::StartWait({piece, "words", out, "a b"}).code, 0);
        EXPECT_EQ(ReadLines(out), (std::vector<std::string>{program, "words", out, "a", "b"}));
    }
}

TEST_F(ProcessStart, FailedStartGivesMinusOneAndTheErrorCondition) {
    // PATH holds only the test folder, so "absent.exe" is looked up there and not found.
    const ScopedVariable path("PATH", folder.path());
    struct Case {
        std::string what;
        std::vector<std::string> args;
        int error;
    };
    const Case cases[] = {
        {"missing path", {folder / "absent.exe"}, ENOENT},
        {"missing name", {"absent.exe"}, ENOENT},
        {"text file", {folder.file("notes.txt", "text\n")}, ENOEXEC},
        {"executable garbage", {folder.file("garbage", "not a program\n", 0755)}, ENOEXEC},
        {"folder", {folder.path()}, ENOEXEC},
        {"no arguments", {}, EINVAL},
    };
    // Both functions must fail the same way, with code -1.
    for (const StartFunction start : kStarts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const platform::StartResult result = start(c.args);
            EXPECT_EQ(result.code, -1);
            EXPECT_EQ(result.error, c.error);
        }
    }
}

TEST_F(ProcessStart, DetachedStartReturnsAtOnceAndLeavesNoChild) {
    const std::string out = folder / "detached";
    const platform::StartResult result = platform::StartDetached({kChild, "write", out, "done"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.error, 0);
    // Checked right after the return, so StartDetached leaves no child for this process to wait
    // for.
    EXPECT_FALSE(HasChildren());
    while (!platform::CanOpenDenyingWrites(out)) platform::Sleep(10);
    EXPECT_EQ(ReadText(out), "done");
    EXPECT_FALSE(HasChildren());
}

// This process ignores the file size signal so that its writes fail instead of
// ending it; a program it starts must not inherit that.
TEST_F(ProcessStart, AStartedProgramGetsTheDefaultActionOfTheFileSizeSignal) {
    struct sigaction before {};
    // The action before the test, put back at its end so later tests keep it.
    sigaction(SIGXFSZ, nullptr, &before);
    platform::IgnoreFileSizeSignal();
    const std::string out = folder / "action";
    for (const StartFunction start : kStarts) {
        // Removed before each start, so the wait below is for this child's file and not the
        // previous one.
        std::filesystem::remove(out);
        // StartDetached gives code 0 at once, so in both cases the file is waited for before it is
        // read.
        ASSERT_EQ(start({kChild, "xfsz", out}).code, 0);
        while (!platform::CanOpenDenyingWrites(out)) platform::Sleep(10);
        // The expected text says the child found the default action in place.
        EXPECT_EQ(ReadText(out), "default");
    }
    sigaction(SIGXFSZ, &before, nullptr);
}

}  // namespace
